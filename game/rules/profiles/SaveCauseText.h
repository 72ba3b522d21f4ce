#pragma once
// The short cause a save-failed message names, so the player is told what to mend (free space,
// permissions, a folder in the way) instead of a guess.
#include <string>

#include "engine/platform/Files.h"

namespace vorn::game {

std::string SaveCauseText(WriteCause cause);

}  // namespace vorn::game
