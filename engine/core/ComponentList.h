#pragma once
// Components in creation order, for one pass of the frame (every component, or those whose class
// implements FixedUpdate, Update or LateUpdate). A removed component leaves a hole that the
// passes skip until the list is compacted at the end of a frame.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn {

class Component;

enum class ComponentPass { All = 0, FixedUpdate = 1, Update = 2, LateUpdate = 3 };
inline constexpr int kComponentPassCount = 4;
inline constexpr uint32_t kNotListed = UINT32_MAX;

class ComponentList {
public:
    explicit ComponentList(ComponentPass pass) : m_Pass(static_cast<int>(pass)) {}

    void Add(Component& c);
    // Leaves a hole; a component that is not in the list is ignored.
    void Remove(Component& c);
    // Closes the holes once there are enough of them to matter.
    void Compact();

    size_t Size() const { return m_Items.size(); }
    Component* operator[](size_t i) const { return m_Items[i]; }
    const std::vector<Component*>& Items() const { return m_Items; }

private:
    int m_Pass;
    std::vector<Component*> m_Items;
    size_t m_Holes = 0;
};

}  // namespace vorn
