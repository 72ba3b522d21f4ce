#pragma once
// The content check: loads every scene, template and data asset under the content roots,
// resolving every reference at once, and collects every fault instead of stopping at the
// first. Other modules add checks of their own content (pictures, clips, fonts).
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ContentFaults.h"

namespace vorn {

class AssetCache;
class Runtime;

struct ContentCheckContext {
    Runtime& runtime;  // a throwaway runtime: nothing in it wakes
    AssetCache& cache;
    ContentFaults& faults;
};

using ContentChecker = std::function<void(ContentCheckContext&)>;

struct ContentCheckReport {
    int scenes = 0;
    int templates = 0;
    int dataAssets = 0;
    ContentFaults faults{false};
    bool Passed() const { return faults.Empty(); }
};

class ContentCheck {
public:
    // Folders whose JSON files are data assets.
    static constexpr const char* kDataFolders[] = {"levels", "data"};

    static void AddChecker(std::string name, ContentChecker checker);
    static ContentCheckReport Run();
};

struct ContentCheckerRegistration {
    ContentCheckerRegistration(const char* name, ContentChecker checker) {
        ContentCheck::AddChecker(name, std::move(checker));
    }
};

}  // namespace vorn
