#pragma once
// A scene object: a name, a tag, an active flag, a transform, components and children. The
// scene owns its top-level objects; an object owns its components and children.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vorn {

class Scene;

inline constexpr std::string_view kCloneSuffix = "(Clone)";
// "Cactus(Clone)" -> "Cactus"; repeated suffixes of copies of copies go too.
std::string StripCloneSuffix(std::string_view name);

class Object final : public Referable {
public:
    ~Object() override;

    // Creates an empty object in the active scene (or under parent), awake at once.
    static Object* Create(std::string name, Transform* parent = nullptr);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    // Physics layer index; the collision matrix in content decides which layers meet.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) {
        if (layer == m_Layer) return;
        m_Layer = layer;
        m_Transform.NotifyMoved();  // a body's filter follows its object's layer
    }

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Scene* GetScene() const { return m_Scene; }
    Object* ParentObject() const { return m_Parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return m_Children; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    // Destroy was called; the object goes at the end of the frame.
    bool IsDestroyPending() const { return m_DestroyPending; }
    // Part of a template or another store that is outside every loaded scene.
    bool IsTemplate() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    Component* AddComponent(const ComponentType& type);
    template <class T>
    T* AddComponent() {
        auto* c = new T();
        AttachComponent(std::unique_ptr<Component>(c));
        return c;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Self first, then children depth-first in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : m_Children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        GetComponents(out);
        for (auto& child : m_Children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // Self first, then up the parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->m_Parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    friend class Component;
    Object(std::string name, Scene* scene);

    void RecomputeActive(bool parentActive);

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    Transform m_Transform{*this};
    Scene* m_Scene = nullptr;
    Object* m_Parent = nullptr;
    size_t m_RootSlot = SIZE_MAX;  // where it sits in its scene's root list while it is a root
    std::vector<std::unique_ptr<Object>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_DestroyPending = false;
    bool m_InScene = false;        // registered with the runtime: its components are in the frame lists
    bool m_AwaitingBuild = false;  // created inside a build; wakes when the build ends
};

template <class T>
T* Component::GetComponent() const {
    return m_Owner->GetComponent<T>();
}

}  // namespace vorn
