/*
 * Parses a clip's JSON and the files it names into one ClipSource. ReadClip first pulls in the
 * clip being extended, then the rig, then its own sections, with every step writing to the same
 * record, so pictures, parts, sequences and named frames read later override earlier ones. Motion
 * libraries hang off clips and rigs and are loaded once per call. Faults go into a shared
 * ClipDiagnostics while reading carries on where it can, so one pass can report many;
 * ReadClipSource then judges success by whether the error list has grown. Expressions and
 * references to parts or pictures stay unresolved text.
 */
#include "engine/anim/source/ClipSourceReader.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/JsonBounds.h"

namespace vorn {

namespace {

using Json = nlohmann::json;

// Holds the state of a single ReadClipSource call: the chain of clips being read and the libraries
// already loaded. Its helpers share one contract: on a wrong type they record a fault, return
// false and leave the output as it was, so defaults and inherited values survive a bad field.
class Reader {
public:
    // Keeps references to both arguments, so they must outlive the Reader.
    Reader(const ContentReader& read, ClipDiagnostics& diag) : m_Read(read), m_Diag(diag) {}

    // Recurses through "extends" before applying its own fields, so the deepest base is written
    // first. The result says that this file was loaded as an object, not that it was free of
    // faults; those are found in the diagnostics.
    bool ReadClip(const std::string& path, ClipSource& out) {
        // Stops endless recursion: if a.json extends b.json and b.json extends a.json, the third
        // call finds a.json still open. Paths are compared as text.
        if (m_Open.count(path)) {
            m_Diag.Error(path, "extends itself through a chain of clips");
            return false;
        }
        auto json = Load(path);
        if (!json) return false;
        if (!json->is_object()) {
            m_Diag.Error(path, "a clip source is a JSON object");
            return false;
        }
        // Marked open after the early returns above, so a file that failed to load leaves nothing
        // behind in m_Open. The matching erase is at the end of the function.
        m_Open.insert(path);
        const Json& j = *json;
        Allow(j, path,
              {"extends", "rig", "motions", "pictures", "parts", "fps", "default", "sequences", "frames"});
        // Each lookup is guarded by contains because operator[] on a const Json is undefined for
        // an absent key. Keep the guard when adding a field.
        if (j.contains("extends")) {
            std::string base;
            // The result is ignored: if the base cannot be read, its fault is already recorded,
            // and going on lets this file's own faults be reported in the same pass.
            if (Text(j["extends"], path + ": extends", base)) ReadClip(base, out);
        }
        // The rig comes after the base and before the clip's own parts. With the same part in all
        // three, the rig's fields override the base's, and the clip's fields override the rig's.
        if (j.contains("rig")) {
            std::string rig;
            if (Text(j["rig"], path + ": rig", rig)) ReadRig(rig, out);
        }
        ReadLibraries(j, path, out);
        ReadPictures(j, path, out);
        ReadParts(j, path, out);
        if (j.contains("fps")) {
            float fps = 0;
            // Read into a local first, so a zero or negative rate is reported without replacing
            // the inherited rate or the default of 24.
            if (Number(j["fps"], path + ": fps", fps)) {
                if (fps > 0)
                    out.fps = fps;
                else
                    m_Diag.Error(path + ": fps", "must be above 0");
            }
        }
        if (j.contains("default")) Text(j["default"], path + ": default", out.defaultSequence);
        if (j.contains("sequences")) ReadSequences(j["sequences"], path, out);
        if (j.contains("frames")) ReadFrames(j["frames"], path, out);
        m_Open.erase(path);
        return true;
    }

private:
    // Turns a missing file, excessive nesting and a parse error alike into one fault and an empty
    // result, so callers just return. The caller must keep the returned tree alive while it holds
    // references into it.
    std::optional<Json> Load(const std::string& path) {
        auto text = m_Read(path);
        if (!text) {
            m_Diag.Error(path, "file not found");
            return std::nullopt;
        }
        // Checked on the raw text, so input that fails here is turned away before Json::parse
        // builds a tree from it.
        if (auto deep = JsonNestingFault(*text)) {
            m_Diag.Error(path, "not valid JSON: " + *deep);
            return std::nullopt;
        }
        try {
            return Json::parse(*text);
        } catch (const Json::exception& e) {  // also a number too large for a double
            m_Diag.Error(path, std::string("not valid JSON: ") + e.what());
            return std::nullopt;
        }
    }

    // Reports misspelled or misplaced fields but does not stop the reading. The value must be an
    // object, since key() throws when iterating an array; callers test is_object first.
    void Allow(const Json& j, const std::string& where, std::initializer_list<const char*> keys) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
            if (!known) m_Diag.Error(where, "unknown field '" + it.key() + "'");
        }
    }

    bool Text(const Json& j, const std::string& where, std::string& out) {
        if (!j.is_string()) {
            m_Diag.Error(where, "must be text");
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
    template <class T>
    bool Number(const Json& j, const std::string& where, T& out) {
        if (!j.is_number()) {
            m_Diag.Error(where, "must be a number");
            return false;
        }
        out = j.get<T>();
        return true;
    }
    // Accepts whole numbers that fit an int; 2.0 is stored as a floating-point number and is
    // refused.
    bool Integer(const Json& j, const std::string& where, int& out) {
        // The library keeps non-negative integers as unsigned, and reading a huge one as int64_t
        // can wrap. 18446744073709551615 becomes -1 and passes the lower bound, so the upper bound
        // is tested on the uint64_t value for unsigned numbers.
        if (!j.is_number_integer() || j.get<int64_t>() < std::numeric_limits<int>::min() ||
            (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                    : j.get<int64_t>() > std::numeric_limits<int>::max())) {
            m_Diag.Error(where, "must be a whole number");
            return false;
        }
        out = j.get<int>();
        return true;
    }
    bool Bool(const Json& j, const std::string& where, bool& out) {
        if (!j.is_boolean()) {
            m_Diag.Error(where, "must be true or false");
            return false;
        }
        out = j.get<bool>();
        return true;
    }
    // Both elements are checked before the assignment, so the output cannot end up with a new x
    // beside an old y.
    bool Vector(const Json& j, const std::string& where, Vec2& out) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
            m_Diag.Error(where, "must be [x, y]");
            return false;
        }
        out = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    // Text is kept exactly as written and is not evaluated here; "5" in quotes stays text, while a
    // bare 5 becomes a number.
    bool Value(const Json& j, const std::string& where, SourceValue& out) {
        if (j.is_number()) {
            out = SourceValue::Number(j.get<double>());
            return true;
        }
        if (j.is_string()) {
            out = SourceValue::Text(j.get<std::string>());
            return true;
        }
        m_Diag.Error(where, "must be a number or text");
        return false;
    }

    // A rig carries a subset of a clip's sections and has no "extends" of its own, so it needs no
    // entry in m_Open.
    void ReadRig(const std::string& path, ClipSource& out) {
        auto json = Load(path);
        if (!json) return;
        if (!json->is_object()) {
            m_Diag.Error(path, "a rig is a JSON object");
            return;
        }
        Allow(*json, path, {"pictures", "parts", "motions"});
        ReadLibraries(*json, path, out);
        ReadPictures(*json, path, out);
        ReadParts(*json, path, out);
    }

    // Called for the base, the rig and the clip in that order, so motions land in the output in
    // the same order.
    void ReadLibraries(const Json& j, const std::string& path, ClipSource& out) {
        if (!j.contains("motions")) return;
        const Json& list = j["motions"];
        if (!list.is_array()) {
            m_Diag.Error(path + ": motions", "must be a list of motion library paths");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            std::string library;
            if (!Text(list[i], path + ": motions[" + std::to_string(i) + "]", library)) continue;
            // A library named by both a rig and its clip is skipped the second time; otherwise its
            // motions would be appended twice. The comparison is on the path text.
            if (std::find(m_Libraries.begin(), m_Libraries.end(), library) != m_Libraries.end()) continue;
            // Recorded before loading, so a library that is missing or malformed is reported once
            // rather than at each mention.
            m_Libraries.push_back(library);
            ReadLibrary(library, out);
        }
    }

    void ReadLibrary(const std::string& path, ClipSource& out) {
        auto json = Load(path);
        if (!json) return;
        if (!json->is_object()) {
            m_Diag.Error(path, "a motion library is a JSON object of motions by name");
            return;
        }
        // The top-level keys are the motion names, so there is no Allow check at this level. The
        // library's default object type sorts its keys, so motions, parameters and tracks come out
        // in name order, not in the order written in the file.
        for (auto it = json->begin(); it != json->end(); ++it) {
            std::string where = path + ": " + it.key();
            const Json& m = it.value();
            if (!m.is_object()) {
                m_Diag.Error(where, "a motion is an object with \"params\" and \"tracks\"");
                continue;
            }
            Allow(m, where, {"doc", "params", "tracks"});
            MotionDef def;
            def.name = it.key();
            def.where = where;
            if (m.contains("params")) {
                const Json& params = m["params"];
                if (!params.is_object()) {
                    m_Diag.Error(where + ".params", "must be an object of defaults");
                } else {
                    for (auto p = params.begin(); p != params.end(); ++p) {
                        SourceValue v;
                        // A parameter whose default is neither number nor text is left out of the
                        // list, with a fault recorded; the others are kept.
                        if (Value(p.value(), where + ".params." + p.key(), v))
                            def.params.emplace_back(p.key(), v);
                    }
                }
            }
            if (m.contains("tracks"))
                ReadTracks(m["tracks"], where + ".tracks", def.tracks);
            else
                m_Diag.Error(where, "has no tracks");
            out.motions.push_back(std::move(def));
        }
    }

    // { part: { channel: keys | {"keys", "repeat"} | {"wave", ...} } }
    void ReadTracks(const Json& j, const std::string& where, std::vector<SourceTrack>& out) {
        if (!j.is_object()) {
            m_Diag.Error(where, "must be an object of parts, each an object of channels");
            return;
        }
        for (auto p = j.begin(); p != j.end(); ++p) {
            std::string partWhere = where + "." + p.key();
            if (!p.value().is_object()) {
                m_Diag.Error(partWhere, "must be an object of channels");
                continue;
            }
            for (auto c = p.value().begin(); c != p.value().end(); ++c) {
                SourceTrack track;
                // Extends the place step by step: "lib.json: Walk.tracks" becomes "lib.json:
                // Walk.tracks.leg.rot". ClipDiagnostics::Error splits at the first ": ", giving
                // the file and then the place, so keep that separator after the path.
                track.where = partWhere + "." + c.key();
                track.part = p.key();
                track.channel = c.key();
                // A track that fails is dropped whole, and its neighbours are still read.
                if (ReadTrack(c.value(), track)) out.push_back(std::move(track));
            }
        }
    }

    bool ReadTrack(const Json& j, SourceTrack& track) {
        // A bare list is shorthand for an object with just "keys", with repeat left at 1.
        if (j.is_array()) return ReadKeys(j, track);
        if (!j.is_object()) {
            m_Diag.Error(track.where,
                         "must be a list of [time, value] keys or an object with \"keys\" or \"wave\"");
            return false;
        }
        // A wave excludes keys: with "wave" present, "keys" or "repeat" is reported as an unknown
        // field. The track returns with an empty key list.
        if (j.contains("wave")) {
            Allow(j, track.where, {"wave", "amp", "cycles", "phase", "offset"});
            if (!Text(j["wave"], track.where + ".wave", track.wave)) return false;
            // A bad amp, cycles, phase or offset records a fault and keeps its default; the track
            // is still returned.
            if (j.contains("amp")) Value(j["amp"], track.where + ".amp", track.amp);
            if (j.contains("cycles")) Value(j["cycles"], track.where + ".cycles", track.cycles);
            if (j.contains("phase")) Value(j["phase"], track.where + ".phase", track.phase);
            if (j.contains("offset")) Value(j["offset"], track.where + ".offset", track.offset);
            return true;
        }
        // Reached when there is no "wave", so wave settings such as "amp" are reported as unknown
        // here.
        Allow(j, track.where, {"keys", "repeat"});
        if (j.contains("repeat")) Value(j["repeat"], track.where + ".repeat", track.repeat);
        if (!j.contains("keys")) {
            m_Diag.Error(track.where, "has neither \"keys\" nor \"wave\"");
            return false;
        }
        return ReadKeys(j["keys"], track);
    }

    // Appends the keys in the order written, without checking that times ascend. [0.5, 10, "out"]
    // gives time 0.5, value 10 and ease "out"; without the third element the ease stays empty. One
    // malformed key rejects the entire track.
    bool ReadKeys(const Json& j, SourceTrack& track) {
        if (!j.is_array() || j.empty()) {
            m_Diag.Error(track.where, "needs at least one [time, value] key");
            return false;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            std::string where = track.where + "[" + std::to_string(i) + "]";
            const Json& k = j[i];
            if (!k.is_array() || k.size() < 2 || k.size() > 3) {
                m_Diag.Error(where, "a key is [time, value] or [time, value, ease]");
                return false;
            }
            SourceKey key;
            if (!Value(k[0], where, key.time) || !Value(k[1], where, key.value)) return false;
            if (k.size() == 3 && !Text(k[2], where, key.ease)) return false;
            track.keys.push_back(std::move(key));
        }
        return true;
    }

    // Merges by name. An existing name gets the new path and keeps its position, so inherited
    // parts that refer to that name pick up the new picture without being listed again.
    void ReadPictures(const Json& j, const std::string& path, ClipSource& out) {
        if (!j.contains("pictures")) return;
        const Json& pictures = j["pictures"];
        if (!pictures.is_object()) {
            m_Diag.Error(path + ": pictures", "must be an object of picture paths by name");
            return;
        }
        for (auto it = pictures.begin(); it != pictures.end(); ++it) {
            std::string file;
            if (!Text(it.value(), path + ": pictures." + it.key(), file)) continue;
            auto found = std::find_if(out.pictures.begin(), out.pictures.end(),
                                      [&](const auto& p) { return p.first == it.key(); });
            if (found != out.pictures.end())
                found->second = file;
            else
                out.pictures.emplace_back(it.key(), file);
        }
    }

    // Merges field by field. If a rig gives "arm" an "at" of [1, 2] and a clip lists "arm" with
    // just a "rot" of 20, the result keeps [1, 2] and takes the new rotation.
    void ReadParts(const Json& j, const std::string& path, ClipSource& out) {
        if (!j.contains("parts")) return;
        const Json& parts = j["parts"];
        if (!parts.is_array()) {
            m_Diag.Error(path + ": parts", "must be a list of parts");
            return;
        }
        // Local to one list, so a repeated name inside a file is a fault while the same name in a
        // later file counts as an override.
        std::set<std::string> seen;
        for (size_t i = 0; i < parts.size(); ++i) {
            std::string where = path + ": parts[" + std::to_string(i) + "]";
            const Json& p = parts[i];
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                m_Diag.Error(where, "a part is an object with a \"name\"");
                continue;
            }
            std::string name = p["name"].get<std::string>();
            where += " (" + name + ")";
            if (!seen.insert(name).second) m_Diag.Error(where, "a part with this name is listed already");
            Allow(p, where,
                  {"name", "parent", "picture", "at", "rot", "scale", "pivot", "order", "hidden", "alpha",
                   "tint"});
            auto found =
                std::find_if(out.parts.begin(), out.parts.end(), [&](auto& x) { return x.name == name; });
            SourcePart fresh;
            // Refers either to the inherited record or to a new one. The reference and the
            // iterator into out.parts stay valid because nothing is added to that vector until the
            // last statement of the loop body.
            SourcePart& part = found != out.parts.end() ? *found : fresh;
            // Moves the place to the file read last, even for a part that was first declared in a
            // rig.
            part.where = where;
            part.name = name;
            if (p.contains("parent")) Text(p["parent"], where + ".parent", part.parent);
            if (p.contains("picture")) Text(p["picture"], where + ".picture", part.picture);
            if (p.contains("at")) Vector(p["at"], where + ".at", part.at);
            if (p.contains("rot")) Number(p["rot"], where + ".rot", part.rot);
            // A single number scales both axes: 2 becomes {2, 2}.
            if (p.contains("scale")) {
                if (p["scale"].is_number())
                    part.scale = {p["scale"].get<float>(), p["scale"].get<float>()};
                else
                    Vector(p["scale"], where + ".scale", part.scale);
            }
            if (p.contains("pivot")) Vector(p["pivot"], where + ".pivot", part.pivot);
            if (p.contains("order")) {
                int order = 0;
                // The local keeps an inherited order, or its absence, intact when the value is
                // bad.
                if (Integer(p["order"], where + ".order", order)) part.order = order;
            }
            if (p.contains("hidden")) Bool(p["hidden"], where + ".hidden", part.hidden);
            if (p.contains("alpha")) Number(p["alpha"], where + ".alpha", part.alpha);
            if (p.contains("tint")) {
                const Json& t = p["tint"];
                if (!t.is_array() || t.size() != 3 || !t[0].is_number() || !t[1].is_number() ||
                    !t[2].is_number())
                    m_Diag.Error(where + ".tint", "must be [r, g, b] with channels from 0 to 1");
                else
                    part.tint = {t[0].get<float>(), t[1].get<float>(), t[2].get<float>(), 1};
            }
            // New parts go to the end and overridden ones keep their place, which matters because
            // declaration order stands in for an absent "order".
            if (found == out.parts.end()) out.parts.push_back(std::move(fresh));
        }
    }

    // Unlike a part, a sequence is replaced whole: a clip that redefines an inherited one must
    // give its length, motions and keys again, since nothing is merged from the old record.
    void ReadSequences(const Json& j, const std::string& path, ClipSource& out) {
        if (!j.is_array()) {
            m_Diag.Error(path + ": sequences", "must be a list of sequences");
            return;
        }
        std::set<std::string> seen;
        for (size_t i = 0; i < j.size(); ++i) {
            std::string where = path + ": sequences[" + std::to_string(i) + "]";
            const Json& s = j[i];
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                m_Diag.Error(where, "a sequence is an object with a \"name\"");
                continue;
            }
            SourceSequence seq;
            seq.name = s["name"].get<std::string>();
            seq.where = where + " (" + seq.name + ")";
            Allow(s, seq.where, {"name", "length", "start", "fps", "loop", "play", "keys"});
            if (!seen.insert(seq.name).second)
                m_Diag.Error(seq.where, "a sequence with this name is listed already");
            if (!s.contains("length"))
                m_Diag.Error(seq.where, "has no length");
            else if (Integer(s["length"], seq.where + ".length", seq.length) &&
                     (seq.length < 1 || seq.length > kMaxSequenceFrames)) {
                m_Diag.Error(seq.where + ".length",
                             "must be from 1 to " + std::to_string(kMaxSequenceFrames) + " frames");
                seq.length = 1;  // every frame of a sequence is baked
            }
            if (s.contains("start")) {
                int start = 0;
                if (Integer(s["start"], seq.where + ".start", start)) seq.start = start;
            }
            if (s.contains("fps")) {
                float fps = 0;
                if (Number(s["fps"], seq.where + ".fps", fps)) {
                    if (fps > 0)
                        seq.fps = fps;
                    else
                        m_Diag.Error(seq.where + ".fps", "must be above 0");
                }
            }
            if (s.contains("loop")) Bool(s["loop"], seq.where + ".loop", seq.loop);
            if (s.contains("play")) ReadPlay(s["play"], seq);
            if (s.contains("keys")) ReadTracks(s["keys"], seq.where + ".keys", seq.keys);
            auto found = std::find_if(out.sequences.begin(), out.sequences.end(),
                                      [&](auto& x) { return x.name == seq.name; });
            // Replacing in place keeps the timeline order. A sequence without "start" follows the
            // one before it, so moving an overridden entry to the end would shift the frames of
            // others.
            if (found != out.sequences.end())
                *found = std::move(seq);
            else
                out.sequences.push_back(std::move(seq));
        }
    }

    // Collects each motion use with its arguments. Nothing here checks that the motion or its
    // parameters exist; the names are stored as text.
    void ReadPlay(const Json& j, SourceSequence& seq) {
        if (!j.is_array()) {
            m_Diag.Error(seq.where + ".play", "must be a list of motions");
            return;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            std::string where = seq.where + ".play[" + std::to_string(i) + "]";
            const Json& u = j[i];
            if (!u.is_object() || !u.contains("motion") || !u["motion"].is_string()) {
                m_Diag.Error(where, "a motion use is an object with a \"motion\" name");
                continue;
            }
            MotionUse use;
            use.motion = u["motion"].get<std::string>();
            use.where = where + " (" + use.motion + ")";
            // Fields other than "motion" and "span" become arguments, which is why there is no
            // Allow check. A parameter with either of those two names could not be set from here.
            for (auto it = u.begin(); it != u.end(); ++it) {
                if (it.key() == "motion") continue;
                if (it.key() == "span") {
                    const Json& span = it.value();
                    SourceValue from, to;
                    if (!span.is_array() || span.size() != 2) {
                        m_Diag.Error(use.where + ".span", "must be [from, to] in frames into the sequence");
                    } else if (Value(span[0], use.where + ".span", from) &&
                               Value(span[1], use.where + ".span", to)) {
                        use.from = from;
                        use.to = to;
                    }
                    continue;
                }
                SourceValue v;
                if (Value(it.value(), use.where + "." + it.key(), v)) use.args.emplace_back(it.key(), v);
            }
            seq.play.push_back(std::move(use));
        }
    }

    // Each entry is a single frame or a list of frames, and both forms end up as a list of specs.
    // Redefining a name in a later clip replaces its whole list.
    void ReadFrames(const Json& j, const std::string& path, ClipSource& out) {
        if (!j.is_object()) {
            m_Diag.Error(path + ": frames", "must be an object of named frames");
            return;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            SourceFrames frames;
            frames.name = it.key();
            std::string where = path + ": frames." + it.key();
            // Returns early on a fault before anything is pushed, so one bad element leaves the
            // others in the list. Text such as "Eat+6" is stored without being parsed.
            auto readSpec = [&](const Json& s, const std::string& w) {
                SourceFrameSpec spec;
                spec.where = w;
                if (s.is_string()) {
                    spec.text = s.get<std::string>();
                } else if (s.is_number_integer()) {
                    spec.number = s.get<int>();
                } else if (s.is_object()) {
                    Allow(s, w, {"in", "at"});
                    if (!s.contains("in") || !s.contains("at")) {
                        m_Diag.Error(w, "needs \"in\" (a sequence) and \"at\" (a frame number)");
                        return;
                    }
                    int at = 0;
                    // Stored as a number together with its sequence name; a plain number leaves
                    // "in" empty and so is tied to no particular sequence.
                    if (!Text(s["in"], w + ".in", spec.in) || !Integer(s["at"], w + ".at", at)) return;
                    spec.number = at;
                } else {
                    m_Diag.Error(
                        w, "a frame is \"Sequence+N\", \"Sequence.last\", a number, or {\"in\", \"at\"}");
                    return;
                }
                frames.specs.push_back(std::move(spec));
            };
            if (it.value().is_array()) {
                for (size_t i = 0; i < it.value().size(); ++i)
                    readSpec(it.value()[i], where + "[" + std::to_string(i) + "]");
            } else {
                readSpec(it.value(), where);
            }
            auto found = std::find_if(out.frames.begin(), out.frames.end(),
                                      [&](auto& x) { return x.name == frames.name; });
            if (found != out.frames.end())
                *found = std::move(frames);
            else
                out.frames.push_back(std::move(frames));
        }
    }

    const ContentReader& m_Read;
    ClipDiagnostics& m_Diag;
    // Clips on the current "extends" chain, added on entry and removed on exit.
    std::set<std::string> m_Open;
    // Library paths already requested, shared by the base, the rig and the clip.
    std::vector<std::string> m_Libraries;
};

}  // namespace

// Fills the output and returns true when this call added no faults. The output is not cleared
// first, so records already in it act like an inherited base, and after a failure it holds
// whatever was read.
bool ReadClipSource(const std::string& path, const ContentReader& read, ClipSource& out,
                    ClipDiagnostics& diag) {
    // The diagnostics may already hold faults from earlier work, so success is measured by growth
    // rather than by Ok().
    size_t before = diag.errors.size();
    out.path = path;
    Reader(read, diag).ReadClip(path, out);
    out.path = path;
    return diag.errors.size() == before;
}

}  // namespace vorn
