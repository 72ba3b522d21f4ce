#pragma once
// Callbacks registered at frame numbers of a clip. A callback is a method of a component, named
// or given as a member pointer, so registering the same one at the same frame again is
// recognised and kept single. Callbacks of destroyed components are dropped.
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vorn {

class FrameEvents {
public:
    template <class T>
    bool Add(int frame, T& owner, void (T::*method)()) {
        static_assert(std::is_base_of_v<Component, T>, "frame events call methods of components");
        using Method = void (T::*)();
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "member pointer does not fit");
        Entry e;
        e.frame = frame;
        e.owner = Ref<Component>(&owner);
        std::memcpy(e.method.data(), &method, sizeof(Method));
        e.thunk = [](Component& c, const MethodBytes& bytes) {
            Method m;
            std::memcpy(&m, bytes.data(), sizeof(Method));
            (static_cast<T&>(c).*m)();
        };
        return Insert(std::move(e));
    }
    // A method registered by name on the owner's class (VORN_REGISTER_COMPONENT).
    bool Add(int frame, Component& owner, std::string_view methodName);

    // Removes every callback of the owner, or only those at one frame (frame >= 0).
    void Remove(const Component& owner, int frame = -1);
    void Clear();
    size_t Count() const;

    // Calls everything registered at the frame, in registration order. Callbacks added meanwhile
    // wait for the next time the frame is entered.
    void Fire(int frame);

private:
    using MethodBytes = std::array<unsigned char, 16>;
    using Thunk = void (*)(Component&, const MethodBytes&);
    struct Entry {
        int frame = 0;
        Ref<Component> owner;
        Thunk thunk = nullptr;
        MethodBytes method{};
        const NamedMethod* named = nullptr;
        bool dead = false;
    };
    bool Insert(Entry e);
    void Compact();

    std::vector<Entry> m_Entries;
    int m_Firing = 0;
    bool m_HasDead = false;
};

}  // namespace vorn
