#pragma once
// A designer field naming a clip asset by content path ("clips/zombie.clip.json"). It resolves
// through the runtime's asset cache on first use; code-built clips hand their asset over
// directly, and copies of the field share it.
#include <cstdint>
#include <memory>

#include "engine/anim/ClipAsset.h"
#include "engine/scene/AssetRefs.h"

namespace vorn {

class ClipAssetRef final : public ContentAssetRef {
public:
    static constexpr const char* kKind = "clip";
    const char* AssetKind() const override { return kKind; }

    const ClipAsset* Get() const { return Shared().get(); }
    std::shared_ptr<const ClipAsset> Shared() const;
    void Set(std::shared_ptr<const ClipAsset> asset);
    std::string Verify() const override;
    void CopyFrom(const AssetRefBase& other) override;

protected:
    void OnPathChanged() override;

private:
    mutable std::shared_ptr<const ClipAsset> m_Asset;
    mutable uint64_t m_Serial = 0;  // the cache it came from; 0 when given by code
    bool m_Given = false;
};

}  // namespace vorn
