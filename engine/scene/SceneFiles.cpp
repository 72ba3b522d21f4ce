/*
 * Hooks JSON scene files into the runtime's scene loading. Install adds a builder that accepts a
 * name when its file exists; Build and BuildDormant share BuildFile, which parses the file and
 * hands it to an ObjectTreeLoader, with faults collected in the runtime's asset cache.
 */
#include "engine/scene/SceneFiles.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/ObjectTreeLoader.h"

namespace vorn {

namespace {
void BuildFile(Runtime& runtime, const std::string& path, bool dormant) {
    AssetCache& cache = AssetCache::Of(runtime);
    nlohmann::json document;
    ContentReadResult read = ReadContentJson(path, document, cache.Faults());
    // A missing file gets its fault here; for other failures the reader was already given the
    // fault list.
    if (read == ContentReadResult::Missing) cache.Faults().Add({path, "", "", "", "no such scene file"});
    if (read != ContentReadResult::Ok) return;
    ObjectTreeLoader loader(cache, path, document);
    loader.BuildScene(dormant);
    // References come last, when the objects they may name have been built.
    loader.ResolveReferences();
}
}  // namespace

std::string SceneFiles::PathOf(const std::string& sceneName) { return "scenes/" + sceneName + ".json"; }

bool SceneFiles::Exists(const std::string& sceneName) { return ContentPaths::Find(PathOf(sceneName)).has_value(); }

void SceneFiles::Install(Runtime& runtime) {
    // Called for its effect alone: the cache is in place before any scene builds.
    AssetCache::Of(runtime);
    runtime.AddSceneBuilder({[](const std::string& name) { return Exists(name); },
                             [&runtime](Scene&, const std::string& name) { Build(runtime, name); }});
}

void SceneFiles::Build(Runtime& runtime, const std::string& sceneName) { BuildFile(runtime, PathOf(sceneName), false); }

void SceneFiles::BuildDormant(Runtime& runtime, const std::string& path) { BuildFile(runtime, path, true); }

}  // namespace vorn
