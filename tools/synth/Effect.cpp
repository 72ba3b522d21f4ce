/*
 * Renders an effect in two passes over its voices: the first sizes one mono buffer to the latest
 * voice end plus the tail, the second hands that buffer to RenderVoice for each voice. Both passes
 * take the gate from Envelope::EffectGate and must keep agreeing, or the buffer would no longer
 * fit what is played.
 */
#include "synth/Effect.h"

#include <algorithm>
#include <cmath>

namespace vorn::synth {

Audio RenderEffect(const EffectDef& def, int sampleRate) {
    const double rate = sampleRate;
    size_t frames = static_cast<size_t>(std::llround(def.tail * rate));
    for (const VoiceDef& voice : def.voices) {
        const double gate = Envelope::EffectGate(voice.envelope);
        const size_t end =
            static_cast<size_t>(std::llround(voice.start * rate)) + VoiceFrames(voice, gate, rate);
        frames = std::max(frames, end + static_cast<size_t>(std::llround(def.tail * rate)));
    }

    Audio audio;
    audio.channels = 1;
    audio.sampleRate = sampleRate;
    audio.samples.assign(frames, 0.0f);
    for (size_t i = 0; i < def.voices.size(); ++i) {
        const VoiceDef& voice = def.voices[i];
        VoicePlay play;
        play.baseFreq = voice.freq.value_or(0.0);
        play.gate = Envelope::EffectGate(voice.envelope);
        play.gain = def.gain;
        play.seed = MixSeed(def.seed, i);
        RenderVoice(voice, play, rate, audio.samples, 0);
    }
    return audio;
}

}  // namespace vorn::synth
