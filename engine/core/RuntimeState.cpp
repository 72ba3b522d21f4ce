#include "engine/core/RuntimeState.h"

#include <cstdio>
#include <cstdlib>

namespace vorn {

void NoRuntimeFor(const char* what) {
    std::fprintf(stderr, "fatal: %s belongs to a runtime and none exists; make a vorn::Runtime first\n",
                 what);
    std::abort();
}

}  // namespace vorn
