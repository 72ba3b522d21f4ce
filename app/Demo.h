#pragma once
// The engine demo scene. Its objects come from content/scenes/Demo.json; modules whose demo
// pieces content cannot describe yet add them here in code, after the file has loaded. The
// executable's bootstrap installs it (see Demo.cpp).
#include "engine/core/Core.h"

namespace vorn::demo {

void RegisterDemoScene(Runtime& runtime);

}  // namespace vorn::demo
