/*
 * Turns a set of options into a populated runtime. Start makes the runtime and hands it to
 * Install, which settles the run flag and content roots first, because the layer files read later
 * are looked up through those roots. Modules follow, then the installers, then scene files. The
 * installer list is shared by all runs in the process, while the modules go into the runtime being
 * set up.
 */
#include "engine/scene/Bootstrap.h"

#include <utility>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/SceneFiles.h"

namespace vorn {

namespace {
// Code registered at start-up, like component types; no run's state lives here.
std::vector<std::pair<std::string, Bootstrap::Installer>>& Installers() {
    // Built on first use, so static initialisers in other source files can register whatever order
    // they run in.
    static std::vector<std::pair<std::string, Bootstrap::Installer>> installers;
    return installers;
}

void SetContentRoots(const BootstrapOptions& options) {
    // A full list of roots wins over a single folder; with neither, the roots already in force
    // stay.
    if (!options.contentRoots.empty())
        ContentPaths::SetRoots(options.contentRoots);
    else if (!options.contentDir.empty())
        ContentPaths::SetPrimaryRoot(options.contentDir);
    // Read back through Roots(), which fills in the defaults when nothing was set, so sounds get
    // the final list.
    std::vector<std::string> roots;
    for (const auto& root : ContentPaths::Roots()) roots.push_back(root.string());
    AudioClips::SetContentRoots(std::move(roots));
}
}  // namespace

bool Bootstrap::AddInstaller(std::string name, Installer installer) {
    Installers().emplace_back(std::move(name), std::move(installer));
    return true;
}

std::vector<std::string> Bootstrap::InstallerNames() {
    std::vector<std::string> names;
    for (auto& [name, installer] : Installers()) names.push_back(name);
    return names;
}

std::unique_ptr<Runtime> Bootstrap::Start(const BootstrapOptions& options) {
    auto runtime = std::make_unique<Runtime>();
    Install(*runtime, options);
    return runtime;
}

void Bootstrap::Install(Runtime& runtime, const BootstrapOptions& options) {
    Application::SetDevRun(options.devRun);
    SetContentRoots(options);

    runtime.AddModule<AudioModule>(AudioModule::CreateBackend(options.headless));
    runtime.AddModule<InputModule>();
    runtime.AddModule<RenderModule>().SetDrawEveryFrame(options.drawEveryFrame);
    // A physics world already in the runtime is kept rather than added again.
    PhysicsWorld& physics = runtime.GetModule<PhysicsWorld>() ? *runtime.GetModule<PhysicsWorld>()
                                                              : runtime.AddModule<PhysicsWorld>();
    // Content without the files (a test fixture) keeps the defaults: every layer meets every
    // layer, and sorting layers report their missing file when first drawn.
    LoadProjectLayers(physics.EditLayers());
    if (ContentPaths::Find(SortingLayers::kProjectFile)) SortingLayers::Project();

    if (options.gameInstallers)
        for (auto& [name, installer] : Installers()) installer(runtime);
    for (const Installer& installer : options.installers) installer(runtime);
    SceneFiles::Install(runtime);
}

}  // namespace vorn
