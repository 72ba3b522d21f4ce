#include "engine/core/Scene.h"

#include "engine/core/Object.h"

namespace vorn {

Scene::~Scene() = default;

std::vector<Object*> Scene::RootObjects() const {
    std::vector<Object*> out;
    out.reserve(m_Roots.size());
    for (auto& r : m_Roots) out.push_back(r.get());
    return out;
}

Object* Scene::FindRoot(const std::string& name) const {
    for (auto& r : m_Roots)
        if (r->Name() == name) return r.get();
    return nullptr;
}

}  // namespace vorn
