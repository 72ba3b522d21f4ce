#pragma once
// The font coverage rule of the content check, for texts that live outside scenes, templates
// and data assets (the game's string table): the same rule and the same fault wording.
#include <string>
#include <string_view>

#include "engine/scene/ContentFaults.h"

namespace vorn {

// Adds a fault at `where` (its message filled in) when the font cannot show every character of
// the text; markup is not drawn, so it is not checked.
void CheckTextGlyphs(std::string_view text, ContentFault where, ContentFaults& faults);

}  // namespace vorn
