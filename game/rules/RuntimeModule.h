#pragma once
// Game state that outlives scenes but belongs to one run of the game (the level in use, the
// profiles, the once-only messages) lives in runtime modules, made on first use; a new runtime
// starts without them.
#include "engine/core/Runtime.h"

namespace vorn::game {

// The current runtime's module of that kind, made now if it has none; null without a runtime.
template <class T>
T* RuntimeModule() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    if (T* module = runtime->GetModule<T>()) return module;
    return &runtime->AddModule<T>();
}

}  // namespace vorn::game
