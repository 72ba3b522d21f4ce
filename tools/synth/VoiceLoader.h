#pragma once
// The voice fields shared by effect files and music instruments.
#include "synth/ParamReader.h"
#include "synth/Voice.h"

namespace vorn::synth {

enum class VoiceUse { Effect, Instrument };

VoiceDef LoadVoice(ParamReader& reader, VoiceUse use);
// Voices that can sound without a played note (effects, drum hits written as "x").
bool HasOwnPitch(const VoiceDef& voice);

}  // namespace vorn::synth
