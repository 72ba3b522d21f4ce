/*
 * Prints which piece of state was asked for without a runtime, then aborts the process.
 */
#include "engine/core/RuntimeState.h"

#include <cstdio>
#include <cstdlib>

namespace vorn {

void NoRuntimeFor(const char* what) {
    std::fprintf(stderr,
                 "fatal: no runtime holds %s; the state of a run lives in a vorn::Runtime, make one first\n",
                 what);
    std::abort();
}

}  // namespace vorn
