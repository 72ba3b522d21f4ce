#pragma once
// The current instance of a scene-wide component kind (a battle system, a screen widget): the
// instance registers itself when it wakes; until one has, or after it was destroyed (a scene
// change), the loaded scenes are searched once, inactive objects included. An absent kind is
// searched again only after a scene was loaded or unloaded.
#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/core/StaticSlot.h"

namespace vorn::game {

template <class T>
class SceneSingleton {
public:
    static T* Get() {
        Slot& slot = s_Slot.Get();
        if (T* current = slot.current.Get()) return current;
        Runtime* runtime = Runtime::TryCurrent();
        if (!runtime) return nullptr;
        if (slot.searchedIn == runtime && slot.searchedGeneration == runtime->SceneGeneration())
            return nullptr;
        slot.searchedIn = runtime;
        slot.searchedGeneration = runtime->SceneGeneration();
        T* found = runtime->FindObjectOfType<T>(true);
        slot.current = found;
        return found;
    }
    static void Register(T* instance) { s_Slot->current = instance; }

private:
    struct Slot {
        Ref<T> current;
        const Runtime* searchedIn = nullptr;
        uint64_t searchedGeneration = 0;
    };
    static inline StaticSlot<Slot> s_Slot;
};

}  // namespace vorn::game
