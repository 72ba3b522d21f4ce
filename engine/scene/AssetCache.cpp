/*
 * Loads templates, data assets and assets of registered kinds by content path, and keeps each
 * result in its own map. A request looks in the map first, then checks the path, reads or finds
 * the file, builds the object and stores it. Failed builds are stored too, so a broken file is not
 * loaded again, whereas a missing file leaves no entry and is looked for again next time. Why a
 * request failed goes through Miss, while faults inside a file go to the current fault list.
 */
#include "engine/scene/AssetCache.h"

#include <atomic>
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/JsonFieldReader.h"
#include "engine/scene/ObjectTreeLoader.h"

namespace vorn {

using json = nlohmann::json;

namespace {
// Created on the first call, so a loader registered during static initialisation finds a
// constructed map whatever the order of the source files.
std::map<std::string, AssetLoader, std::less<>>& Loaders() {
    static std::map<std::string, AssetLoader, std::less<>> loaders;
    return loaders;
}
// Incremented before use, so the first cache gets 1 and no cache has serial 0.
std::atomic<uint64_t> s_NextSerial{0};
}  // namespace

// A second registration for the same kind replaces the first.
void AssetLoaders::Register(const std::string& kind, AssetLoader loader) { Loaders()[kind] = std::move(loader); }

const AssetLoader* AssetLoaders::Find(std::string_view kind) {
    auto it = Loaders().find(kind);
    return it == Loaders().end() ? nullptr : &it->second;
}

AssetCache::AssetCache() : m_Serial(++s_NextSerial) {}
// Defined here, where DataAsset is a complete type; the header only declares it, and destroying
// the map of unique_ptr needs the full definition.
AssetCache::~AssetCache() = default;

AssetCache* AssetCache::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &Of(*runtime) : nullptr;
}

AssetCache& AssetCache::Of(Runtime& runtime) {
    if (AssetCache* cache = runtime.GetModule<AssetCache>()) return *cache;
    return runtime.AddModule<AssetCache>();
}

// Null switches back to the cache's own list. The given list is not owned, so it must stay alive
// until it is replaced.
void AssetCache::CollectFaultsInto(ContentFaults* faults) { m_Faults = faults ? faults : &m_OwnFaults; }

// A caller that passes problem gets the message and must report it itself; otherwise it goes to
// the fault list with no file or field named.
void AssetCache::Miss(std::string* problem, std::string message) {
    if (problem)
        *problem = std::move(message);
    else
        m_Faults->Add({"", "", "", "", std::move(message)});
}

const std::string* AssetCache::TemplatePath(const Object* root) const {
    auto it = m_TemplatePaths.find(root);
    return it == m_TemplatePaths.end() ? nullptr : &it->second;
}

Object* AssetCache::Template(const std::string& path, std::string* problem) {
    // An entry has three states. With a root it is returned, even while its references are still
    // being read. Without one, the loading flag tells a template that is still being built, and so
    // derives from itself, from one that failed.
    if (auto it = m_Templates.find(path); it != m_Templates.end()) {
        if (it->second.loading && !it->second.root)
            Miss(problem, "template '" + path + "' is not built yet: it derives, directly or not, from itself");
        else if (!it->second.root)
            Miss(problem, "template '" + path + "' could not be loaded");
        return it->second.root.Get();
    }
    if (!ContentPaths::IsSafe(path)) {
        Miss(problem, "'" + path + "' is not a content path");
        return nullptr;
    }
    json document;
    ContentReadResult read = ReadContentJson(path, document, *m_Faults);
    if (read != ContentReadResult::Ok) {
        // Leaves a finished entry without a root, so later requests fail from the map instead of
        // reading the file again.
        if (read == ContentReadResult::Invalid) m_Templates[path].loading = false;
        Miss(problem, read == ContentReadResult::Missing ? "no file '" + path + "'"
                                                          : "template '" + path + "' could not be loaded");
        return nullptr;
    }
    // Entered before the build, so that a request for the same path from inside it is recognised
    // as a cycle. The reference survives nested loads, because inserting into a std::map does not
    // move its other entries.
    TemplateEntry& entry = m_Templates[path];
    ObjectTreeLoader loader(*this, path, document);
    Object* root = loader.BuildTemplate(ContentPaths::Stem(path));
    entry.root = root;
    if (root) m_TemplatePaths[root] = path;
    // Registered before its references are read, so a template may refer to itself.
    loader.ResolveReferences();
    entry.loading = false;
    if (!root) Miss(problem, "template '" + path + "' could not be loaded");
    return root;
}

DataAsset* AssetCache::Data(const std::string& path, std::string* problem) {
    if (auto it = m_Data.find(path); it != m_Data.end()) {
        if (!it->second) Miss(problem, "data asset '" + path + "' could not be loaded");
        return it->second.get();
    }
    if (!ContentPaths::IsSafe(path)) {
        Miss(problem, "'" + path + "' is not a content path");
        return nullptr;
    }
    json document;
    ContentReadResult read = ReadContentJson(path, document, *m_Faults);
    if (read == ContentReadResult::Missing) {
        Miss(problem, "no file '" + path + "'");
        return nullptr;
    }
    // Stores the failure as a null entry. Its message describes the fault in the file, while the
    // caller gets the general one through Miss.
    auto failed = [&](std::string message) -> DataAsset* {
        if (!message.empty()) m_Faults->Add({path, "", "", "", std::move(message)});
        m_Data[path] = nullptr;
        Miss(problem, "data asset '" + path + "' could not be loaded");
        return nullptr;
    };
    // The empty message adds no second fault, as ReadContentJson was already given the fault list.
    if (read == ContentReadResult::Invalid) return failed("");
    if (!document.is_object()) return failed("a data asset must be a record {\"class\": …, \"fields\": {…}}");
    // An unknown key is reported, but the asset still loads.
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "class" && it.key() != "fields") m_Faults->Add({path, "", "", it.key(), "unknown field"});
    auto cls = document.find("class");
    if (cls == document.end() || !cls->is_string()) return failed("missing the data asset's \"class\"");
    std::string className = cls->get<std::string>();
    const DataAssetType* type = DataAssetRegistry::Instance().Find(className);
    if (!type) return failed("unknown data asset class '" + className + "'");
    if (!type->create) return failed("data asset class '" + className + "' is abstract");

    std::unique_ptr<DataAsset> asset = type->create();
    asset->SetAssetPath(path);
    // The map takes ownership below, so the raw pointer is kept for filling the fields and for the
    // return value.
    DataAsset* result = asset.get();
    m_Data[path] = std::move(asset);  // before its fields, so cycles of references resolve
    // Static so that fields can refer to it without a copy when the record has no "fields".
    static const json kNoFields = json::object();
    auto fieldsIt = document.find("fields");
    const json& fields = fieldsIt == document.end() ? kNoFields : *fieldsIt;
    FieldReadContext context;
    context.file = path;
    context.component = className;
    context.faults = m_Faults;
    context.cache = this;
    // The fields are visited twice, plain values first and references second, so an asset reached
    // again through a cycle already has its values.
    JsonFieldReader values(fields, JsonFieldReader::Pass::Values, context);
    result->VisitFields(values);
    values.Finish();
    JsonFieldReader references(fields, JsonFieldReader::Pass::References, context);
    result->VisitFields(references);
    return result;
}

std::shared_ptr<void> AssetCache::Asset(std::string_view kind, const std::string& path, std::string* problem) {
    // The kind is part of the key, so one path loaded as two kinds gives two entries.
    std::string key = std::string(kind) + ":" + path;
    if (auto it = m_Assets.find(key); it != m_Assets.end()) {
        if (!it->second) Miss(problem, std::string(kind) + " '" + path + "' could not be loaded");
        return it->second;
    }
    const AssetLoader* loader = AssetLoaders::Find(kind);
    if (!loader) {
        Miss(problem, "no loader for assets of kind '" + std::string(kind) + "'");
        return nullptr;
    }
    auto file = ContentPaths::Find(path);
    if (!file) {
        // Find fails for both reasons, so IsSafe is asked only to choose the message.
        Miss(problem, (ContentPaths::IsSafe(path) ? "no file '" : "not a content path: '") + path + "'");
        return nullptr;
    }
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        Miss(problem, "assets load inside a runtime only");
        return nullptr;
    }
    std::shared_ptr<void> asset = (*loader)(AssetLoadRequest{path, *file, *runtime, *m_Faults});
    // A null result is stored as well, so the loader is not run again for a broken file.
    m_Assets[key] = asset;
    if (!asset) Miss(problem, std::string(kind) + " '" + path + "' could not be loaded");
    return asset;
}

}  // namespace vorn
