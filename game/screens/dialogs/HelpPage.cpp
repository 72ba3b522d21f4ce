/*
 * Turns the one accepted help address into an absolute file path, or into nothing if any check on
 * the way fails.
 */
#include "game/screens/dialogs/HelpPage.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/ContentPaths.h"

namespace vorn::game {

namespace {
// Compares whole path components, not characters: /game/content2/a does not lie in /game/content.
// The root itself does not count as inside. Both paths must be canonical.
bool Inside(const std::filesystem::path& file, const std::filesystem::path& root) {
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end() && fileAt != file.end();
}
}  // namespace

std::optional<std::string> HelpPage::Resolve(std::string_view address) {
    if (address != kContentPath) return std::nullopt;
    std::optional<std::filesystem::path> found = ContentPaths::Find(address);
    if (!found) return std::nullopt;
    std::error_code ec;
    // Resolved, links and all: a link in a root must not lead the browser elsewhere.
    std::filesystem::path file = std::filesystem::canonical(*found, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    for (const std::filesystem::path& root : ContentPaths::Roots()) {
        // The root is resolved too, or one reached through a link would never match the resolved
        // file; a root that fails is skipped.
        std::filesystem::path base = std::filesystem::canonical(root, ec);
        if (!ec && Inside(file, base)) return file.string();
    }
    return std::nullopt;
}

}  // namespace vorn::game
