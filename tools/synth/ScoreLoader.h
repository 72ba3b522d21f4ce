#pragma once
// Reads a *.music.json score. `fileName` only labels error messages.
#include <string>

#include "synth/Score.h"

namespace vorn::synth {

ScoreDef ParseScore(const std::string& text, const std::string& fileName);

}  // namespace vorn::synth
