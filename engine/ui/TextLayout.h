#pragma once
// Lays styled text into a box: lines broken at the box width (between any two Chinese
// characters, after spaces in Latin text, never before closing or after opening punctuation),
// aligned in the box, cut into runs of one look that are drawn as one piece each.
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/RichText.h"

namespace vorn {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
VORN_ENUM_NAMES(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")

struct TextLayoutSettings {
    int fontSize = 32;  // pixels
    float width = 0;    // of the box
    float height = 0;
    bool wrap = true;  // false: lines only break at '\n' and may overflow the box
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
};

struct TextRun {
    std::string text;  // what is drawn, UTF-8
    Color color;
    bool bold = false;
    float x = 0, y = 0;  // top-left, from the box's top-left corner, y downwards
    float width = 0;
    int line = 0;
};

struct TextLayoutResult {
    std::vector<TextRun> runs;
    std::vector<float> lineWidths;
    float lineHeight = 0;
    float height = 0;  // of all lines together
    float PreferredWidth() const;
};

// False when the font is unavailable (the result is then empty).
bool LayoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                TextLayoutResult& out);
// Width of one line of plain text; caret positions of input fields come from this.
float MeasureTextWidth(std::string_view text, int fontSize, bool bold = false);

}  // namespace vorn
