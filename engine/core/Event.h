#pragma once
// Multicast events: several listeners, called in the order they were added. Listeners may be
// added or removed while the event is being raised.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vorn {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Handle = uint64_t;

    Handle Add(Listener listener) {
        m_Listeners.push_back({++m_NextHandle, std::move(listener)});
        return m_NextHandle;
    }
    Handle operator+=(Listener listener) { return Add(std::move(listener)); }
    void Remove(Handle handle) {
        for (auto& entry : m_Listeners)
            if (entry.handle == handle) entry.handle = 0;
        if (m_Raising == 0) Compact();
    }
    void Clear() {
        for (auto& entry : m_Listeners) entry.handle = 0;
        if (m_Raising == 0) Compact();
    }
    bool Empty() const {
        for (auto& entry : m_Listeners)
            if (entry.handle) return false;
        return true;
    }
    void Invoke(Args... args) {
        ++m_Raising;
        // Listeners added while raising wait for the next raise.
        size_t count = m_Listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (m_Listeners[i].handle == 0) continue;
            Listener call = m_Listeners[i].listener;  // the vector may grow during the call
            call(args...);
        }
        if (--m_Raising == 0) Compact();
    }

private:
    struct Entry {
        Handle handle;
        Listener listener;
    };
    void Compact() {
        std::erase_if(m_Listeners, [](const Entry& e) { return e.handle == 0; });
    }
    std::vector<Entry> m_Listeners;
    Handle m_NextHandle = 0;
    int m_Raising = 0;
};

}  // namespace vorn
