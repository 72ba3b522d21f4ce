/*
 * Turns effect JSON into an EffectDef, reading the fields with range limits and passing each voice
 * object to LoadVoice. The total length is checked last, since it depends on the voices and the
 * tail together.
 */
#include "synth/EffectLoader.h"

#include <algorithm>
#include <cstdio>

#include "synth/JsonText.h"
#include "synth/ParamReader.h"
#include "synth/VoiceLoader.h"

namespace vorn::synth {

namespace {

constexpr double kMaxEffectSeconds = 30.0;

double EffectSeconds(const EffectDef& effect) {
    double end = 0.0;
    for (const VoiceDef& v : effect.voices) {
        // With the default envelope the gate is 0.005 + 0 + 0.1 s and the release 0.05 s, so a
        // voice starting at 0.2 s ends at 0.355 s.
        end = std::max(end, v.start + Envelope(v.envelope, Envelope::EffectGate(v.envelope)).Length());
    }
    return end + effect.tail;
}

}  // namespace

EffectDef ParseEffect(const std::string& text, const std::string& fileName) {
    const nlohmann::json root = ParseJsonText(text, fileName);
    ParamReader r(root, fileName, "");
    EffectDef effect;
    r.OptionalString("comment");
    effect.gain = r.Number("gain", 1.0, 0.0, 10.0);
    effect.tail = r.Number("tail", 0.0, 0.0, kMaxEffectSeconds);
    effect.seed = static_cast<uint64_t>(r.Integer("seed", 1, 0, 1 << 30));
    std::vector<ParamReader> voices = r.ObjectArray("voices");
    if (voices.empty()) r.FailAt("voices", "needs at least one voice");
    for (ParamReader& voice : voices) effect.voices.push_back(LoadVoice(voice, VoiceUse::Effect));
    r.Finish();
    const double seconds = EffectSeconds(effect);
    if (seconds <= 0.0) r.FailAt("voices", "every voice lasts 0 s; give an envelope some length");
    // The limit on tail alone is not enough: a 30 s tail after a 0.155 s voice passes it but
    // totals 30.155 s.
    if (seconds > kMaxEffectSeconds) {
        char text[96];
        std::snprintf(text, sizeof text, "lasts %.2f s; an effect may last at most %.0f s", seconds,
                      kMaxEffectSeconds);
        r.Fail(text);
    }
    return effect;
}

}  // namespace vorn::synth
