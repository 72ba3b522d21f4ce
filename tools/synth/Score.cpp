/*
 * Renders a pattern score to interleaved samples. RenderScore has SectionRenderer render the
 * orders from the loop point to the end and, if the loop starts later than order 0, the intro
 * before it. For each channel a section collects notes, renders their voices into a mono buffer,
 * adds echo and pans the result into a stereo pair. That pair may run past the section's nominal
 * length, and RenderScore then cuts the tail or folds it back so that the loop joins without a
 * gap.
 */
#include "synth/Score.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/NoiseRandom.h"

namespace vorn::synth {

namespace {

// The frame counts from the start of the section. The gate, in seconds, stays 0 until CollectNotes
// finds where the note ends.
struct NoteStart {
    size_t frame = 0;
    double gate = 0.0;
    Cell cell;
};

struct Stereo {
    std::vector<float> left, right;
    size_t frames = 0;  // nominal length; the buffers run longer by whatever rings on
};

// Keeps a reference to the score, which must outlive it. Sections are rendered independently, with
// time starting at zero, so no note or tail carries over from one into another here.
class SectionRenderer {
public:
    SectionRenderer(const ScoreDef& def, double sampleRate)
        : m_Def(def), m_Rate(sampleRate), m_RowSeconds(60.0 / (def.bpm * def.rowsPerBeat)) {}

    Stereo Render(size_t firstOrder, size_t endOrder) const {
        int rows = 0;
        for (size_t o = firstOrder; o < endOrder; ++o) rows += m_Def.patterns[m_Def.order[o]].rows;
        Stereo out;
        // Rounded once from the total time, so rounding errors of single rows do not add up.
        out.frames = static_cast<size_t>(std::llround(rows * m_RowSeconds * m_Rate));
        out.left.assign(out.frames, 0.0f);
        out.right.assign(out.frames, 0.0f);
        for (size_t c = 0; c < m_Def.channels.size(); ++c) {
            std::vector<float> mono = RenderChannel(c, firstOrder, endOrder, rows);
            ApplyEcho(m_Def.channels[c].echo, mono);
            MixIn(m_Def.channels[c], mono, out);
        }
        return out;
    }

private:
    // Swing delays odd rows by a fraction of a row: at 120 bpm with 4 rows per beat a row lasts
    // 0.125 s, and a swing of 0.2 moves row 3 from 0.375 s to 0.4 s. Rows are counted from the
    // section start, so a pattern with an odd row count shifts which rows of the next one swing.
    double RowTime(int row) const { return (row + (row % 2 == 1 ? m_Def.swing : 0.0)) * m_RowSeconds; }
    size_t ToFrame(double seconds) const { return static_cast<size_t>(std::llround(seconds * m_Rate)); }

    // A channel holds one note at a time: any cell other than Continue ends the open note. Notes
    // may run on across a pattern border as long as the next pattern continues them.
    std::vector<NoteStart> CollectNotes(size_t channel, size_t firstOrder, size_t endOrder, int rows) const {
        std::vector<NoteStart> notes;
        bool open = false;
        double openTime = 0.0;
        auto close = [&](double time) {
            if (open) notes.back().gate = time - openTime;
            open = false;
        };
        int row = 0;
        for (size_t o = firstOrder; o < endOrder; ++o) {
            const Pattern& pattern = m_Def.patterns[m_Def.order[o]];
            const std::vector<Cell>& cells = pattern.channels[channel];
            // A pattern with no cells for this channel silences it from the pattern's first row.
            if (cells.empty()) close(RowTime(row));
            for (size_t r = 0; r < cells.size(); ++r) {
                const Cell& cell = cells[r];
                const double time = RowTime(row + static_cast<int>(r));
                if (cell.kind == Cell::Kind::Continue) continue;
                // Must come before the push_back, because it writes the gate into notes.back(),
                // which has to be the previous note still.
                close(time);
                if (cell.kind == Cell::Kind::Note) {
                    notes.push_back({ToFrame(time), 0.0, cell});
                    open = true;
                    openTime = time;
                }
            }
            row += pattern.rows;
        }
        // A note still held at the end is released at the section's nominal end, so a loop does
        // not start with it held.
        close(rows * m_RowSeconds);
        return notes;
    }

    // A one-shot instrument ignores the length of the note and takes its gate from the voice's
    // envelope.
    double VoiceGate(const Instrument& instrument, const VoiceDef& voice, double noteGate) const {
        return instrument.oneshot ? Envelope::EffectGate(voice.envelope) : noteGate;
    }

    std::vector<float> RenderChannel(size_t channel, size_t firstOrder, size_t endOrder, int rows) const {
        const std::vector<NoteStart> notes = CollectNotes(channel, firstOrder, endOrder, rows);
        // The first pass finds where the longest voice ends, so the buffer has its full size
        // before the second pass renders into it. It must use the same gate as that pass.
        size_t frames = ToFrame(rows * m_RowSeconds);
        for (const NoteStart& note : notes) {
            for (const VoiceDef& voice : m_Def.instruments[note.cell.instrument].voices) {
                const double gate = VoiceGate(m_Def.instruments[note.cell.instrument], voice, note.gate);
                frames =
                    std::max(frames, note.frame + ToFrame(voice.start) + VoiceFrames(voice, gate, m_Rate));
            }
        }
        // Added after the last voice ends, so the repeats of the final note have room as well.
        frames += EchoTailFrames(m_Def.channels[channel].echo);

        std::vector<float> mono(frames, 0.0f);
        for (const NoteStart& note : notes) {
            const Instrument& instrument = m_Def.instruments[note.cell.instrument];
            // Seeds depend only on the instrument, so every hit of a drum is the same sample and
            // a repeated pattern renders identically wherever it falls.
            const uint64_t instrumentSeed = MixSeed(m_Def.seed, static_cast<uint64_t>(note.cell.instrument));
            for (size_t v = 0; v < instrument.voices.size(); ++v) {
                const VoiceDef& voice = instrument.voices[v];
                VoicePlay play;
                play.baseFreq = note.cell.freq;
                play.gate = VoiceGate(instrument, voice, note.gate);
                play.gain = instrument.gain * note.cell.velocity;
                // Mixing in the voice index gives each voice of an instrument its own seed, so
                // layered noise voices do not simply double each other.
                play.seed = MixSeed(instrumentSeed, v);
                RenderVoice(voice, play, m_Rate, mono, note.frame);
            }
        }
        return mono;
    }

    size_t EchoTailFrames(const EchoDef& echo) const {
        if (echo.mix <= 0.0 || echo.time <= 0.0) return 0;
        // Repeats until they fall below -80 dB.
        const double repeats =
            echo.feedback > 0.0 ? std::ceil(std::log(1e-4) / std::log(echo.feedback)) : 1.0;
        // With feedback 0.5 the count is 13.3 rounded up to 14, so an echo time of 0.25 s reserves
        // 15 * 0.25 = 3.75 s. This relies on feedback below 1, where the logarithm is negative.
        return ToFrame(echo.time * (repeats + 1.0));
    }

    void ApplyEcho(const EchoDef& echo, std::vector<float>& mono) const {
        if (echo.mix <= 0.0 || echo.time <= 0.0) return;
        // At least one frame, so that wet[i - delay] refers to an entry already computed.
        const size_t delay = std::max<size_t>(1, ToFrame(echo.time));
        std::vector<float> wet(mono.size(), 0.0f);
        for (size_t i = delay; i < mono.size(); ++i) {
            // Feedback applies from the second repeat on: a single sample of 1 with feedback 0.5
            // and mix 0.4 returns as 0.4, 0.2, 0.1. The dry signal is left alone until this loop
            // is done, or the mixed echo would be fed back too.
            wet[i] = static_cast<float>(mono[i - delay] + echo.feedback * wet[i - delay]);
        }
        for (size_t i = 0; i < mono.size(); ++i) mono[i] += static_cast<float>(echo.mix * wet[i]);
    }

    void MixIn(const ChannelDef& channel, const std::vector<float>& mono, Stereo& out) const {
        // Equal-power panning: pan -1, 0 and 1 map to 0, 45 and 90 degrees. The factor sqrt(2)
        // brings the centre to 1 on both sides, and a hard-panned side to about 1.41. A mono score
        // ignores pan.
        const double angle = (std::clamp(channel.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
        const double left = m_Def.stereo ? std::cos(angle) * std::numbers::sqrt2 : 1.0;
        const double right = m_Def.stereo ? std::sin(angle) * std::numbers::sqrt2 : 1.0;
        // Channels ring on for different times, so the mix grows to the longest one so far.
        if (out.left.size() < mono.size()) {
            out.left.resize(mono.size(), 0.0f);
            out.right.resize(mono.size(), 0.0f);
        }
        const double gain = channel.gain * m_Def.gain;
        for (size_t i = 0; i < mono.size(); ++i) {
            out.left[i] += static_cast<float>(mono[i] * gain * left);
            out.right[i] += static_cast<float>(mono[i] * gain * right);
        }
    }

    const ScoreDef& m_Def;
    double m_Rate;
    double m_RowSeconds;
};

// Adds `section` at frame `at`, keeping at most `limit` frames of it.
void AddTruncated(const Stereo& section, size_t at, size_t limit, Stereo& out) {
    // Nothing is resized here: out must already hold at + n frames.
    const size_t n = std::min(limit, section.left.size());
    for (size_t i = 0; i < n; ++i) {
        out.left[at + i] += section.left[i];
        out.right[at + i] += section.right[i];
    }
}

// Adds `section` at frame `at` with everything past its nominal length wrapped back onto its
// start: that is what a listener hears once the section has repeated at least once.
void AddFolded(const Stereo& section, size_t at, Stereo& out) {
    // An empty section would make the modulo below divide by zero.
    if (section.frames == 0) return;
    for (size_t i = 0; i < section.left.size(); ++i) {
        // In a section of 1000 frames, tail frame 1200 lands on 200, and a tail longer than the
        // section wraps again, so 2300 lands on 300.
        const size_t j = at + i % section.frames;
        out.left[j] += section.left[i];
        out.right[j] += section.right[i];
    }
}

}  // namespace

Audio RenderScore(const ScoreDef& def, int sampleRate) {
    const SectionRenderer renderer(def, sampleRate);
    const size_t loop = static_cast<size_t>(def.loop);
    const Stereo body = renderer.Render(loop, def.order.size());

    Stereo mix;
    Audio audio;
    // When everything repeats, the folded body is the whole file and no loop region is set.
    if (loop == 0) {
        mix.frames = body.frames;
        mix.left.assign(mix.frames, 0.0f);
        mix.right.assign(mix.frames, 0.0f);
        AddFolded(body, 0, mix);
    } else {
        const Stereo intro = renderer.Render(0, loop);
        const size_t introFrames = intro.frames;
        // The body is laid down twice: once as heard coming from the intro, once as the region to
        // repeat. An intro of 1000 frames and a body of 4000 give 9000 frames, looping from 5000
        // to 9000.
        mix.frames = introFrames + 2 * body.frames;
        mix.left.assign(mix.frames, 0.0f);
        mix.right.assign(mix.frames, 0.0f);
        // The intro may ring into the first pass but never into the loop region.
        AddTruncated(intro, 0, introFrames + body.frames, mix);
        // The first pass is cut at its nominal length because the folded second pass already
        // contains that tail; keeping it would sound it twice.
        AddTruncated(body, introFrames, body.frames, mix);
        AddFolded(body, introFrames + body.frames, mix);
        audio.hasLoopRegion = true;
        audio.loopStart = introFrames + body.frames;
        audio.loopEnd = mix.frames;
    }

    audio.sampleRate = sampleRate;
    audio.channels = def.stereo ? 2 : 1;
    audio.samples.resize(mix.frames * static_cast<size_t>(audio.channels));
    for (size_t i = 0; i < mix.frames; ++i) {
        if (def.stereo) {
            audio.samples[2 * i] = mix.left[i];
            audio.samples[2 * i + 1] = mix.right[i];
        } else {
            // Left alone is enough, since MixIn gives both sides the same signal for a mono score.
            audio.samples[i] = mix.left[i];
        }
    }
    return audio;
}

}  // namespace vorn::synth
