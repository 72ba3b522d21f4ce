/*
 * Keeps one list of references per kind id, grown on demand, and drops dead or removed components
 * along the way: Add sweeps the whole list of its kind, Last trims only the end.
 */
#include "engine/core/InstanceRegistry.h"

#include <algorithm>

namespace vorn {

// Ids count up from 0 because they index m_Lists directly.
int InstanceRegistry::NextKindId() {
    static int next = 0;
    return next++;
}

void InstanceRegistry::Add(int kind, Component& component) {
    if (kind >= static_cast<int>(m_Lists.size())) m_Lists.resize(kind + 1);
    std::vector<Ref<Component>>& list = m_Lists[kind];
    // Scenes come and go; forget the instances that went with them.
    std::erase_if(list, [](const Ref<Component>& entry) { return !entry.Get() || entry->IsRemoved(); });
    list.emplace_back(&component);
}

Component* InstanceRegistry::Last(int kind) {
    if (kind >= static_cast<int>(m_Lists.size())) return nullptr;
    std::vector<Ref<Component>>& list = m_Lists[kind];
    // Dead entries further down stay until they reach the end or the next Add sweeps them.
    while (!list.empty()) {
        Component* c = list.back().Get();
        if (c && !c->IsRemoved()) return c;
        list.pop_back();
    }
    return nullptr;
}

}  // namespace vorn
