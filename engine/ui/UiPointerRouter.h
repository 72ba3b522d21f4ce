#pragma once
// Turns one pointer per frame into UI events: press and release to the object under the
// pointer, a click when the release lands on what was pressed and no drag began, begin-drag /
// drag / end-drag once the pointer has moved past a small threshold, enter and exit as it
// moves, and keyboard focus to the pressed control. Events go to the first object, from the
// hit one up through its parents, that has a handler; every handler on that object gets it.
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace vorn {

class UiSystem;

class UiPointerRouter {
public:
    // Screen pixels at the 1080 design height; scaled with the real screen height.
    static constexpr float kDragThreshold = 10;

    void Process(UiSystem& ui, const PointerState& pointer, const TextInputState& text);
    bool OverUi() const { return m_OverUi; }
    const PointerEventData& Data() const { return m_Data; }
    Object* Selected() const { return m_Selected.Get(); }
    void Select(Object* object);

    // The object that handles events of kind Handler for a hit, or null.
    template <class Handler>
    static Object* FindHandler(Object* hit) {
        for (Object* o = hit; o; o = o->ParentObject())
            for (auto& c : o->Components())
                if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return o;
        return nullptr;
    }

private:
    template <class Handler, class Call>
    void Send(Object* target, Call call);

    PointerEventData m_Data;
    Ref<Object> m_ClickTarget;
    Ref<Object> m_Selected;
    bool m_OverUi = false;
    bool m_HaveLast = false;
    Vec2 m_Last;
};

}  // namespace vorn
