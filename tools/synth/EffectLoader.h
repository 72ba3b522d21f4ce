#pragma once
// Reads a *.sfx.json effect. `fileName` only labels error messages.
#include <string>

#include "synth/Effect.h"

namespace vorn::synth {

EffectDef ParseEffect(const std::string& text, const std::string& fileName);

}  // namespace vorn::synth
