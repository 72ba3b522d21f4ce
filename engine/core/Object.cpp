/*
 * Builds the object tree: attaches components, passes the active state down and tears objects
 * apart. An object counts as active only when its own flag and its parent's state are both on, and
 * RecomputeActive caches that result in the object and its components. Callbacks are left to the
 * current Runtime, which is told only after the cached flags are up to date.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace vorn {

std::string StripCloneSuffix(std::string_view name) {
    // Spaces are trimmed only behind a removed suffix: "Cactus (Clone)(Clone)" loses both suffixes
    // and the space and gives "Cactus", while "Cactus " keeps its space.
    while (name.size() >= kCloneSuffix.size() && name.substr(name.size() - kCloneSuffix.size()) == kCloneSuffix) {
        name.remove_suffix(kCloneSuffix.size());
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    }
    return std::string(name);
}

Object::Object(std::string name, Scene* scene) : m_Name(std::move(name)), m_Scene(scene) {}

Object::~Object() {
    // Children first, then components, so a component's destructor never sees a dangling child.
    m_Children.clear();
    m_Components.clear();
}

Object* Object::Create(std::string name, Transform* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}

bool Object::IsTemplate() const { return m_Scene && m_Scene->IsTemplateStore(); }

void Object::RecomputeActive(bool parentActive) {
    m_ActiveInHierarchy = parentActive && m_ActiveSelf;
    for (auto& c : m_Components) {
        c->m_OwnerActive = m_ActiveInHierarchy;
    c->RefreshRuns();
        c->RefreshRuns();
    }
    for (auto& child : m_Children) child->RecomputeActive(m_ActiveInHierarchy);
}

void Object::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    bool before = m_ActiveInHierarchy;
    bool parentActive = m_Parent ? m_Parent->m_ActiveInHierarchy : (m_Scene && !m_Scene->IsTemplateStore());
    RecomputeActive(parentActive);
    // Under an inactive parent the flag changes but the effective state stays off, so no callbacks
    // are due.
    if (before == m_ActiveInHierarchy) return;
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return;
    if (m_ActiveInHierarchy)
        rt->ActivateTree(*this);
    else
        rt->DeactivateTree(*this);
}

Component* Object::AddComponent(const ComponentType& type) {
    if (!type.create) {
        Log::Error("AddComponent: '" + type.name + "' is abstract and cannot be created");
        return nullptr;
    }
    return AttachComponent(type.create());
}

Component* Object::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_Owner = this;
    c->m_OwnerActive = m_ActiveInHierarchy;
    m_Components.push_back(std::move(component));
    // A detached copy has m_InScene false, so its components wait for Instantiate to register the
    // whole tree.
    if (Runtime* rt = Runtime::TryCurrent(); rt && m_InScene) rt->OnComponentAttached(*c);
    return c;
}

}  // namespace vorn
