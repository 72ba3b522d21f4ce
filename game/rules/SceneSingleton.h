#pragma once
// The current instance of a scene-wide component kind (a battle system, a screen widget, a view
// the battle talks to): every instance registers when it is created, inactive ones included, and
// the current one is the last created that still lives. Nothing scans the scene.
#include "engine/core/Runtime.h"

namespace vorn::game {

template <class T>
class SceneSingleton {
public:
    static T* Get() {
        Runtime* runtime = Runtime::TryCurrent();
        if (!runtime) return nullptr;
        Component* last = runtime->Instances().Last(InstanceRegistry::KindId<T>());
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(last);
        else
            return dynamic_cast<T*>(last);
    }
    static void Register(Component& instance) {
        if (Runtime* runtime = Runtime::TryCurrent())
            runtime->Instances().Add(InstanceRegistry::KindId<T>(), instance);
    }
};

}  // namespace vorn::game
