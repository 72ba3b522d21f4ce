#include "app/Demo.h"

#include "app/AudioDemo.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/SceneFiles.h"

namespace vorn::demo {

void RegisterDemoScene(Runtime& runtime) {
    // Ahead of the general scene-file builder, which would otherwise take "Demo".
    runtime.AddSceneBuilder({[](const std::string& name) { return name == "Demo"; },
                             [&runtime](Scene&, const std::string& name) {
                                 SceneFiles::Build(runtime, name);
                                 AddAudioDemo();
                             }});
}

namespace {
// Every run of the executable gets the demo scene; tests, which do not link the app, do not.
const bool s_Installed = Bootstrap::AddInstaller("demo scene", RegisterDemoScene);
}  // namespace

}  // namespace vorn::demo
