#pragma once
// Where content lives. References in content are paths relative to a content root; the roots
// are searched in order (the authored content first, then generated content such as
// synthesised sounds in the build folder). The roots belong to the current runtime.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class ContentPaths {
public:
    // The roots in search order. Unless set explicitly: VORN_CONTENT_DIR (or the source tree's
    // content/), then the build folder's content/.
    static const std::vector<std::filesystem::path>& Roots();
    // Replaces the authored root (--content DIR); the generated root stays behind it.
    static void SetPrimaryRoot(const std::filesystem::path& root);
    static void SetRoots(std::vector<std::filesystem::path> roots);

    // A content path is relative, uses '/', and never leaves its root.
    static bool IsSafe(std::string_view path);
    // The file a content path names in the first root that has it.
    static std::optional<std::filesystem::path> Find(std::string_view path);
    // Every file below `folder` (a content path) with the extension, across all roots, as content
    // paths, sorted; a path found in two roots is listed once.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    // "templates/demo/Drifter.json" -> "Drifter"
    static std::string Stem(std::string_view path);
};

// Reads a whole file; false when it cannot be read.
bool ReadTextFile(const std::filesystem::path& file, std::string& out);

}  // namespace vorn
