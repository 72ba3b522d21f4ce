/*
 * Resolves content paths held in reference objects and remembers the result. TemplateRef and
 * DataRefBase store the cache serial beside the pointer, so the lookup is repeated only when the
 * current cache has a different serial. The Verify methods return an empty string for a good or
 * empty reference and a message otherwise. ClipPartRef splits its path at '#' and checks the part
 * through a lookup function installed from outside.
 */
#include "engine/scene/AssetRefs.h"

#include "engine/scene/ContentPaths.h"

namespace vorn {

Object* TemplateRef::Get() const {
    AssetCache* cache = AssetCache::Current();
    if (Empty() || !cache) return nullptr;
    if (m_Serial != cache->Serial()) {
        std::string problem;
        m_Root = cache->Template(Path(), &problem);
        // Recorded on failure too, so a broken reference is logged once per cache and not on every
        // call.
        m_Serial = cache->Serial();
        if (!m_Root) Log::Error(problem);
    }
    return m_Root.Get();
}

std::string TemplateRef::Verify() const {
    AssetCache* cache = AssetCache::Current();
    std::string problem;
    if (!Empty() && cache && !cache->Template(Path(), &problem)) return problem;
    return {};
}

void TemplateRef::CopyFrom(const AssetRefBase& other) {
    SetPath(other.Path());
    // The resolved pointer and its serial are copied together, as one means nothing without the
    // other. Another kind of reference gives only its path.
    if (auto* same = dynamic_cast<const TemplateRef*>(&other)) {
        m_Root = same->m_Root;
        m_Serial = same->m_Serial;
    }
}

DataAsset* DataRefBase::Resolve() const {
    AssetCache* cache = AssetCache::Current();
    if (Empty() || !cache) return nullptr;
    if (m_Serial != cache->Serial()) {
        m_Serial = cache->Serial();
        // Verify loads the asset and checks its class; the Data call after it then finds the asset
        // in the cache. An asset of the wrong class leaves a null pointer.
        std::string problem = Verify();
        m_Asset = problem.empty() ? cache->Data(Path()) : nullptr;
        if (!problem.empty()) Log::Error(problem);
    }
    return m_Asset;
}

std::string DataRefBase::Verify() const {
    AssetCache* cache = AssetCache::Current();
    if (Empty() || !cache) return {};
    std::string problem;
    DataAsset* asset = cache->Data(Path(), &problem);
    if (!asset) return problem;
    if (!asset->Type().IsA(Expected()))
        return "'" + Path() + "' is a " + asset->Type().name + ", not a " + Expected().name;
    return {};
}

void DataRefBase::CopyFrom(const AssetRefBase& other) {
    SetPath(other.Path());
    if (auto* same = dynamic_cast<const DataRefBase*>(&other)) {
        m_Asset = same->m_Asset;
        m_Serial = same->m_Serial;
    }
}

namespace {
// A registration, not game state: it survives the static-slot reset between tests.
ClipPartRef::PartLookup& PartLookupSlot() {
    static ClipPartRef::PartLookup lookup;
    return lookup;
}
}  // namespace

void ClipPartRef::SetPartLookup(PartLookup lookup) { PartLookupSlot() = std::move(lookup); }

std::string ClipPartRef::ClipPath() const {
    // Splits at the first '#': "walk#arm" gives clip "walk" and part "arm". Without a '#' the
    // whole path is the clip and PartName is empty.
    size_t hash = Path().find('#');
    return hash == std::string::npos ? Path() : Path().substr(0, hash);
}

std::string ClipPartRef::PartName() const {
    size_t hash = Path().find('#');
    return hash == std::string::npos ? std::string() : Path().substr(hash + 1);
}

std::string ClipPartRef::Verify() const {
    if (Empty()) return {};
    if (PartName().empty()) return "'" + Path() + "' names no part (write clip#part)";
    if (!ContentPaths::Find(ClipPath())) return "no file '" + ClipPath() + "'";
    // Until a lookup is installed, the check ends with the clip file being found and the part name
    // goes unchecked.
    if (PartLookupSlot() && !PartLookupSlot()(ClipPath(), PartName()))
        return "clip '" + ClipPath() + "' has no part '" + PartName() + "'";
    return {};
}

}  // namespace vorn
