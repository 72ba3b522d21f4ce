/*
 * Keeps a scene's owned roots in order, with each root remembering its slot. Taking a root out
 * leaves a counted hole, and the look-ups close the holes first, so they never meet a null.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Object.h"

namespace vorn {

Scene::~Scene() = default;

void Scene::AddRoot(std::unique_ptr<Object> root) {
    root->m_RootSlot = m_Roots.size();
    m_Roots.push_back(std::move(root));
}

std::unique_ptr<Object> Scene::TakeRoot(Object& root) {
    size_t slot = root.m_RootSlot;
    // The remembered slot counts only if it still holds this object. Otherwise the list is
    // compacted and searched, and null means the object is no root of this scene.
    if (slot >= m_Roots.size() || m_Roots[slot].get() != &root) {
        CompactRoots();
        auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [&](auto& r) { return r.get() == &root; });
        if (it == m_Roots.end()) return nullptr;
        slot = static_cast<size_t>(it - m_Roots.begin());
    }
    std::unique_ptr<Object> owned = std::move(m_Roots[slot]);
    owned->m_RootSlot = SIZE_MAX;
    ++m_RootHoles;
    return owned;
}

void Scene::CompactRoots() const {
    if (m_RootHoles == 0) return;
    // Closing holes shifts later roots: [A, null, C] becomes [A, C] and C's slot drops from 2 to
    // 1, hence the renumbering.
    m_Roots.erase(std::remove(m_Roots.begin(), m_Roots.end(), nullptr), m_Roots.end());
    m_RootHoles = 0;
    RenumberRoots();
}

void Scene::RenumberRoots() const {
    for (size_t i = 0; i < m_Roots.size(); ++i) m_Roots[i]->m_RootSlot = i;
}

std::vector<Object*> Scene::RootObjects() const {
    CompactRoots();
    std::vector<Object*> out;
    out.reserve(m_Roots.size());
    for (auto& r : m_Roots) out.push_back(r.get());
    return out;
}

Object* Scene::FindRoot(const std::string& name) const {
    CompactRoots();
    for (auto& r : m_Roots)
        if (r->Name() == name) return r.get();
    return nullptr;
}

}  // namespace vorn
