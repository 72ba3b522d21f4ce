/*
 * Implements the parts of a component that need its owner or the runtime: the enabled state,
 * timers and calls by method name. Names are resolved through the virtual Type(), so a derived
 * class's registered methods are found, and timers are handed to the current Runtime.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace vorn {

const ComponentType& Component::StaticType() {
    static ComponentType root = [] {
        ComponentType t;
        t.name = "Component";
        return t;
    }();
    return root;
}

Transform& Component::GetTransform() const { return m_Owner->GetTransform(); }

// Unlike m_Runs, this does not require Start to have happened.
bool Component::IsActiveAndEnabled() const {
    return m_Enabled && !m_Removed && m_Owner && m_Owner->ActiveInHierarchy();
}

// All bits set means every frame pass visits the component.
unsigned Component::ImplementedPasses(const std::type_info&) const {
    return ~0u;
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // Refreshed before the runtime is told, so m_Runs is already right during that call.
    RefreshRuns();
    if (Runtime* rt = Runtime::TryCurrent(); rt && m_Owner && m_Owner->m_InScene) rt->OnComponentEnabledChanged(*this);
}

// The interval of -1 marks a single call, as in InvokeAfter.
void Component::Invoke(std::string_view methodName, float delay) { InvokeRepeating(methodName, delay, -1); }

void Component::InvokeRepeating(std::string_view methodName, float delay, float interval) {
    const NamedMethod* method = Type().FindMethod(methodName);
    if (!method) {
        Log::Error("Invoke: " + Type().name + " has no method '" + std::string(methodName) + "'");
        return;
    }
    // The timer holds its own copy of the method but a plain pointer to this component, so it must
    // not outlive it.
    NamedMethod call = *method;
    Runtime::Current().AddTimer(*this, delay, interval, std::string(methodName),
                                [this, call] { call(*this, {}); });
}

TimerId Component::InvokeAfter(float delay, std::function<void()> call) {
    return Runtime::Current().AddTimer(*this, delay, -1, {}, std::move(call));
}

void Component::CancelInvoke(std::string_view methodName) {
    // Without a current runtime, cancelling does nothing.
    if (Runtime* rt = Runtime::TryCurrent()) rt->CancelTimers(*this, methodName, false);
}

void Component::CancelInvoke() {
    if (Runtime* rt = Runtime::TryCurrent()) rt->CancelTimers(*this, {}, true);
}

bool Component::IsInvoking(std::string_view methodName) const {
    Runtime* rt = Runtime::TryCurrent();
    return rt && rt->HasTimer(*this, methodName);
}

bool Component::CallMethod(std::string_view methodName, const MethodArg& arg) {
    const NamedMethod* method = Type().FindMethod(methodName);
    if (!method) return false;
    (*method)(*this, arg);
    return true;
}

}  // namespace vorn
