#pragma once
// The markup texts may carry: <color=#rrggbb>, <color=#rrggbbaa>, <color=white> and the other
// plain colour names, and <b>, each closed by </color> or </b> and nestable. Anything else that
// looks like a tag is shown as written, so a stray '<' in a message is never lost.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vorn {

struct TextSpan {
    std::string text;  // UTF-8, markup removed
    Color color;
    bool bold = false;
};

// Neighbouring text of the same look shares one span.
std::vector<TextSpan> ParseRichText(std::string_view markup, Color baseColor, bool baseBold = false);
// The text without markup: what a player reads and what the font must be able to show.
std::string StripRichText(std::string_view markup);
bool ParseColorName(std::string_view name, Color& out);

}  // namespace vorn
