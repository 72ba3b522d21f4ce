#pragma once
// A small scanner over SVG markup: the elements in document order with their attributes and
// line numbers. Enough to read the root's viewBox and to check what the rasteriser supports;
// it does not build a tree or draw.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn {

struct SvgElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    int line = 0;
    int depth = 0;  // 0 for the root
    const std::string* Attribute(std::string_view key) const;
};

struct SvgScan {
    std::vector<SvgElement> elements;
    std::string error;  // empty when the markup is well formed enough to scan
    int errorLine = 0;
};

SvgScan ScanSvg(std::string_view text);

// The viewBox of the root <svg> element: min x, min y, width, height.
struct SvgViewBox {
    float x = 0, y = 0, width = 0, height = 0;
};
std::optional<SvgViewBox> ParseViewBox(std::string_view value);

}  // namespace vorn
