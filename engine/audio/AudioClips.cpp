/*
 * Turns sound and music names into shared clips, with two levels of cache. Find looks first in the
 * map for the name as it was asked for, then walks the content roots and consults a second map
 * keyed by the full file path before it loads anything. Failures are stored as null in both, so
 * asking again is cheap and quiet. The public functions choose the kind and, for paths, strip the
 * folder.
 */
#include "engine/audio/AudioClips.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

namespace vorn {

namespace {

struct Library final : EngineModule {
    std::vector<std::string> roots = AudioClips::DefaultContentRoots();
    // Keyed by the name as asked for, so the per-shot look-up of a known name allocates nothing.
    // Null entries remember failures, which keeps the warning to one per name.
    std::map<std::string, AudioClipHandle, std::less<>> sounds;
    std::map<std::string, AudioClipHandle, std::less<>> music;
    // Keyed by normalized full path, so "click" and "click.wav" share one clip although each has
    // its own entry by name.
    std::map<std::string, AudioClipHandle, std::less<>> byFile;
    std::set<std::string, std::less<>> badPaths;
};

Library& State() {
    return RuntimeState<Library>("the sound library");
}

// Names come from content; keep them inside the content folders.
bool IsPlainRelativeName(std::string_view name) {
    // Rejects absolute paths, backslashes, embedded nulls and colons, the last of which would
    // allow drive prefixes.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= lets a trailing slash show up as an empty last part, so "ui/" is refused just like
    // "ui//click".
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

AudioClipHandle Find(std::string_view name, AudioClipKind kind) {
    Library& lib = State();
    auto& cache = kind == AudioClipKind::Music ? lib.music : lib.sounds;
    if (auto it = cache.find(name); it != cache.end()) return it->second;

    const char* folder = kind == AudioClipKind::Music ? "music" : "sounds";
    const char* what = kind == AudioClipKind::Music ? "music" : "sound";
    std::string_view stem = name.ends_with(".wav") ? name.substr(0, name.size() - 4) : name;
    AudioClipHandle clip;
    if (!IsPlainRelativeName(name)) {
        Log::Warn(std::string(what) + " name \"" + std::string(name) +
                  "\" is not a plain relative name; nothing will play");
    } else {
        std::string file = std::string(folder) + "/" + std::string(stem) + ".wav";
        // Collects the roots that lacked the file, for the warning below.
        std::string looked;
        for (const std::string& root : lib.roots) {
            std::filesystem::path path = std::filesystem::path(root) / file;
            std::error_code ec;
            // The error_code overload does not throw, so a root that cannot be examined counts as
            // one without the file.
            if (!std::filesystem::is_regular_file(path, ec)) {
                looked += looked.empty() ? "" : ", ";
                looked += root;
                continue;
            }
            std::string full = path.lexically_normal().string();
            if (auto it = lib.byFile.find(full); it != lib.byFile.end()) {
                clip = it->second;
            } else {
                std::string error;
                clip = AudioClip::FromFile(std::string(stem), kind, full, error);
                if (!clip) Log::Warn(std::string(what) + " \"" + std::string(stem) + "\": " + error);
                // A failed load is stored as well, so another spelling of the name does not read
                // the file again.
                lib.byFile.emplace(full, clip);
            }
            // A file was found, so the "missing" warning must not appear even if earlier roots
            // lacked it. The search also ends when that file was unreadable; later roots are not
            // tried.
            looked.clear();
            break;
        }
        if (!looked.empty() || lib.roots.empty())
            Log::Warn(std::string(what) + " \"" + std::string(stem) + "\" is missing: no " + file + " in " +
                      (lib.roots.empty() ? std::string("any content root") : looked));
    }
    // Stored for refused and missing names too; this is what stops the warning from repeating.
    cache.emplace(std::string(name), clip);
    return clip;
}

}  // namespace

AudioClipHandle AudioClips::Load(std::string_view name) {
    return Find(name, AudioClipKind::Sound);
}
AudioClipHandle AudioClips::LoadMusic(std::string_view name) {
    return Find(name, AudioClipKind::Music);
}

AudioClipHandle AudioClips::LoadPath(std::string_view contentPath) {
    constexpr std::string_view kSounds = "sounds/";
    constexpr std::string_view kMusic = "music/";
    if (contentPath.starts_with(kSounds)) return Load(contentPath.substr(kSounds.size()));
    if (contentPath.starts_with(kMusic)) return LoadMusic(contentPath.substr(kMusic.size()));
    // Warned about once, like any other unusable name.
    Library& lib = State();
    if (lib.badPaths.contains(contentPath)) return nullptr;
    Log::Warn("sound reference \"" + std::string(contentPath) + "\" must lie under sounds/ or music/");
    lib.badPaths.emplace(contentPath);
    return nullptr;
}

void AudioClips::SetContentRoots(std::vector<std::string> roots) {
    Library& lib = State();
    lib.roots = std::move(roots);
    // Name results depend on the roots, so they are forgotten and failed names may be tried and
    // warned about again. The clips by file stay: a path still in reach gives the same clip with
    // the same id, and unreadable files stay null.
    lib.sounds.clear();
    lib.music.clear();
    lib.badPaths.clear();
}

const std::vector<std::string>& AudioClips::ContentRoots() {
    return State().roots;
}

std::vector<std::string> AudioClips::DefaultContentRoots() {
    // The source tree comes first, so its file wins over a generated one of the same name.
    std::vector<std::string> roots{std::string(VORN_SOURCE_DIR) + "/content"};
#ifdef VORN_BUILD_DIR
    roots.push_back(std::string(VORN_BUILD_DIR) + "/content");
#endif
    return roots;
}

}  // namespace vorn
