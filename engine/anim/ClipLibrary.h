#pragma once
// Loads clip assets by their path under content/, expanding the source on load, and keeps each
// loaded asset shared for as long as the process runs (or until Clear). Faults in a source are
// reported with the file and field and give no asset.
#include <memory>
#include <string>

#include "engine/anim/ClipAsset.h"
#include "engine/anim/source/ClipSource.h"
#include "engine/core/Fields.h"

namespace vorn {

class ClipLibrary {
public:
    // Cached; faults go to the error log once per path.
    static std::shared_ptr<const ClipAsset> Load(const std::string& path);
    // Uncached, every fault collected: the clip compiler tool and the content check use it.
    static std::shared_ptr<const ClipAsset> Compile(const std::string& path, ClipDiagnostics& diag);
    static std::shared_ptr<const ClipAsset> Compile(const std::string& path, const ContentReader& read,
                                                    ClipDiagnostics& diag);

    static void SetContentRoot(std::string folder);
    static const std::string& ContentRoot();
    // Reads a file below the content root; refuses paths that would leave it.
    static std::optional<std::string> ReadContentFile(const std::string& path);
    static void Clear();
};

// A designer field naming a clip asset ("clips/zombie.clip.json").
class ClipAssetRef final : public AssetRefBase {
public:
    const char* AssetKind() const override { return "clip"; }
    const ClipAsset* Get() const;
    std::shared_ptr<const ClipAsset> Shared() const;
    // Code-built clips have no file; the asset is kept as given.
    void Set(std::shared_ptr<const ClipAsset> asset);
    void CopyFrom(const AssetRefBase& other) override;

protected:
    void OnPathChanged() override { m_Asset.reset(); m_Tried = false; }

private:
    mutable std::shared_ptr<const ClipAsset> m_Asset;
    mutable bool m_Tried = false;
};

}  // namespace vorn
