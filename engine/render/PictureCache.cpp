/*
 * Maps content paths to shared pictures. Get answers from the map of loaded pictures, or from the
 * set of failed keys, before it goes to Load, which picks the SVG or PNG route by extension and
 * reports problems through its error string. Load touches neither container, so it can be called
 * on its own. Get and Put store under the form that Key returns.
 */
#include "engine/render/PictureCache.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

namespace {
struct Pictures final : EngineModule {
    PictureCache cache;
};

// Generated bitmaps are authored at 100 pixels per world unit, like SVG centi-units.
constexpr float kBitmapPixelsPerUnit = 100;

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
}  // namespace

PictureCache& PictureCache::Instance() {
    return RuntimeState<Pictures>("the picture cache").cache;
}

PictureCache* PictureCache::Find() {
    Pictures* pictures = FindRuntimeState<Pictures>();
    return pictures ? &pictures->cache : nullptr;
}

// "content/pictures/a.svg" and "pictures/a.svg" both give "pictures/a.svg", so the two spellings
// share one entry.
std::string PictureCache::Key(std::string_view contentPath) {
    if (contentPath.starts_with("content/")) contentPath.remove_prefix(8);
    return std::string(contentPath);
}

std::shared_ptr<Picture> PictureCache::Load(std::string_view contentPath, std::string& error) {
    std::string key = Key(contentPath);
    if (!ContentPaths::IsSafe(key)) {
        error = "picture path '" + key + "' must be a content path inside the content folder";
        return nullptr;
    }
    std::optional<std::filesystem::path> file = ContentPaths::Find(key);
    if (!file) {
        error = "picture " + key + ": file not found";
        return nullptr;
    }
    if (EndsWith(key, ".svg")) {
        std::string text;
        if (!ReadTextFile(*file, text)) {
            error = "picture " + key + ": cannot be read";
            return nullptr;
        }
        return Picture::FromSvg(key, std::move(text), error);
    }
    if (EndsWith(key, ".png")) {
        SDL_Surface* surface = IMG_Load(file->string().c_str());
        if (!surface) {
            error = "picture " + key + ": " + IMG_GetError();
            return nullptr;
        }
        // A bitmap carries no origin of its own, so the pivot goes to its middle: a 200 x 100
        // image spans 2 x 1 world units with its pivot at pixel (100, 50). FromBitmap takes the
        // surface, so it is not freed here.
        Vec2 centre{surface->w * 0.5f, surface->h * 0.5f};
        return Picture::FromBitmap(key, surface, kBitmapPixelsPerUnit, centre);
    }
    error = "picture " + key + ": only .svg and .png pictures are supported";
    return nullptr;
}

std::shared_ptr<Picture> PictureCache::Get(std::string_view contentPath) {
    std::string key = Key(contentPath);
    if (auto it = m_Pictures.find(key); it != m_Pictures.end()) return it->second;
    // An empty key reads as null without a log line. A key that failed before is not tried again,
    // which keeps a bad path from logging on every call.
    if (key.empty() || m_Failed.contains(key)) return nullptr;
    std::string error;
    std::shared_ptr<Picture> picture = Load(key, error);
    if (!picture) {
        Log::Error(error);
        m_Failed.insert(key);
        return nullptr;
    }
    m_Pictures.emplace(key, picture);
    return picture;
}

void PictureCache::Put(std::shared_ptr<Picture> picture) {
    if (!picture) return;
    std::string key = Key(picture->Path());
    m_Failed.erase(key);
    // Replaces an earlier picture under the same path; code still holding the old pointer keeps
    // the old picture.
    m_Pictures[key] = std::move(picture);
}

void PictureCache::ReleaseTextures(RenderBackend& backend) {
    for (auto& [key, picture] : m_Pictures) picture->ReleaseTextures(backend);
}

}  // namespace vorn
