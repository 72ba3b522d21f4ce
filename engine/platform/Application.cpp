/*
 * Answers questions about the current run: the version is fixed at build time, while the
 * development and quit flags live in per-runtime state reached through Flags.
 */
#include "engine/platform/Application.h"

#include "engine/core/RuntimeState.h"

#ifndef VORN_VERSION
#error "VORN_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace vorn {

namespace {
struct RunFlags final : EngineModule {
    bool devRun = false;
    bool quitRequested = false;
};
RunFlags& Flags() {
    return RuntimeState<RunFlags>("the application's run flags");
}
}  // namespace

const std::string& Application::Version() {
    // Built on the first call and kept for the whole process, so the returned reference stays
    // valid.
    static const std::string version = VORN_VERSION;
    return version;
}

bool Application::IsDevRun() {
    return Flags().devRun;
}
void Application::SetDevRun(bool dev) {
    Flags().devRun = dev;
}
void Application::Quit() {
    // Only raises the flag, and nothing here lowers it; repeated calls change nothing.
    Flags().quitRequested = true;
}
bool Application::QuitRequested() {
    return Flags().quitRequested;
}

}  // namespace vorn
