#pragma once
// Base of every screen widget: a scene singleton reached through T::Current(). Unlike a battle
// system, showing or hiding a widget (SetIsEnabled) activates or deactivates its object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

template <class T>
class BaseWidget : public Component {
public:
    static T* Current() { return SceneSingleton<T>::Get(); }
    // The kind's Enabled: named apart from Component's own, which a static of the same name
    // would hide.
    static bool IsEnabled() {
        T* current = Current();
        return current && current->IsActiveAndEnabled();
    }
    static void SetIsEnabled(bool shown) {
        if (T* current = Current()) current->Owner().SetActive(shown);
    }

    // Registration at creation; subclasses that override it call it first.
    void OnCreated() override { SceneSingleton<T>::Register(*this); }
};

}  // namespace vorn::game
