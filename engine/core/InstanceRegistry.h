#pragma once
// Live components registered under a kind (their own class, or an interface they implement), in
// creation order. Scene singletons, widgets and views register when they are created (inactive
// objects included, templates never), so the last one created is found without a scan of the
// scene. Kind ids are fixed for the process; the lists belong to one runtime.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vorn {

class InstanceRegistry {
public:
    template <class K>
    static int KindId() {
        static const int id = NextKindId();
        return id;
    }

    void Add(int kind, Component& component);
    // The last registered component of the kind that is still alive and attached; none when
    // every one of them is gone.
    Component* Last(int kind);
    // Every live one, oldest first.
    template <class F>
    void ForEach(int kind, F&& visit) {
        if (kind >= static_cast<int>(m_Lists.size())) return;
        for (const Ref<Component>& entry : m_Lists[kind])
            if (Component* c = entry.Get(); c && !c->IsRemoved()) visit(*c);
    }

private:
    static int NextKindId();
    std::vector<std::vector<Ref<Component>>> m_Lists;
};

}  // namespace vorn
