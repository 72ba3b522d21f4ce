#pragma once
// The content check of the string table: every key the code shows has a text, each text shows
// exactly the values the code puts into it, and the font can draw every text.
#include <span>

#include "engine/scene/ContentFaults.h"
#include "game/rules/text/TextKey.h"

namespace vorn::game {

// Checks the table of the content roots against these keys. Content without a table (a test's
// small fixture) has nothing to check and gets a warning; a game run without one reports it as a
// fault when it first shows a text.
void CheckStringTable(std::span<const TextKeyUse> keys, ContentFaults& faults);

}  // namespace vorn::game
