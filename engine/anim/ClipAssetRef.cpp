/*
 * Resolves a clip path to a shared asset on demand and remembers the result for the asset cache it
 * came from, by serial. An asset handed over by code bypasses the cache. Set and CopyFrom write
 * the path before the other fields, because OnPathChanged clears those.
 */
#include "engine/anim/ClipAssetRef.h"

#include "engine/core/Log.h"

namespace vorn {

std::shared_ptr<const ClipAsset> ClipAssetRef::Shared() const {
    if (m_Given || Empty()) return m_Asset;
    AssetCache* cache = AssetCache::Current();
    if (!cache) return nullptr;
    if (m_Serial != cache->Serial()) {
        std::string problem;
        m_Asset = std::static_pointer_cast<const ClipAsset>(cache->Asset(kKind, Path(), &problem));
        // Stored after a failed load too, so the error is logged once per cache and later calls
        // just return null.
        m_Serial = cache->Serial();
        if (!m_Asset) Log::Error(problem);
    }
    return m_Asset;
}

void ClipAssetRef::Set(std::shared_ptr<const ClipAsset> asset) {
    SetPath(asset ? asset->path : std::string());
    m_Asset = std::move(asset);
    m_Given = m_Asset != nullptr;
}

std::string ClipAssetRef::Verify() const {
    if (m_Given || Empty()) return {};
    AssetCache* cache = AssetCache::Current();
    std::string problem;
    // Asks the cache directly, so checking neither logs nor changes what this field remembers.
    if (cache && !cache->Asset(kKind, Path(), &problem)) return problem;
    return {};
}

void ClipAssetRef::CopyFrom(const AssetRefBase& other) {
    SetPath(other.Path());
    if (auto* same = dynamic_cast<const ClipAssetRef*>(&other)) {
        m_Asset = same->m_Asset;
        m_Serial = same->m_Serial;
        m_Given = same->m_Given;
    }
}

void ClipAssetRef::OnPathChanged() {
    m_Asset.reset();
    m_Serial = 0;
    m_Given = false;
}

}  // namespace vorn
