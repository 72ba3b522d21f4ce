// Clips as content assets: the asset cache's loader for the "clip" kind, and the look-up that
// lets the content layer check references to clip parts ("clips/zombie.clip.json#Head").
#include <memory>

#include "engine/anim/ClipAssetRef.h"
#include "engine/anim/ClipCompiler.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/AssetRefs.h"

namespace vorn {

namespace {

std::shared_ptr<void> LoadClip(const AssetLoadRequest& request) {
    ClipDiagnostics diag;
    auto asset = ClipCompiler::Compile(request.path, diag);
    for (const ClipDiagnostics::Fault& f : diag.faults)
        request.faults.Add({f.file, "", "", f.place, f.message});
    if (!diag.Ok()) return nullptr;
    return std::const_pointer_cast<ClipAsset>(asset);
}

bool ClipHasPart(const std::string& clipPath, const std::string& part) {
    AssetCache* cache = AssetCache::Current();
    if (!cache) return false;
    auto asset = std::static_pointer_cast<const ClipAsset>(cache->Asset(ClipAssetRef::kKind, clipPath));
    return asset && asset->FindPart(part) >= 0;
}

const AssetLoaderRegistration s_ClipLoader(ClipAssetRef::kKind, LoadClip);
const bool s_PartLookup = [] {
    ClipPartRef::SetPartLookup(ClipHasPart);
    return true;
}();

}  // namespace

}  // namespace vorn
