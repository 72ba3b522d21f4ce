#pragma once
// The extent of an SVG picture in world units, read from its viewBox (centi-units, y down,
// the origin being the picture's pivot). Clips need it for snapshots turning about their middle.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace vorn {

struct SvgExtent {
    Vec2 min{}, max{};
};

// Nothing, with `error` set, when the text has no usable viewBox.
std::optional<SvgExtent> ReadSvgExtent(std::string_view svg, std::string& error);

}  // namespace vorn
