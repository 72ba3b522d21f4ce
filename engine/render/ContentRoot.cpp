/*
 * Holds the content root and joins checked relative paths onto it; the check looks at the text
 * alone and never touches the disk.
 */
#include "engine/render/ContentRoot.h"

#include "engine/core/StaticSlot.h"

namespace vorn {

namespace {
StaticSlot<std::string> s_Root{std::string(VORN_SOURCE_DIR) + "/content"};
}  // namespace

const std::string& ContentRoot() { return *s_Root; }
void SetContentRoot(std::string root) { s_Root = std::move(root); }

std::optional<std::string> ResolveContentPath(std::string_view path) {
    // Stripped before the checks, so "content//etc" is still refused as absolute.
    if (path.starts_with("content/")) path.remove_prefix(8);
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string_view::npos)
        return std::nullopt;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        // Compares whole steps between either kind of slash: "a/../b" is refused, "a..b" passes.
        if (path.substr(start, end - start) == "..") return std::nullopt;
        start = end + 1;
    }
    return *s_Root + "/" + std::string(path);
}

}  // namespace vorn
