#pragma once
// Process-wide state (the level in use, current instances, once-only message sets) lives in
// static slots that share one reset path, which tests call between cases.
#include <functional>
#include <utility>

namespace vorn {

class StaticSlots {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

template <class T>
class StaticSlot {
public:
    StaticSlot() : StaticSlot(T{}) {}
    explicit StaticSlot(T initial) : m_Initial(initial), m_Value(std::move(initial)) {
        StaticSlots::Register([this] { m_Value = m_Initial; });
    }
    StaticSlot(const StaticSlot&) = delete;
    StaticSlot& operator=(const StaticSlot&) = delete;

    T& operator*() { return m_Value; }
    const T& operator*() const { return m_Value; }
    T* operator->() { return &m_Value; }
    const T* operator->() const { return &m_Value; }
    StaticSlot& operator=(T value) {
        m_Value = std::move(value);
        return *this;
    }
    T& Get() { return m_Value; }
    const T& Get() const { return m_Value; }

private:
    T m_Initial;
    T m_Value;
};

}  // namespace vorn
