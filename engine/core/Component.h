#pragma once
// Base of every behaviour attached to an object. Lifecycle steps are virtual; a class family
// overrides them and calls its base step first.
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/core/ComponentList.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace vorn {

class Object;
class Transform;
class Collider;
class Runtime;

using TimerId = uint64_t;

class Component : public Referable {
public:
    Component() = default;
    ~Component() override = default;

    static const ComponentType& StaticType();
    virtual const ComponentType& Type() const { return StaticType(); }
    // The frame passes the class implements (bits of 1 << ComponentPass), so a frame visits only
    // those; a class declared without VORN_COMPONENT is given every pass.
    virtual unsigned ImplementedPasses(const std::type_info& dynamicType) const;

    Object& Owner() const { return *m_Owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return m_Started; }
    // True once the component was removed or its object destroyed; it gets no further steps.
    bool IsRemoved() const { return m_Removed; }

    virtual void VisitFields(FieldVisitor&) {}

    // Once, when the component joins a live scene: before Awake, for inactive objects too, never
    // for templates. Registries of current instances are filled here.
    virtual void OnCreated() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, delivered to the components on the collider's own object, enabled or not.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collider&) {}

    // Timed invocation of a named method after a delay in game time; dies with the component.
    void Invoke(std::string_view methodName, float delay);
    void InvokeRepeating(std::string_view methodName, float delay, float interval);
    TimerId InvokeAfter(float delay, std::function<void()> call);
    void CancelInvoke(std::string_view methodName);
    void CancelInvoke();
    bool IsInvoking(std::string_view methodName) const;
    // Calls a registered method now; false when the class has no such method.
    bool CallMethod(std::string_view methodName, const MethodArg& arg = {});

    template <class T>
    T* GetComponent() const;

private:
    friend class Runtime;
    friend class Object;
    friend class ComponentList;
    // Whether the frame passes call its steps: started, enabled, not removed, its owner active.
    // Kept up to date wherever one of those changes, so a pass reads one flag.
    void RefreshRuns() { m_Runs = m_Started && m_Enabled && !m_Removed && m_OwnerActive; }

    // Small and first, so a frame pass and the step it calls mostly share a cache line.
    bool m_Runs = false;
    bool m_Enabled = true;
    bool m_Awakened = false;
    bool m_Started = false;
    bool m_Removed = false;
    bool m_OnEnableCalled = false;
    // The owner's active-in-hierarchy, kept here so a frame pass reads only the component.
    bool m_OwnerActive = false;
    std::array<uint32_t, kComponentPassCount> m_ListIndex{kNotListed, kNotListed, kNotListed, kNotListed};
    Object* m_Owner = nullptr;
};

inline constexpr unsigned PassBit(ComponentPass pass) {
    return 1u << static_cast<int>(pass);
}

// The passes a class implements: those whose step it (or a base between it and Component)
// overrides. &T::Update names Component::Update exactly when nothing overrides it.
template <class T>
constexpr unsigned PassesOf() {
    unsigned passes = PassBit(ComponentPass::All);
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        passes |= PassBit(ComponentPass::FixedUpdate);
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        passes |= PassBit(ComponentPass::Update);
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        passes |= PassBit(ComponentPass::LateUpdate);
    return passes;
}

}  // namespace vorn
