/*
 * Loads all listed content into a runtime of its own and gathers the faults in one report. The
 * cache writes straight into that report while scenes, templates and data assets load, and the
 * registered checkers then add theirs to the same list.
 */
#include "engine/scene/ContentCheck.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/SceneFiles.h"

namespace vorn {

namespace {
std::vector<std::pair<std::string, ContentChecker>>& Checkers() {
    static std::vector<std::pair<std::string, ContentChecker>> checkers;
    return checkers;
}
}  // namespace

void ContentCheck::AddChecker(std::string name, ContentChecker checker) {
    Checkers().emplace_back(std::move(name), std::move(checker));
}

ContentCheckReport ContentCheck::Run() {
    ContentCheckReport report;
    Runtime runtime;
    AssetCache& cache = AssetCache::Of(runtime);
    cache.CollectFaultsInto(&report.faults);
    // Set before the first load, so that references in each file are followed as it loads.
    cache.SetResolvesEverything(true);

    for (const std::string& path : ContentPaths::List("scenes", ".json")) {
        SceneFiles::BuildDormant(runtime, path);
        ++report.scenes;
    }
    // What is wrong inside a file is reported against the file; the summary `problem` adds nothing.
    std::string problem;
    for (const std::string& path : ContentPaths::List("templates", ".json")) {
        cache.Template(path, &problem);
        ++report.templates;
    }
    for (const char* folder : kDataFolders)
        for (const std::string& path : ContentPaths::List(folder, ".json")) {
            cache.Data(path, &problem);
            ++report.dataAssets;
        }
    ContentCheckContext context{runtime, cache, report.faults};
    for (auto& [name, checker] : Checkers()) checker(context);
    // The cache holds a pointer into this function's local report, so it must let go before the
    // report is returned.
    cache.CollectFaultsInto(nullptr);
    return report;
}

}  // namespace vorn
