/*
 * Holds one pass's components, each storing its own index for direct removal. Remove leaves a null
 * hole, so other indices stay valid until Compact closes the gaps in order.
 */
#include "engine/core/ComponentList.h"

#include "engine/core/Component.h"

namespace vorn {

void ComponentList::Add(Component& c) {
    c.m_ListIndex[m_Pass] = static_cast<uint32_t>(m_Items.size());
    m_Items.push_back(&c);
}

void ComponentList::Remove(Component& c) {
    uint32_t& index = c.m_ListIndex[m_Pass];
    if (index < m_Items.size() && m_Items[index] == &c) {
        m_Items[index] = nullptr;
        ++m_Holes;
    }
    index = kNotListed;
}

void ComponentList::Compact() {
    // Waits for 64 holes or a quarter of the list: with 100 entries, 24 holes wait and 25 compact.
    if (m_Holes < 64 && m_Holes * 4 < m_Items.size()) return;
    size_t w = 0;
    for (Component* c : m_Items) {
        if (!c) continue;
        c->m_ListIndex[m_Pass] = static_cast<uint32_t>(w);
        m_Items[w++] = c;
    }
    m_Items.resize(w);
    m_Holes = 0;
}

}  // namespace vorn
