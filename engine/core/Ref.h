#pragma once
// Weak references to objects and components. A Ref reads as null once its target is destroyed;
// the small anchor block outlives the target for as long as any Ref still points at it, so a
// stale Ref never touches freed memory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace vorn {

struct LifeAnchor {
    uint32_t refs = 1;  // the target's own count plus one per Ref
    bool alive = true;
};

class Referable {
public:
    Referable() : m_Anchor(new LifeAnchor) {}
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() {
        m_Anchor->alive = false;
        if (--m_Anchor->refs == 0) delete m_Anchor;
    }
    LifeAnchor* Anchor() const { return m_Anchor; }

private:
    LifeAnchor* m_Anchor;
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Referable* target) { Assign(target); }
    RefBase(const RefBase& o) : m_Target(o.m_Target), m_Anchor(o.m_Anchor) {
        if (m_Anchor) ++m_Anchor->refs;
    }
    RefBase(RefBase&& o) noexcept : m_Target(o.m_Target), m_Anchor(o.m_Anchor) {
        o.m_Target = nullptr;
        o.m_Anchor = nullptr;
    }
    RefBase& operator=(const RefBase& o) {
        if (this != &o) {
            if (o.m_Anchor) ++o.m_Anchor->refs;
            Release();
            m_Target = o.m_Target;
            m_Anchor = o.m_Anchor;
        }
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept {
        if (this != &o) {
            Release();
            m_Target = o.m_Target;
            m_Anchor = o.m_Anchor;
            o.m_Target = nullptr;
            o.m_Anchor = nullptr;
        }
        return *this;
    }
    ~RefBase() { Release(); }

    Referable* GetReferable() const { return (m_Anchor && m_Anchor->alive) ? m_Target : nullptr; }
    void SetReferable(Referable* target) {
        Release();
        Assign(target);
    }
    bool IsAlive() const { return GetReferable() != nullptr; }
    // True when the Ref was given a target that has since been destroyed.
    bool IsStale() const { return m_Anchor && !m_Anchor->alive; }

private:
    void Assign(Referable* target) {
        m_Target = target;
        m_Anchor = target ? target->Anchor() : nullptr;
        if (m_Anchor) ++m_Anchor->refs;
    }
    void Release() {
        if (m_Anchor && --m_Anchor->refs == 0) delete m_Anchor;
        m_Anchor = nullptr;
        m_Target = nullptr;
    }
    Referable* m_Target = nullptr;
    LifeAnchor* m_Anchor = nullptr;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : RefBase(static_cast<const RefBase&>(o)) {}

    T* Get() const {
        static_assert(std::is_base_of_v<Referable, T>, "Ref targets objects and components");
        return static_cast<T*>(GetReferable());
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
};

}  // namespace vorn
