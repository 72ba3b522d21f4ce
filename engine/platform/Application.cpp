#include "engine/platform/Application.h"

#include "engine/core/StaticSlot.h"

#ifndef VORN_VERSION
#error "VORN_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace vorn {

namespace {
StaticSlot<bool> s_DevRun(false);
StaticSlot<bool> s_QuitRequested(false);
}  // namespace

const std::string& Application::Version() {
    static const std::string version = VORN_VERSION;
    return version;
}

bool Application::IsDevRun() {
    return *s_DevRun;
}
void Application::SetDevRun(bool dev) {
    s_DevRun = dev;
}
void Application::Quit() {
    s_QuitRequested = true;
}
bool Application::QuitRequested() {
    return *s_QuitRequested;
}

}  // namespace vorn
