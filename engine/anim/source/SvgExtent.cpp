/*
 * Finds the first "viewBox" by plain text search, without parsing the XML, and converts its four
 * numbers from centi-units to a world-space box.
 */
#include "engine/anim/source/SvgExtent.h"

#include <cstdlib>
#include <string>

namespace vorn {

std::optional<SvgExtent> ReadSvgExtent(std::string_view svg, std::string& error) {
    size_t at = svg.find("viewBox");
    if (at == std::string_view::npos) {
        error = "has no viewBox";
        return std::nullopt;
    }
    size_t open = svg.find_first_of("\"'", at);
    if (open == std::string_view::npos) {
        error = "viewBox has no value";
        return std::nullopt;
    }
    // The value ends at the same kind of quote that opened it.
    size_t close = svg.find(svg[open], open + 1);
    if (close == std::string_view::npos) {
        error = "viewBox value is not closed";
        return std::nullopt;
    }
    std::string value(svg.substr(open + 1, close - open - 1));
    // Commas become spaces, which strtof skips by itself, so both separators work.
    for (char& c : value)
        if (c == ',') c = ' ';
    float v[4];
    const char* p = value.c_str();
    for (float& x : v) {
        char* end = nullptr;
        x = std::strtof(p, &end);
        if (end == p) {
            error = "viewBox needs four numbers";
            return std::nullopt;
        }
        p = end;
    }
    if (v[2] <= 0 || v[3] <= 0) {
        error = "viewBox width and height must be positive";
        return std::nullopt;
    }
    // SVG y grows downwards; world y grows upwards.
    SvgExtent b;
    // Flipping y swaps the edges, so the bottom of the box gives the minimum. "-50 -80 100 100"
    // becomes min (-0.5, -0.2) and max (0.5, 0.8).
    b.min = {v[0] / 100.0f, -(v[1] + v[3]) / 100.0f};
    b.max = {(v[0] + v[2]) / 100.0f, -v[1] / 100.0f};
    return b;
}

}  // namespace vorn
