#pragma once
// Pictures by content path ("pictures/demo/plant.svg"), each loaded once per runtime. Code and
// content reference pictures through this cache; a bad path logs one error and reads as null.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"

namespace vorn {

class PictureCache {
public:
    // The current runtime's cache, made on first use; Find makes none.
    static PictureCache& Instance();
    static PictureCache* Find();

    std::shared_ptr<Picture> Get(std::string_view contentPath);
    // Adds a picture made in code (generated bitmaps, test pictures) under a path.
    void Put(std::shared_ptr<Picture> picture);
    // Loads without caching: for checks that want the message.
    static std::shared_ptr<Picture> Load(std::string_view contentPath, std::string& error);
    // Before a backend goes away: frees the textures it made.
    void ReleaseTextures(RenderBackend& backend);
    size_t Count() const { return m_Pictures.size(); }

    // The content path form used as the key: without a leading "content/".
    static std::string Key(std::string_view contentPath);

private:
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> m_Pictures;
    std::set<std::string, std::less<>> m_Failed;
};

inline std::shared_ptr<Picture> LoadPicture(std::string_view contentPath) {
    return PictureCache::Instance().Get(contentPath);
}

}  // namespace vorn
