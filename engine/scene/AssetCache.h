#pragma once
// The one cache of everything loaded from content for a runtime: templates (object trees in the
// runtime's template store), data assets, and assets of kinds that other modules load
// (pictures, clips, sounds) through loaders they register. Everything is loaded on first use and
// kept; an asset is registered before its own references are read, so cycles (a chain of level
// records whose last points back to the first) load.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ContentFaults.h"

namespace vorn {

class DataAsset;
class Object;

struct AssetLoadRequest {
    std::string path;             // content path
    std::filesystem::path file;   // where it was found
    Runtime& runtime;
    ContentFaults& faults;        // the loader reports what is wrong with the file here
};
// Returns the loaded asset, or null after reporting why.
using AssetLoader = std::function<std::shared_ptr<void>(const AssetLoadRequest&)>;

// Loaders by asset kind ("picture", "clip", "sound"), registered once per process.
class AssetLoaders {
public:
    static void Register(const std::string& kind, AssetLoader loader);
    static const AssetLoader* Find(std::string_view kind);
};

struct AssetLoaderRegistration {
    AssetLoaderRegistration(const char* kind, AssetLoader loader) { AssetLoaders::Register(kind, std::move(loader)); }
};

class AssetCache final : public EngineModule {
public:
    AssetCache();
    ~AssetCache() override;

    // The cache of the current runtime, added on first use; null without a runtime.
    static AssetCache* Current();
    static AssetCache& Of(Runtime& runtime);

    // Each returns null when the path names nothing loadable; `problem` then says why (missing
    // file, wrong kind), and faults inside the file itself go to Faults().
    Object* Template(const std::string& path, std::string* problem = nullptr);
    DataAsset* Data(const std::string& path, std::string* problem = nullptr);
    std::shared_ptr<void> Asset(std::string_view kind, const std::string& path, std::string* problem = nullptr);

    // The content path a template root was loaded from; null for other objects.
    const std::string* TemplatePath(const Object* root) const;

    // Faults found while loading. A running game logs them as they come; the content check
    // collects them.
    ContentFaults& Faults() { return *m_Faults; }
    void CollectFaultsInto(ContentFaults* faults);
    // The content check resolves every reference at once instead of on first use.
    bool ResolvesEverything() const { return m_ResolveEverything; }
    void SetResolvesEverything(bool value) { m_ResolveEverything = value; }

    // Distinguishes caches, so a lazily resolved reference never reuses another runtime's asset.
    uint64_t Serial() const { return m_Serial; }

private:
    struct TemplateEntry {
        Ref<Object> root;
        bool loading = true;
    };
    void Miss(std::string* problem, std::string message);

    uint64_t m_Serial;
    ContentFaults m_OwnFaults{true};
    ContentFaults* m_Faults = &m_OwnFaults;
    bool m_ResolveEverything = false;
    std::map<std::string, TemplateEntry, std::less<>> m_Templates;
    std::map<const Object*, std::string> m_TemplatePaths;
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> m_Data;
    std::map<std::string, std::shared_ptr<void>, std::less<>> m_Assets;  // "kind:path"
};

}  // namespace vorn
