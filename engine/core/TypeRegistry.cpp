/*
 * Keeps one record per registered type name and answers lookups by type name, method name and
 * ancestry. Registrations fill the map through Add; FindMethod and IsA then climb the chain that
 * Base() resolves, starting at the type itself, so a derived class's method hides a base's method
 * of the same name.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace vorn {

const NamedMethod* ComponentType::FindMethod(std::string_view methodName) const {
    for (const ComponentType* t = this; t; t = t->Base()) {
        auto it = t->methods.find(methodName);
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

bool ComponentType::IsA(const ComponentType& other) const {
    for (const ComponentType* t = this; t; t = t->Base())
        if (t == &other) return true;
    return false;
}

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on first use, so registrations that run during static initialisation find a
    // constructed map.
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::Add(const std::string& name) {
    auto& slot = m_Types[name];
    if (slot) {
        Log::Error("component type '" + name + "' is registered twice");
    } else {
        slot = std::make_unique<ComponentType>();
        slot->name = name;
    }
    // A repeated name gets the first record back, so the second registration writes over it.
    return *slot;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    if (name == "Component") return &Component::StaticType();
    auto it = m_Types.find(name);
    return it == m_Types.end() ? nullptr : it->second.get();
}

}  // namespace vorn
