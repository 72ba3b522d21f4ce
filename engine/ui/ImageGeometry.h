#pragma once
// The shape an image covers: its whole box, or the part a fill amount leaves (horizontal,
// vertical or radial, for bars and cooldowns), as a triangle list in the box's space with
// texture coordinates that follow the position.
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace vorn {

enum class ImageType { Simple, Filled };
VORN_ENUM_NAMES(ImageType, "Simple", "Filled")
enum class FillMethod { Horizontal, Vertical, Radial360 };
VORN_ENUM_NAMES(FillMethod, "Horizontal", "Vertical", "Radial360")
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
struct FillSettings {
    ImageType type = ImageType::Simple;
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

struct ImagePoint {
    Vec2 position;  // in the box's space
    Vec2 uv;        // 0..1 across the picture, v downwards
};

// Appends triangles (three points each) to out; nothing for an empty fill.
void BuildImageTriangles(const UiRect& rect, const FillSettings& fill, std::vector<ImagePoint>& out);
// Area of the triangles, for tests and hit checks.
float TrianglesArea(const std::vector<ImagePoint>& points);

}  // namespace vorn
