#pragma once
// Scenes from content: "Demo" is content/scenes/Demo.json.
#include <string>

namespace vorn {

class Runtime;
class ContentFaults;

class SceneFiles {
public:
    // Adds the scene builder that loads scene files (and the runtime's asset cache).
    static void Install(Runtime& runtime);
    // Builds the objects of scene NAME into the scene being loaded (inside a scene builder).
    static void Build(Runtime& runtime, const std::string& sceneName);
    static std::string PathOf(const std::string& sceneName);
    static bool Exists(const std::string& sceneName);
    // Builds a scene file's objects in the template store, where they never wake; the content
    // check reads scenes this way. Faults go to the runtime's asset cache.
    static void BuildDormant(Runtime& runtime, const std::string& path);
};

}  // namespace vorn
