/*
 * Turns the fields behind a ParamReader into a VoiceDef, checking ranges and conflicting fields on
 * the way. LoadVoice reads the wave and settles the pitch first, because an end frequency is
 * stored as a slide relative to it, then hands nested objects to the vibrato, envelope and filter
 * loaders. Each loader reads its fields and then calls Finish on its reader. HasOwnPitch decides
 * at the end whether an effect can sound without a played note.
 */
#include "synth/VoiceLoader.h"

#include <cmath>

#include "synth/NoteName.h"

namespace vorn::synth {

namespace {

// Longer than any effect or note should be; keeps a typo like 3000 from filling the disk.
constexpr double kMaxSeconds = 60.0;
constexpr double kMaxFreq = 22000.0;

EnvelopeDef LoadEnvelope(ParamReader& r) {
    EnvelopeDef e;
    e.attack = r.Number("attack", e.attack, 0.0, kMaxSeconds);
    e.decay = r.Number("decay", e.decay, 0.0, kMaxSeconds);
    e.sustain = r.Number("sustain", e.sustain, 0.0, 1.0);
    e.hold = r.Number("hold", e.hold, 0.0, kMaxSeconds);
    e.release = r.Number("release", e.release, 0.0, kMaxSeconds);
    e.curve = r.Number("curve", e.curve, 0.1, 10.0);
    r.Finish();
    return e;
}

FilterDef LoadFilter(ParamReader& r) {
    // Choice yields an index into its name list, so this array and that list must keep the same
    // order: index 2 is the band-pass in both.
    static constexpr FilterType kTypes[] = {FilterType::LowPass, FilterType::HighPass, FilterType::BandPass,
                                            FilterType::LowPass1, FilterType::HighPass1};
    FilterDef f;
    if (!r.Has("type")) r.FailAt(r.FieldPath("type"), "is missing");
    f.type = kTypes[r.Choice("type", 0, {"lowpass", "highpass", "bandpass", "lowpass1", "highpass1"})];
    f.cutoff = r.RequiredNumber("cutoff", 10.0, kMaxFreq);
    // Without cutoff_end the filter ends where it began, so cutoff has to be read first.
    f.cutoffEnd = r.Number("cutoff_end", f.cutoff, 10.0, kMaxFreq);
    f.q = r.Number("q", f.q, 0.1, 30.0);
    // -1 lies outside the accepted 0 to 60 and so marks a missing sweep_time.
    f.sweepTime = r.Number("sweep_time", -1.0, 0.0, kMaxSeconds);
    r.Finish();
    return f;
}

VibratoDef LoadVibrato(ParamReader& r) {
    VibratoDef v;
    v.rate = r.RequiredNumber("rate", 0.0, 100.0);
    v.depth = r.RequiredNumber("depth", 0.0, 24.0);
    v.delay = r.Number("delay", 0.0, 0.0, kMaxSeconds);
    r.Finish();
    return v;
}

}  // namespace

// Noise counts even without a freq, since it can draw a new value every sample; the other waves
// need a fixed frequency.
bool HasOwnPitch(const VoiceDef& voice) {
    return voice.freq.has_value() || voice.wave == Wave::Noise || voice.wave == Wave::Brown;
}

VoiceDef LoadVoice(ParamReader& r, VoiceUse use) {
    static constexpr Wave kWaves[] = {Wave::Sine,     Wave::Square, Wave::Saw,
                                      Wave::Triangle, Wave::Noise,  Wave::Brown};
    VoiceDef v;
    if (!r.Has("wave"))
        r.FailAt(r.FieldPath("wave"), "is missing (sine, square, saw, triangle, noise or brown)");
    v.wave = kWaves[r.Choice("wave", 0, {"sine", "square", "saw", "triangle", "noise", "brown"})];

    if (r.Has("freq") && r.Has("note"))
        r.FailAt(r.FieldPath("note"), "give either \"freq\" or \"note\", not both");
    v.freq = r.OptionalNumber("freq", 1.0, kMaxFreq);
    if (auto note = r.OptionalString("note")) {
        v.freq = NoteFrequency(*note);
        if (!v.freq)
            r.FailAt(r.FieldPath("note"), "\"" + *note + "\" is not a note name (like C4, F#3, Bb5)");
    }
    if (r.Has("freq_end") && r.Has("slide")) {
        r.FailAt(r.FieldPath("slide"), "give either \"freq_end\" or \"slide\", not both");
    }
    if (auto end = r.OptionalNumber("freq_end", 1.0, kMaxFreq)) {
        // The division below dereferences v.freq, so it relies on FailAt not returning.
        if (!v.freq) r.FailAt(r.FieldPath("freq_end"), "needs \"freq\" or \"note\" to slide from");
        // Twelve semitones per octave: 440 to 880 Hz gives 12, 440 to 220 Hz gives -12.
        v.slide = 12.0 * std::log2(*end / *v.freq);
    }
    // The slide worked out from freq_end is the default here, so it survives when slide is absent.
    v.slide = r.Number("slide", v.slide, -96.0, 96.0);
    v.slideTime = r.Number("slide_time", -1.0, 0.0, kMaxSeconds);
    if (use == VoiceUse::Instrument) v.transpose = r.Number("transpose", 0.0, -48.0, 48.0);

    v.duty = r.Number("duty", v.duty, 0.01, 0.99);
    v.dutyEnd = r.Number("duty_end", v.duty, 0.01, 0.99);
    if (auto vibrato = r.OptionalChild("vibrato")) v.vibrato = LoadVibrato(*vibrato);
    if (auto envelope = r.OptionalChild("envelope")) v.envelope = LoadEnvelope(*envelope);
    if (auto filter = r.OptionalChild("filter")) v.filter = LoadFilter(*filter);
    v.drive = r.Number("drive", 0.0, 0.0, 50.0);
    v.gain = r.Number("gain", 1.0, 0.0, 10.0);
    v.start = r.Number("start", 0.0, 0.0, kMaxSeconds);
    r.Finish();

    if (use == VoiceUse::Effect && !HasOwnPitch(v)) {
        r.FailAt(r.FieldPath("freq"), "is missing: a tone needs \"freq\" or \"note\"");
    }
    return v;
}

}  // namespace vorn::synth
