/*
 * Resolves a path to a picture on first request and remembers the outcome, including a failure,
 * until the path changes.
 */
#include "engine/render/PictureRef.h"

#include "engine/render/PictureCache.h"

namespace vorn {

void PictureRef::CopyFrom(const AssetRefBase& other) {
    if (auto* same = dynamic_cast<const PictureRef*>(&other)) {
        // Taken before SetPath, since a path change clears both fields through OnPathChanged. This
        // also lets a reference be assigned to itself without losing its picture, and carries over
        // pictures that were set directly.
        std::shared_ptr<Picture> picture = same->m_Picture;
        bool tried = same->m_Tried;
        SetPath(other.Path());
        m_Picture = std::move(picture);
        m_Tried = tried;
        return;
    }
    SetPath(other.Path());
}

void PictureRef::OnPathChanged() {
    m_Picture.reset();
    m_Tried = false;
}

Picture* PictureRef::Get() const {
    return Shared().get();
}

std::shared_ptr<Picture> PictureRef::Shared() const {
    if (!m_Tried && !Empty()) {
        m_Tried = true;
        m_Picture = PictureCache::Instance().Get(Path());
    }
    return m_Picture;
}

void PictureRef::Set(std::shared_ptr<Picture> picture) {
    SetPath(picture ? picture->Path() : std::string());
    m_Picture = std::move(picture);
    // Marks even a null picture as settled, so Shared does not look it up.
    m_Tried = true;
}

std::string PictureRef::Name() const {
    const std::string& path = Path();
    size_t slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace vorn
