/*
 * Finds the writable data folder, creates it and remembers the result for the current runtime. An
 * override wins over the platform's folder, and a working-directory folder is the last resort.
 * Setting an override clears the remembered path, so the next Path or Join resolves it afresh.
 */
#include "engine/platform/DataFolder.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

namespace vorn {

namespace {
struct Folder final : EngineModule {
    std::string override;
    std::string resolved;
};
Folder& State() {
    return RuntimeState<Folder>("the data folder");
}

std::string PlatformFolder() {
    if (char* pref = SDL_GetPrefPath("Vorn", "Vorn")) {
        std::string path = pref;
        // SDL allocated the string, so it is copied first and then released with SDL's own
        // function.
        SDL_free(pref);
        return path;
    }
    // Without a home folder the game still runs; saves go beside the working directory.
    std::error_code ec;
    std::string fallback = (std::filesystem::current_path(ec) / "vorn-data").string();
    Log::Error(std::string("no per-user data folder (") + SDL_GetError() + "); using " + fallback);
    return fallback;
}

// SDL's path ends in a separator and Join adds one. "/a/b//" becomes "/a/b", while the root "/" is
// kept because the last character is never removed.
std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

const std::string& DataFolder::Path() {
    Folder& folder = State();
    if (folder.resolved.empty()) {
        std::string path =
            WithoutTrailingSeparator(folder.override.empty() ? PlatformFolder() : folder.override);
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        // The path is kept even after a failure, so the error is logged once rather than on each
        // call.
        if (ec) Log::Error("cannot create the data folder " + path + ": " + ec.message());
        folder.resolved = std::move(path);
    }
    return folder.resolved;
}

std::string DataFolder::Join(std::string_view relative) {
    std::string path = Path();
    path += '/';
    path += relative;
    return path;
}

void DataFolder::SetOverride(std::string path) {
    Folder& folder = State();
    folder.override = std::move(path);
    // Path returns a reference to this very string, so a caller that must keep the old path across
    // this call needs a copy.
    folder.resolved.clear();
}

}  // namespace vorn
