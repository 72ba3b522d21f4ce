#pragma once
// Process-wide state belongs to the run, not to the process: each piece (the content roots, the
// stored settings, the picture cache, …) is an engine module of the current runtime, made on
// first use, so a new runtime starts fresh and nothing needs resetting between tests.
//
// A runtime made while another is current (a content check's throwaway runtime) reads the
// enclosing runtime's piece when it has none of its own; a piece made there dies with it.
// Without any runtime there is no such state: asking for it stops the program with a message
// naming the piece (tools make a runtime first).
#include "engine/core/Runtime.h"

namespace vorn {

[[noreturn]] void NoRuntimeFor(const char* what);

// The nearest piece of type T, from the current runtime outward; null when none has one.
template <class T>
T* FindRuntimeState() {
    for (Runtime* rt = Runtime::TryCurrent(); rt; rt = rt->Enclosing())
        if (T* state = rt->GetModule<T>()) return state;
    return nullptr;
}

// The nearest piece of type T, made in the current runtime when none has one.
template <class T>
T& RuntimeState(const char* what) {
    if (T* state = FindRuntimeState<T>()) return *state;
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) NoRuntimeFor(what);
    return rt->AddModule<T>();
}

}  // namespace vorn
