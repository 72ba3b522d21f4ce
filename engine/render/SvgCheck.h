#pragma once
// The content check for SVG pictures: reports what the loader's small rasteriser cannot draw
// (text, <use>, clip paths, masks, filters, embedded images and the like) and a root without
// a usable viewBox, naming the file, line and element.
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct SvgProblem {
    std::string file;
    int line = 0;
    std::string element;  // the element's tag, or empty for faults of the whole file
    std::string message;
};

std::vector<SvgProblem> CheckSvgText(std::string_view text, const std::string& file);
std::vector<SvgProblem> CheckSvgFile(const std::string& path);

// "file:line: <element>: message"
std::string FormatSvgProblem(const SvgProblem& problem);

}  // namespace vorn
