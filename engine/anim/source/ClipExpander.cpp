/*
 * Turns a clip source, already parsed, into an asset with a ready pose for each part on each
 * frame, so nothing has to be evaluated from tracks later. Pictures, parts, sequences and named
 * frames are read in that order because each step looks up names or frame ranges stored by an
 * earlier one. Baking then turns motions and key poses into tracks, samples them frame by frame,
 * sums them per part and lays the sum over the part's rest pose. Problems are collected in the
 * shared diagnostics rather than stopping at the first, and any new error makes the result null.
 */
#include "engine/anim/source/ClipExpander.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/anim/source/Expression.h"

namespace vorn {

namespace {

// X, Y and Rot add to the rest pose, the scales and colour channels multiply it, and Show, Picture
// and Order replace it; Accumulator::Apply holds these rules.
enum class Channel { X, Y, Rot, SX, SY, Scale, Alpha, R, G, B, Show, Picture, Order };
enum class Ease { Linear, In, Out, InOut, Step };
enum class Wave { None, Sin, Cos, Tri, Saw, Hop, Square };

// Leaves `out` untouched when the name is unknown; BuildTrack turns the false into an error that
// lists the valid names, so a channel added here belongs in that message too.
bool ParseChannel(const std::string& name, Channel& out) {
    static const std::pair<const char*, Channel> table[] = {
        {"x", Channel::X},         {"y", Channel::Y},       {"rot", Channel::Rot},
        {"sx", Channel::SX},       {"sy", Channel::SY},     {"scale", Channel::Scale},
        {"alpha", Channel::Alpha}, {"r", Channel::R},       {"g", Channel::G},
        {"b", Channel::B},         {"show", Channel::Show}, {"picture", Channel::Picture},
        {"order", Channel::Order},
    };
    for (auto& [n, c] : table)
        if (name == n) {
            out = c;
            return true;
        }
    return false;
}

// Channels whose values are switches or indices and cannot be blended: halfway between pictures 2
// and 5 is not a picture. Sample holds their last key, and BuildTrack refuses to drive them with a
// wave.
bool Stepped(Channel c) {
    return c == Channel::Show || c == Channel::Picture || c == Channel::Order;
}

// An omitted ease counts as linear, so plain keys need not name one.
bool ParseEase(const std::string& name, Ease& out) {
    if (name.empty() || name == "linear")
        out = Ease::Linear;
    else if (name == "in")
        out = Ease::In;
    else if (name == "out")
        out = Ease::Out;
    else if (name == "inout")
        out = Ease::InOut;
    else if (name == "step")
        out = Ease::Step;
    else
        return false;
    return true;
}

bool ParseWave(const std::string& name, Wave& out) {
    if (name == "sin")
        out = Wave::Sin;
    else if (name == "cos")
        out = Wave::Cos;
    else if (name == "tri")
        out = Wave::Tri;
    else if (name == "saw")
        out = Wave::Saw;
    else if (name == "hop")
        out = Wave::Hop;
    else if (name == "square")
        out = Wave::Square;
    else
        return false;
    return true;
}

// Maps progress through a key segment, 0 to 1, to progress in value. At 0.25, In gives 0.0625, Out
// 0.4375 and InOut about 0.156. Step stays at 0, so the segment holds its first key's value until
// the next key's time is reached.
double ApplyEase(Ease e, double t) {
    switch (e) {
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOut:
            return t * t * (3 - 2 * t);
        case Ease::Step:
            return 0;
        case Ease::Linear:
            break;
    }
    return t;
}

// Here x counts whole cycles, not radians, so phase 0.25 is a quarter turn. Sin, Cos, Tri and
// Square swing between -1 and 1, while Saw and Hop stay between 0 and 1, which matters when
// choosing amp and offset.
double WaveValue(Wave w, double x) {
    // Taking the floor rather than truncating keeps the fraction in 0 to 1 for negative x as well:
    // -0.25 becomes 0.75, so a negative phase continues the same wave.
    double f = x - std::floor(x);
    switch (w) {
        case Wave::Sin:
            return std::sin(2 * kPi * x);
        case Wave::Cos:
            return std::cos(2 * kPi * x);
        case Wave::Tri:
            // Starts at 0 and rises first, like the sine: 1 at a quarter, 0 at a half, -1 at three
            // quarters and back to 0.
            return f < 0.25 ? 4 * f : (f < 0.75 ? 2 - 4 * f : 4 * f - 4);
        case Wave::Saw:
            return f;
        case Wave::Hop:
            return std::fabs(std::sin(kPi * x));
        case Wave::Square:
            return f < 0.5 ? 1 : -1;
        case Wave::None:
            break;
    }
    return 0;
}

// The ease shapes the segment that starts at this key, so the last key's ease has no effect. A
// picture key stores the picture's index as its value.
struct Key {
    double time = 0;
    double value = 0;
    Ease ease = Ease::Linear;
};

// A track ready to sample at any frame of its sequence.
struct Track {
    int part = -1;
    Channel channel = Channel::X;
    Wave wave = Wave::None;
    double amp = 0, cycles = 1, phase = 0, offset = 0;
    std::vector<Key> keys;
    double repeat = 1;
    double from = 0, to = 1;  // frames into the sequence that time 0 and time 1 stand for

    // Frame counts from the start of the sequence, not along the asset's timeline. An empty result
    // means the track has nothing to say at this frame, and the rest pose or another track
    // decides.
    std::optional<double> Sample(double frame) const {
        // Maps the span to 0 to 1: with from 5 and to 15, frame 10 gives 0.5. An empty span would
        // divide by zero, so it acts as a switch instead, 0 before the frame and 1 from it on. A
        // one-frame sequence that does not loop has such a span and shows the track's end.
        double t = (to != from) ? (frame - from) / (to - from) : (frame >= from ? 1.0 : 0.0);
        // The clamp makes a wave hold its end values outside the span instead of running on. With
        // sin, amp 10, one cycle and span 0-20, frame 5 gives offset plus 10, and frames past 20
        // stay at what frame 20 gives.
        if (wave != Wave::None)
            return offset + amp * WaveValue(wave, cycles * std::clamp(t, 0.0, 1.0) + phase);
        // The keys are played `repeat` times within the span. With repeat 2, t 0.75 becomes u 1.5
        // and reads the keys at 0.5. At t 0.5, u is exactly 1 and the fraction 0, which the
        // correction below turns into 1.
        if (repeat != 1) {
            double u = std::clamp(t, 0.0, 1.0) * repeat;
            t = u - std::floor(u);
            if (t == 0 && u > 0) t = 1;  // a cycle's end shows its last key, not the next cycle's first
        }
        // Before the first key a blended channel already holds that key's value, so a motion
        // starting late in a sequence still affects the frames before it.
        if (t < keys.front().time) {
            if (Stepped(channel)) return std::nullopt;  // the rest pose until the first key
            return keys.front().value;
        }
        for (size_t i = 0; i + 1 < keys.size(); ++i) {
            const Key& a = keys[i];
            const Key& b = keys[i + 1];
            // Moving on at equality lets the later of two keys with the same time win, which makes
            // a hard jump possible: keys at 0, 0.5, 0.5 and 1 give the second 0.5 key's value at
            // exactly 0.5.
            if (t >= b.time) continue;
            if (Stepped(channel)) return a.value;
            double local = (b.time > a.time) ? (t - a.time) / (b.time - a.time) : 1.0;
            return a.value + (b.value - a.value) * ApplyEase(a.ease, local);
        }
        return keys.back().value;
    }
};

// What all tracks of one sequence add up to at one frame for one part.
struct Accumulator {
    Vec2 offset{};
    float rot = 0;
    Vec2 scale{1, 1};
    Color color{1, 1, 1, 1};
    std::optional<bool> show;
    std::optional<int> picture, order;

    // Sums and products do not depend on track order, so motions can be layered freely: two alpha
    // tracks at 0.5 give 0.25. Show, picture and order are overwritten, so there the last track
    // applied wins. Colours are not clamped here but only after the rest pose is multiplied in, so
    // 2 followed by 0.5 still gives 1.
    void Apply(Channel c, double v) {
        float f = static_cast<float>(v);
        switch (c) {
            case Channel::X:
                offset.x += f;
                break;
            case Channel::Y:
                offset.y += f;
                break;
            case Channel::Rot:
                rot += f;
                break;
            case Channel::SX:
                scale.x *= f;
                break;
            case Channel::SY:
                scale.y *= f;
                break;
            case Channel::Scale:
                scale = scale * f;
                break;
            case Channel::Alpha:
                color.a *= f;
                break;
            case Channel::R:
                color.r *= f;
                break;
            case Channel::G:
                color.g *= f;
                break;
            case Channel::B:
                color.b *= f;
                break;
            case Channel::Show:
                show = v != 0;
                break;
            case Channel::Picture:
                picture = static_cast<int>(v);
                break;
            case Channel::Order:
                order = static_cast<int>(std::lround(v));
                break;
        }
    }
};

// Carries the state of one expansion. The source, the picture reader and the diagnostics are held
// by reference and must outlive Run; the asset and the rest poses are built up step by step.
class Expander {
public:
    Expander(const ClipSource& source, const PictureExtentReader& pictures, ClipDiagnostics& diag)
        : m_Source(source), m_Pictures(pictures), m_Diag(diag) {}

    std::shared_ptr<ClipAsset> Run() {
        // The diagnostics may already hold errors from earlier work, so only the growth of the
        // list decides whether this expansion failed.
        size_t errorsBefore = m_Diag.errors.size();
        m_Asset = std::make_shared<ClipAsset>();
        m_Asset->path = m_Source.path;
        ReadPictures();
        ReadParts();
        LayOutSequences();
        ResolveFrames();
        // The steps above run through despite errors, so one pass reports as many as it can.
        // Baking needs valid parts and sequences and is skipped after a failure, which means
        // errors in motions and keys show up only once the layout is clean.
        if (m_Diag.errors.size() != errorsBefore) return nullptr;
        Bake();
        if (m_Diag.errors.size() != errorsBefore) return nullptr;
        m_Asset->BuildDrawOrder();
        return m_Asset;
    }

private:
    void ReadPictures() {
        for (auto& [name, path] : m_Source.pictures) {
            ClipPicture picture;
            picture.name = name;
            picture.path = path;
            std::string error;
            if (auto bounds = m_Pictures(path, error)) {
                picture.min = bounds->min;
                picture.max = bounds->max;
            } else {
                m_Diag.Error(m_Source.path, "picture '" + name + "' (" + path + ") " + error);
            }
            // Added even when its extent could not be read, so the parts and keys using it can
            // still find the name and do not each report a second error.
            m_Asset->pictures.push_back(std::move(picture));
        }
    }

    void ReadParts() {
        ClipAsset& a = *m_Asset;
        if (m_Source.parts.empty()) m_Diag.Error(m_Source.path, "has no parts (give it a rig)");
        for (size_t i = 0; i < m_Source.parts.size(); ++i) {
            const SourcePart& sp = m_Source.parts[i];
            if (a.FindPart(sp.name) >= 0) {
                m_Diag.Error(sp.where, "a part with this name exists already");
                continue;
            }
            ClipPartInfo info;
            info.name = sp.name;
            info.pivot = sp.pivot;
            if (!sp.parent.empty()) {
                // Only parts already stored can be found, so a parent has a lower index than its
                // children, and neither a cycle nor a part that is its own parent can arise.
                info.parent = a.FindPart(sp.parent);
                if (info.parent < 0)
                    m_Diag.Error(sp.where, "parent '" + sp.parent + "' is not a part declared before it");
            }
            ClipPose rest;
            rest.position = sp.at;
            rest.rotation = sp.rot;
            rest.scale = sp.scale;
            rest.color = {sp.tint.r, sp.tint.g, sp.tint.b, sp.alpha};
            rest.visible = !sp.hidden;
            // Without an explicit order a part takes its place in the source list, so parts
            // declared later get higher orders.
            rest.order = static_cast<int16_t>(sp.order ? *sp.order : static_cast<int>(i));
            if (!sp.picture.empty()) {
                rest.picture = static_cast<int16_t>(a.FindPicture(sp.picture));
                if (rest.picture < 0)
                    m_Diag.Error(sp.where, "picture '" + sp.picture + "' is not in the pictures");
            }
            // The part and its rest pose are added together, because Bake uses the same index for
            // both lists.
            a.parts.push_back(std::move(info));
            m_Rest.push_back(rest);
        }
    }

    // Gives each sequence its absolute frames and its block of pose rows. Two sequences of 10 and
    // 5 frames without explicit starts get frames 0-9 and 10-14, with pose rows starting at 0 and
    // 11.
    void LayOutSequences() {
        ClipAsset& a = *m_Asset;
        if (m_Source.sequences.empty()) m_Diag.Error(m_Source.path, "has no sequences");
        int cursor = 0;
        int row = 0;
        for (const SourceSequence& ss : m_Source.sequences) {
            ClipSequence s;
            s.name = ss.name;
            // An explicit start may leave a gap, whose frames belong to no sequence. Sequences
            // without one continue after the sequence declared just before, not after the highest
            // frame used so far.
            s.first = ss.start ? *ss.start : cursor;
            s.last = s.first + std::max(ss.length, 1) - 1;
            s.fps = ss.fps ? *ss.fps : m_Source.fps;
            s.loop = ss.loop;
            s.poseRow = row;
            if (s.first < 0) m_Diag.Error(ss.where + ".start", "must not be negative");
            // Both ranges include their last frame, so touching ends such as 0-9 and 9-12 count as
            // an overlap. An absolute frame therefore belongs to at most one sequence in an asset
            // that is returned.
            for (const ClipSequence& other : a.sequences) {
                if (s.first <= other.last && other.first <= s.last)
                    m_Diag.Error(ss.where, "frames " + std::to_string(s.first) + "-" +
                                               std::to_string(s.last) + " overlap sequence '" + other.name +
                                               "' (" + std::to_string(other.first) + "-" +
                                               std::to_string(other.last) + ")");
            }
            cursor = s.last + 1;
            // One row more than the frames, so the last frame also has a next row to interpolate
            // towards. Bake must count rows the same way, or the sequences' rows would run into
            // each other.
            row += s.Length() + 1;
            a.frameCount = std::max(a.frameCount, s.last + 1);
            a.sequences.push_back(std::move(s));
        }
        a.defaultSequence = 0;
        if (!m_Source.defaultSequence.empty()) {
            a.defaultSequence = a.FindSequence(m_Source.defaultSequence);
            if (a.defaultSequence < 0) {
                m_Diag.Error(m_Source.path + ": default",
                             "no sequence is named '" + m_Source.defaultSequence + "'");
                a.defaultSequence = 0;
            }
        }
    }

    // "Eat+6", "Death.last", "Idle.mid-1": the longest sequence name the text starts with, then
    // an anchor and an offset.
    std::optional<int> ParseFrameText(const SourceFrameSpec& spec) {
        const ClipAsset& a = *m_Asset;
        const ClipSequence* seq = nullptr;
        for (const ClipSequence& s : a.sequences) {
            if (spec.text.compare(0, s.name.size(), s.name) != 0) continue;
            // The name must end at an anchor, a sign or the end of the text, so "EatFast+2" is not
            // read as Eat. Names may contain these characters themselves: given Idle and Idle-2,
            // the text "Idle-2+3" fits both, and the longer name wins.
            if (spec.text.size() > s.name.size() &&
                std::string("+-.").find(spec.text[s.name.size()]) == std::string::npos)
                continue;
            if (!seq || s.name.size() > seq->name.size()) seq = &s;
        }
        if (!seq) {
            m_Diag.Error(spec.where, "'" + spec.text + "' does not start with a sequence name");
            return std::nullopt;
        }
        std::string rest = spec.text.substr(seq->name.size());
        if (rest.empty()) {
            m_Diag.Error(spec.where, "say which frame of '" + seq->name + "': " + seq->name + "+N, " +
                                         seq->name + ".first, .mid or .last");
            return std::nullopt;
        }
        int frame = seq->first;
        size_t pos = 0;
        if (rest[0] == '.') {
            size_t end = rest.find_first_of("+-", 1);
            std::string anchor = rest.substr(1, end == std::string::npos ? std::string::npos : end - 1);
            if (anchor == "first")
                frame = seq->first;
            else if (anchor == "last" || anchor == "end")
                frame = seq->last;
            else if (anchor == "mid")
                frame = (seq->first + seq->last) / 2;
            else {
                m_Diag.Error(spec.where, "unknown anchor '." + anchor + "' (use .first, .mid or .last)");
                return std::nullopt;
            }
            pos = end == std::string::npos ? rest.size() : end;
        }
        // At this point pos is on a plus or minus sign, either straight after the name or after
        // the anchor. Only digits may follow, so a second sign or a space is an error.
        if (pos < rest.size()) {
            int sign = rest[pos] == '-' ? -1 : 1;
            std::string digits = rest.substr(pos + 1);
            if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) {
                    return std::isdigit(static_cast<unsigned char>(c));
                })) {
                m_Diag.Error(spec.where, "'" + spec.text + "': expected a whole number after '" +
                                             std::string(1, rest[pos]) + "'");
                return std::nullopt;
            }
            frame += sign * std::stoi(digits);
        }
        // An offset may not leave its sequence, so "Eat-1" is an error rather than the last frame
        // of the sequence before it.
        if (!seq->Contains(frame)) {
            m_Diag.Error(spec.where, "'" + spec.text + "' is frame " + std::to_string(frame) + ", outside '" +
                                         seq->name + "' (" + std::to_string(seq->first) + "-" +
                                         std::to_string(seq->last) + ")");
            return std::nullopt;
        }
        return frame;
    }

    // A frame may be given as text, as a number within a named sequence, or as a number alone.
    // Numbers are absolute in both forms; naming a sequence only adds the check that the frame
    // lies inside it and does not make the number relative.
    void ResolveFrames() {
        const ClipAsset& a = *m_Asset;
        for (const SourceFrames& named : m_Source.frames) {
            ClipMarker marker;
            marker.name = named.name;
            for (const SourceFrameSpec& spec : named.specs) {
                std::optional<int> frame;
                if (!spec.text.empty()) {
                    frame = ParseFrameText(spec);
                } else if (!spec.in.empty()) {
                    int s = a.FindSequence(spec.in);
                    if (s < 0)
                        m_Diag.Error(spec.where, "no sequence is named '" + spec.in + "'");
                    else if (!a.sequences[s].Contains(*spec.number))
                        m_Diag.Error(spec.where, "frame " + std::to_string(*spec.number) + " is outside '" +
                                                     spec.in + "' (" + std::to_string(a.sequences[s].first) +
                                                     "-" + std::to_string(a.sequences[s].last) + ")");
                    else
                        frame = spec.number;
                } else if (a.SequenceAt(*spec.number) < 0) {
                    m_Diag.Error(spec.where, "frame " + std::to_string(*spec.number) + " is in no sequence");
                } else {
                    frame = spec.number;
                }
                if (frame) marker.frames.push_back(*frame);
            }
            m_Asset->markers.push_back(std::move(marker));
        }
    }

    // Parameters of one motion use: the motion's defaults overridden by the use's arguments.
    struct Params {
        const SourceParams* defaults = nullptr;
        const SourceParams* args = nullptr;
        double length = 0;
        // The use's arguments are searched first, so they hide the defaults. The pointer leads
        // into the source's own lists and is valid as long as they are.
        const SourceValue* Find(std::string_view name) const {
            for (auto& [n, v] : *args)
                if (n == name) return &v;
            for (auto& [n, v] : *defaults)
                if (n == name) return &v;
            return nullptr;
        }
    };

    // Plain numbers pass straight through; text is evaluated as an expression that may use the
    // motion's numeric parameters. The name `length` is answered first, so it means the sequence's
    // frame count even if a parameter has the same name.
    std::optional<double> Number(const SourceValue& v, const Params* params, const std::string& where) {
        if (!v.isText) return v.number;
        NameLookup lookup = [&](std::string_view name) -> std::optional<double> {
            if (name == "length") return params ? params->length : std::optional<double>();
            if (!params) return std::nullopt;
            const SourceValue* p = params->Find(name);
            if (!p || p->isText) return std::nullopt;
            return p->number;
        };
        std::string error;
        auto value = EvaluateExpression(v.text, lookup, error);
        if (!value) m_Diag.Error(where, "'" + v.text + "': " + error);
        return value;
    }

    // "$name" takes a text parameter; anything else is taken as written.
    std::optional<std::string> Name(const std::string& text, const Params* params, const std::string& where) {
        if (text.empty() || text[0] != '$') return text;
        const SourceValue* p = params ? params->Find(std::string_view(text).substr(1)) : nullptr;
        if (!p || !p->isText) {
            m_Diag.Error(where, "'" + text + "' names no text parameter of the motion");
            return std::nullopt;
        }
        return p->text;
    }

    // Adds the track to `out` unless its part parameter is empty (the family has no such part).
    void BuildTrack(const SourceTrack& st, const Params* params, double from, double to,
                    std::vector<Track>& out) {
        Track t;
        t.from = from;
        t.to = to;
        auto partName = Name(st.part, params, st.where);
        if (!partName) return;
        if (partName->empty()) return;
        t.part = m_Asset->FindPart(*partName);
        if (t.part < 0) {
            m_Diag.Error(st.where, "no part is named '" + *partName + "'");
            return;
        }
        if (!ParseChannel(st.channel, t.channel)) {
            m_Diag.Error(st.where, "unknown channel '" + st.channel +
                                       "' (x y rot sx sy scale alpha r g b show picture order)");
            return;
        }
        // A wave replaces the keys entirely: this branch returns before repeat and keys are looked
        // at.
        if (!st.wave.empty()) {
            if (Stepped(t.channel)) {
                m_Diag.Error(st.where, "a wave cannot drive '" + st.channel + "'");
                return;
            }
            if (!ParseWave(st.wave, t.wave)) {
                m_Diag.Error(st.where, "unknown wave '" + st.wave + "' (sin cos tri saw hop square)");
                return;
            }
            auto amp = Number(st.amp, params, st.where + ".amp");
            auto cycles = Number(st.cycles, params, st.where + ".cycles");
            auto phase = Number(st.phase, params, st.where + ".phase");
            auto offset = Number(st.offset, params, st.where + ".offset");
            if (!amp || !cycles || !phase || !offset) return;
            t.amp = *amp;
            t.cycles = *cycles;
            t.phase = *phase;
            t.offset = *offset;
            out.push_back(std::move(t));
            return;
        }
        auto repeat = Number(st.repeat, params, st.where + ".repeat");
        if (!repeat) return;
        if (*repeat < 1) {
            m_Diag.Error(st.where + ".repeat", "must be at least 1");
            return;
        }
        t.repeat = *repeat;
        for (size_t i = 0; i < st.keys.size(); ++i) {
            const SourceKey& sk = st.keys[i];
            std::string where = st.where + "[" + std::to_string(i) + "]";
            Key k;
            auto time = Number(sk.time, params, where);
            if (!time) return;
            k.time = *time;
            if (!ParseEase(sk.ease, k.ease)) {
                m_Diag.Error(where, "unknown ease '" + sk.ease + "' (linear in out inout step)");
                return;
            }
            if (t.channel == Channel::Picture) {
                if (!sk.value.isText) {
                    m_Diag.Error(where, "a picture key names a picture");
                    return;
                }
                auto name = Name(sk.value.text, params, where);
                if (!name) return;
                int picture = m_Asset->FindPicture(*name);
                if (picture < 0) {
                    m_Diag.Error(where, "picture '" + *name + "' is not in the pictures");
                    return;
                }
                // Resolving the name to an index here lets Sample treat pictures like other
                // stepped values; a double holds such an index exactly.
                k.value = picture;
            } else {
                auto value = Number(sk.value, params, where);
                if (!value) return;
                k.value = *value;
            }
            // Sample walks the keys once from the front and relies on this order. Equal times are
            // allowed and make a jump.
            if (!t.keys.empty() && k.time < t.keys.back().time) {
                m_Diag.Error(where, "keys must be in time order");
                return;
            }
            t.keys.push_back(k);
        }
        out.push_back(std::move(t));
    }

    const MotionDef* FindMotion(const std::string& name) const {
        // Searched from the back, so a motion defined later replaces an earlier one of the same
        // name.
        for (auto it = m_Source.motions.rbegin(); it != m_Source.motions.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    // Tracks from motions come before the sequence's own key poses. Since the last track wins for
    // show, picture and order, a key pose overrides a motion there, while on the other channels
    // the two combine.
    void BuildSequenceTracks(const SourceSequence& ss, const ClipSequence& s, std::vector<Track>& out) {
        for (const MotionUse& use : ss.play) {
            const MotionDef* def = FindMotion(use.motion);
            if (!def) {
                m_Diag.Error(use.where, "no motion is named '" + use.motion + "' in the motion libraries");
                continue;
            }
            bool ok = true;
            // Goes through all arguments before giving up on the use, so several misspelt names
            // are reported together.
            for (auto& arg : use.args) {
                const auto& name = arg.first;
                bool known = std::any_of(def->params.begin(), def->params.end(),
                                         [&](auto& p) { return p.first == name; });
                if (!known) {
                    m_Diag.Error(use.where, "motion '" + def->name + "' has no parameter '" + name + "'");
                    ok = false;
                }
            }
            if (!ok) continue;
            Params params{&def->params, &use.args, static_cast<double>(s.Length())};
            double from = 0;
            // A looping sequence of 20 frames spans 0-20: the end of the motion falls on the extra
            // row, where the loop closes, and frame 19 stops just short of it. Without looping the
            // span is 0-19, so the last visible frame reaches the end.
            double to = s.loop ? s.Length() : s.Length() - 1;
            if (use.from) {
                auto v = Number(*use.from, &params, use.where + ".from");
                if (!v) continue;
                from = *v;
            }
            if (use.to) {
                auto v = Number(*use.to, &params, use.where + ".to");
                if (!v) continue;
                to = *v;
            }
            // The end may equal the length, because the extra row is sampled as well. Equal ends
            // are allowed and make the track switch over at that frame.
            if (from < 0 || to > s.Length() || to < from) {
                m_Diag.Error(use.where, "span " + std::to_string(from) + "-" + std::to_string(to) +
                                            " does not fit the sequence's " + std::to_string(s.Length()) +
                                            " frames");
                continue;
            }
            for (const SourceTrack& st : def->tracks) BuildTrack(st, &params, from, to, out);
        }
        // Key poses count frames into the sequence directly; a wave among them spans the sequence.
        static const SourceParams kNone;
        // Key poses have no parameters, so with both lists empty `length` is the only name their
        // expressions can resolve.
        Params none{&kNone, &kNone, static_cast<double>(s.Length())};
        // A span of 0 to 1 makes the mapped time equal the frame number, so a key at time 6 takes
        // effect on frame 6.
        for (const SourceTrack& st : ss.keys)
            BuildTrack(st, &none, 0, st.wave.empty() ? 1.0 : (s.loop ? s.Length() : s.Length() - 1), out);
    }

    // Fills the pose table row by row, with a row's parts side by side. With 3 parts, part 1 at
    // frame 2 of a sequence whose rows start at 11 is entry (11 + 2) * 3 + 1 = 40.
    void Bake() {
        ClipAsset& a = *m_Asset;
        const size_t partCount = a.parts.size();
        int rows = 0;
        for (const ClipSequence& s : a.sequences) rows += s.Length() + 1;
        a.poses.resize(static_cast<size_t>(rows) * partCount);
        std::vector<Track> tracks;
        std::vector<Accumulator> acc(partCount);
        for (size_t si = 0; si < a.sequences.size(); ++si) {
            const ClipSequence& s = a.sequences[si];
            tracks.clear();
            // Source and asset sequences share an index because the layout adds exactly one for
            // each source entry. Tracks with errors are missing from the list while baking goes
            // on, so later sequences get checked too; Run then discards the asset.
            BuildSequenceTracks(m_Source.sequences[si], s, tracks);
            // Includes the frame after the last. In a loop it holds the motion's end; otherwise
            // tracks with the default span simply repeat their final value there.
            for (int f = 0; f <= s.Length(); ++f) {
                // Clearing for each frame keeps frames independent; otherwise offsets would pile
                // up from one frame to the next.
                std::fill(acc.begin(), acc.end(), Accumulator{});
                for (const Track& t : tracks)
                    if (auto v = t.Sample(f)) acc[t.part].Apply(t.channel, *v);
                for (size_t p = 0; p < partCount; ++p) {
                    const ClipPose& rest = m_Rest[p];
                    const Accumulator& x = acc[p];
                    ClipPose& pose = a.poses[static_cast<size_t>(s.poseRow + f) * partCount + p];
                    pose.position = rest.position + x.offset;
                    pose.rotation = rest.rotation + x.rot;
                    pose.scale = {rest.scale.x * x.scale.x, rest.scale.y * x.scale.y};
                    pose.color = {Clamp01(rest.color.r * x.color.r), Clamp01(rest.color.g * x.color.g),
                                  Clamp01(rest.color.b * x.color.b), Clamp01(rest.color.a * x.color.a)};
                    pose.visible = x.show ? *x.show : rest.visible;
                    pose.picture = x.picture ? static_cast<int16_t>(*x.picture) : rest.picture;
                    pose.order = x.order ? static_cast<int16_t>(*x.order) : rest.order;
                }
            }
        }
    }

    const ClipSource& m_Source;
    const PictureExtentReader& m_Pictures;
    ClipDiagnostics& m_Diag;
    std::shared_ptr<ClipAsset> m_Asset;
    // One rest pose per part, in the order of the asset's parts; needed only while baking, so it
    // is not part of the asset.
    std::vector<ClipPose> m_Rest;
};

}  // namespace

// Returns null if the expansion added any error, with the reasons in `diag`. The source is only
// read, and the picture reader is called once for each picture listed.
std::shared_ptr<ClipAsset> ExpandClipSource(const ClipSource& source, const PictureExtentReader& pictures,
                                            ClipDiagnostics& diag) {
    return Expander(source, pictures, diag).Run();
}

}  // namespace vorn
