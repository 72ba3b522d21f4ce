#pragma once
// A control's event: the calls a scene file wires to it (a record {"calls": [...]}) and the
// listeners code adds at run time. Firing runs the wired calls first, then the listeners in the
// order they were added; the control's value is the argument of calls that ask for it.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/scene/CallbackList.h"

namespace vorn {

template <class... Args>
class UiEvent {
public:
    using Handle = typename Event<Args...>::Handle;

    CallbackList calls;

    void VisitFields(FieldVisitor& v) { calls.VisitFields(v); }
    Handle operator+=(std::function<void(Args...)> listener) { return m_Listeners.Add(std::move(listener)); }
    void Remove(Handle handle) { m_Listeners.Remove(handle); }
    void RemoveAllListeners() { m_Listeners.Clear(); }

    void Invoke(Args... args) {
        calls.Invoke(ControlValue(args...));
        m_Listeners.Invoke(args...);
    }

private:
    static MethodArg ControlValue() { return {}; }
    template <class T>
    static MethodArg ControlValue(const T& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<Plain, bool> || std::is_same_v<Plain, int> ||
                      std::is_same_v<Plain, float> || std::is_same_v<Plain, std::string> ||
                      std::is_same_v<Plain, Vec2>)
            return value;
        else
            return {};
    }

    Event<Args...> m_Listeners;
};

}  // namespace vorn
