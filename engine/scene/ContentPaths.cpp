/*
 * Maps content paths to files by trying each root in turn. The list of roots is kept in runtime
 * state and filled with defaults when first read empty. Find and List both pass their path through
 * IsSafe before joining it to a root, so a path with ".." finds nothing.
 */
#include "engine/scene/ContentPaths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/RuntimeState.h"
#include "engine/platform/Files.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {
struct Roots final : EngineModule {
    std::vector<fs::path> roots;
};
std::vector<fs::path>& RootList() {
    return RuntimeState<Roots>("the content roots").roots;
}

// An installed game keeps its content, authored and generated together, in share/vorn/content
// beside the bin folder of its executable.
std::optional<fs::path> InstalledContent() {
    std::error_code ec;
    // Two parents up from the executable: /opt/game/bin/vorn gives /opt/game/share/vorn/content.
    // Where the link can't be read, the game counts as not installed.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    fs::path content = exe.parent_path().parent_path() / "share" / "vorn" / "content";
    if (!fs::is_directory(content, ec)) return std::nullopt;
    return content;
}

std::vector<fs::path> DefaultRoots() {
    std::vector<fs::path> roots;
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("VORN_CONTENT_DIR"); dir && *dir) {
        roots.emplace_back(dir);
    } else if (std::optional<fs::path> installed = InstalledContent()) {
        roots.push_back(*installed);
        // Returns early because an installed game has its generated content in the same folder and
        // needs no build folder.
        return roots;
    } else {
        roots.emplace_back(fs::path(VORN_SOURCE_DIR) / "content");
    }
    roots.emplace_back(fs::path(VORN_BUILD_DIR) / "content");
    return roots;
}
}  // namespace

const std::vector<fs::path>& ContentPaths::Roots() {
    std::vector<fs::path>& roots = RootList();
    // An empty list means "not set", so SetRoots with no roots also brings the defaults back.
    if (roots.empty()) roots = DefaultRoots();
    return roots;
}

void ContentPaths::SetPrimaryRoot(const fs::path& root) {
    std::vector<fs::path> roots{root};
    roots.emplace_back(fs::path(VORN_BUILD_DIR) / "content");
    RootList() = std::move(roots);
}

void ContentPaths::SetRoots(std::vector<fs::path> roots) {
    RootList() = std::move(roots);
}

bool ContentPaths::IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes the end of the string so that a trailing slash is caught: for "a/" the
    // second round starts at 2, the size, and finds an empty part.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> ContentPaths::Find(std::string_view path) {
    if (!IsSafe(path)) return std::nullopt;
    // The first root wins, so an authored file hides a generated one of the same path. A folder of
    // that name doesn't count.
    for (const fs::path& root : Roots()) {
        fs::path file = root / fs::path(std::string(path));
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> ContentPaths::List(std::string_view folder, std::string_view extension) {
    std::set<std::string> found;
    if (!IsSafe(folder)) return {};
    for (const fs::path& root : Roots()) {
        fs::path dir = root / fs::path(std::string(folder));
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        // An error while advancing ends the walk of this root only; what was found is kept and the
        // next root is still searched.
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string name = it->path().filename().string();
            if (name.size() < extension.size() ||
                name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
                continue;
            // Made relative to the root, not the folder, so the result can go straight to Find.
            // The set sorts the paths and drops duplicates.
            found.insert(fs::relative(it->path(), root, ec).generic_string());
        }
    }
    return {found.begin(), found.end()};
}

std::string ContentPaths::Stem(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Cuts at the first dot, so "a/Wave.boss.json" gives "Wave".
    size_t dot = name.find('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

bool ReadTextFile(const fs::path& file, std::string& out) {
    ReadResult read = Files::ReadAll(file.string());
    if (!read.Ok()) return false;
    out = std::move(read.data);
    return true;
}

}  // namespace vorn
