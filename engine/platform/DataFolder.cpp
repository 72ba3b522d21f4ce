#include "engine/platform/DataFolder.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/StaticSlot.h"

namespace vorn {

namespace {
StaticSlot<std::string> s_Override;
StaticSlot<std::string> s_Resolved;

std::string PlatformFolder() {
    if (char* pref = SDL_GetPrefPath("Vorn", "Vorn")) {
        std::string path = pref;
        SDL_free(pref);
        return path;
    }
    // Without a home folder the game still runs; saves go beside the working directory.
    std::error_code ec;
    std::string fallback = (std::filesystem::current_path(ec) / "vorn-data").string();
    Log::Error(std::string("no per-user data folder (") + SDL_GetError() + "); using " + fallback);
    return fallback;
}

std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

const std::string& DataFolder::Path() {
    if (s_Resolved->empty()) {
        std::string path = WithoutTrailingSeparator(s_Override->empty() ? PlatformFolder() : *s_Override);
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec) Log::Error("cannot create the data folder " + path + ": " + ec.message());
        s_Resolved = std::move(path);
    }
    return *s_Resolved;
}

std::string DataFolder::Join(std::string_view relative) {
    std::string path = Path();
    path += '/';
    path += relative;
    return path;
}

void DataFolder::SetOverride(std::string path) {
    s_Override = std::move(path);
    s_Resolved = std::string();
}

}  // namespace vorn
