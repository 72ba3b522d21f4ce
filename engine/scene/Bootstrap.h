#pragma once
// The one start-up of a run, shared by the game's window, headless runs, the content check and
// every test harness: a runtime with its content roots, the run flags, sound, input, drawing,
// physics with the project's collision matrix, the project's sorting layers, whatever the game
// installs, and scene files.
//
// Order: run flags and content roots (sounds look in the same roots); the audio, input, render
// and physics modules; the sorting layers; the registered installers, then the options' own;
// last the scene-file builder, so a builder an installer adds takes its name before the file of
// that name does.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace vorn {

struct BootstrapOptions {
    // Headless: the null sound device. Drawing goes to the null device either way until a
    // window or an offscreen target is opened on the render module.
    bool headless = true;
    // False: nothing is drawn except a frame a screenshot asks for, as in headless runs; the
    // window and tests that look at drawing turn it on.
    bool drawEveryFrame = false;
    bool devRun = false;  // --dev
    // Replaces the authored content root (--content, which wins over VORN_CONTENT_DIR); the build
    // folder's generated content stays behind it. Empty: VORN_CONTENT_DIR or the source tree's.
    std::filesystem::path contentDir;
    // Replaces every root (test fixtures standing in for content/); wins over contentDir.
    std::vector<std::filesystem::path> contentRoots;
    // The installers game code registered; engine tests that must not see game scenes turn them off.
    bool gameInstallers = true;
    std::vector<std::function<void(Runtime&)>> installers;  // after the registered ones
};

class Bootstrap {
public:
    using Installer = std::function<void(Runtime&)>;

    // Game code registers what it adds to every run from a static initialiser:
    //   const bool s_Installed = Bootstrap::AddInstaller("demo scene", [](Runtime& rt) { ... });
    // Installers run in the order they were registered. Returns true, for the initialiser.
    static bool AddInstaller(std::string name, Installer installer);
    static std::vector<std::string> InstallerNames();

    // A new runtime, current from now on, with everything above.
    static std::unique_ptr<Runtime> Start(const BootstrapOptions& options = {});
    // The same into a runtime the caller made, before anything else is in it.
    static void Install(Runtime& runtime, const BootstrapOptions& options = {});
};

}  // namespace vorn
