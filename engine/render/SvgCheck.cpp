/*
 * Turns the flat element list from ScanSvg into a list of readable problems. CheckSvgFile reads
 * the bytes and hands them to CheckSvgText, which stops at a scan error, then judges the root and
 * its viewBox, then walks the elements against two tables of unsupported names. Problems
 * accumulate, so one pass can report several for the same element. FormatSvgProblem turns a single
 * problem into a line of text.
 */
#include "engine/render/SvgCheck.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "engine/render/SvgScan.h"

namespace vorn {

namespace {

struct Unsupported {
    std::string_view name;
    std::string_view why;
};

// Matched against the tag without its prefix, and case matters: "clipPath" here is the element,
// while "clip-path" in the next table is the attribute that refers to one.
constexpr std::array kElements{
    Unsupported{"text", "text is not drawn; on-screen words come from the font"},
    Unsupported{"tspan", "text is not drawn; on-screen words come from the font"},
    Unsupported{"textPath", "text is not drawn; on-screen words come from the font"},
    Unsupported{"use", "<use> references are not followed; copy the shapes instead"},
    Unsupported{"symbol", "symbols are drawn in place or not at all; copy the shapes instead"},
    Unsupported{"clipPath", "clip paths are not supported"},
    Unsupported{"mask", "masks are not supported"},
    Unsupported{"filter", "filters are not supported"},
    Unsupported{"image", "embedded images are not supported"},
    Unsupported{"foreignObject", "foreign content is not supported"},
    Unsupported{"pattern", "pattern fills are not supported"},
    Unsupported{"marker", "markers are not supported"},
    Unsupported{"style", "style sheets are ignored; use presentation attributes"},
};

// Serves twice: as attribute names and as property names inside a style attribute.
constexpr std::array kAttributes{
    Unsupported{"clip-path", "clip paths are not supported"},
    Unsupported{"mask", "masks are not supported"},
    Unsupported{"filter", "filters are not supported"},
};

// Drops a namespace prefix, so "svg:mask" is compared as "mask"; a name without a colon comes back
// whole. The result is a view into the argument, which must outlive it.
std::string_view LocalName(std::string_view name) {
    size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// A style="..." declaration list naming one of the unsupported properties.
bool StyleUses(std::string_view style, std::string_view property) {
    size_t at = 0;
    while ((at = style.find(property, at)) != std::string_view::npos) {
        // The character before must end a previous declaration, so "mask" inside "-webkit-mask"
        // does not count.
        bool startsDeclaration = at == 0 || style[at - 1] == ';' || style[at - 1] == ' ';
        size_t after = at + property.size();
        while (after < style.size() && style[after] == ' ') ++after;
        // Requiring the colon keeps longer names out: "mask-type:alpha" has '-' after "mask". In
        // "fill:red; mask : url(#m)" the match is at 10, the space at 14 is passed and the colon
        // at 15 confirms it.
        if (startsDeclaration && after < style.size() && style[after] == ':') return true;
        at += property.size();
    }
    return false;
}

}  // namespace

std::vector<SvgProblem> CheckSvgText(std::string_view text, const std::string& file) {
    std::vector<SvgProblem> problems;
    SvgScan scan = ScanSvg(text);
    // After a scan error the element list may be partial or empty, so the error is reported alone.
    if (!scan.error.empty()) {
        problems.push_back({file, scan.errorLine, "", scan.error});
        return problems;
    }
    // There is a first element here, because ScanSvg reports an error when it finds none.
    const SvgElement& root = scan.elements.front();
    // The three root tests form one chain, so the root adds at most one problem here; a wrong root
    // tag hides any viewBox fault.
    if (LocalName(root.name) != "svg") {
        problems.push_back({file, root.line, root.name, "the root element must be <svg>"});
    } else if (const std::string* viewBox = root.Attribute("viewBox"); !viewBox) {
        problems.push_back(
            {file, root.line, root.name, "needs a viewBox (world units x 100, containing the pivot)"});
    } else if (!ParseViewBox(*viewBox)) {
        problems.push_back({file, root.line, root.name,
                            "viewBox \"" + *viewBox + "\" is not four numbers with a positive size"});
    }
    for (const SvgElement& element : scan.elements) {
        std::string_view name = LocalName(element.name);
        for (const Unsupported& u : kElements)
            if (name == u.name) problems.push_back({file, element.line, element.name, std::string(u.why)});
        for (auto& [key, value] : element.attributes) {
            std::string_view local = LocalName(key);
            // The value "none" switches the feature off, so clip-path="none" is accepted.
            for (const Unsupported& u : kAttributes)
                if (local == u.name && value != "none")
                    problems.push_back(
                        {file, element.line, element.name, std::string(u.why) + " (" + key + ")"});
            if (local == "style")
                for (const Unsupported& u : kAttributes)
                    if (StyleUses(value, u.name))
                        problems.push_back(
                            {file, element.line, element.name, std::string(u.why) + " (style)"});
        }
    }
    return problems;
}

std::vector<SvgProblem> CheckSvgFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{path, 0, "", "cannot be read"}};
    std::stringstream buffer;
    buffer << in.rdbuf();
    return CheckSvgText(buffer.str(), path);
}

std::string FormatSvgProblem(const SvgProblem& p) {
    std::string out = p.file + ":" + std::to_string(p.line) + ": ";
    if (!p.element.empty()) out += "<" + p.element + ">: ";
    return out + p.message;
}

}  // namespace vorn
