/*
 * Turns each frame's pointer state into handler calls on UI objects. Process finds the object
 * under the pointer, then handles enter and exit, press, drag, release and finally text input, in
 * that order. What a press found is kept in m_Data and m_ClickTarget until the release, which
 * decides between a click and the end of a drag. Targets are held as Ref, since a handler may
 * destroy them between steps or frames.
 */
#include "engine/ui/UiPointerRouter.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace vorn {

template <class Handler, class Call>
void UiPointerRouter::Send(Object* target, Call call) {
    if (!target) return;
    // By index and through a guard: handlers may add components or destroy the target.
    Ref<Object> guard(target);
    // The size is read again on each pass, so components added by a handler are reached too, and
    // the guard ends the loop once the target is gone.
    for (size_t i = 0; guard && i < target->Components().size(); ++i) {
        Component* c = target->Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(c);
        if (handler && c->IsActiveAndEnabled()) call(*handler);
    }
}

void UiPointerRouter::Select(Object* object) {
    Object* old = m_Selected.Get();
    if (old == object) return;
    // Set before the handlers run, so a handler that calls Select again compares against the new
    // selection.
    m_Selected = object;
    Send<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void UiPointerRouter::Process(UiSystem& ui, const PointerState& pointer, const TextInputState& text) {
    const UiView& view = ui.View();
    // The first call has no earlier position, so its delta is zero rather than a jump from the
    // origin.
    m_Data.delta = m_HaveLast ? pointer.position - m_Last : Vec2{};
    m_Last = pointer.position;
    m_HaveLast = true;
    m_Data.position = pointer.position;
    m_Data.worldPosition = view.ScreenToWorld(pointer.position);
    m_Data.used = false;

    Graphic* graphic = ui.Raycast(pointer.position);
    Object* hit = graphic ? &graphic->Owner() : nullptr;
    m_OverUi = hit != nullptr;

    if (m_Data.pointerEnter.Get() != hit) {
        Object* old = m_Data.pointerEnter.Get();
        m_Data.pointerEnter = hit;
        Send<IPointerExitHandler>(FindHandler<IPointerExitHandler>(old),
                                  [&](IPointerExitHandler& h) { h.OnPointerExit(m_Data); });
        Send<IPointerEnterHandler>(FindHandler<IPointerEnterHandler>(hit),
                                   [&](IPointerEnterHandler& h) { h.OnPointerEnter(m_Data); });
    }

    if (pointer.pressed) {
        m_Data.pressPosition = pointer.position;
        m_Data.pressWorldPosition = m_Data.worldPosition;
        m_Data.dragging = false;
        Object* down = FindHandler<IPointerDownHandler>(hit);
        Object* click = FindHandler<IPointerClickHandler>(hit);
        m_ClickTarget = click;
        // An object that only takes clicks still counts as pressed.
        m_Data.pointerPress = down ? down : click;
        m_Data.pointerDrag = FindHandler<IDragHandler>(hit);
        if (!m_Data.pointerDrag) m_Data.pointerDrag = FindHandler<IBeginDragHandler>(hit);
        // A press where no select handler is found passes null and clears the selection.
        Select(FindHandler<ISelectHandler>(hit));
        Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(m_Data); });
    }

    // The release frame is included, so movement that arrives together with the release can still
    // start a drag and prevent a click.
    if ((pointer.held || pointer.pressed || pointer.released) && m_Data.pointerDrag) {
        // Scaled with the screen height, so a drag needs the same share of the screen at any
        // resolution: twice the default height doubles the distance in pixels.
        float threshold = kDragThreshold * view.screenSize.y / UiView::kDefaultScreenHeight;
        if (!m_Data.dragging && Vec2::Distance(pointer.position, m_Data.pressPosition) >= threshold) {
            m_Data.dragging = true;
            Send<IBeginDragHandler>(m_Data.pointerDrag.Get(),
                                    [&](IBeginDragHandler& h) { h.OnBeginDrag(m_Data); });
        }
        if (m_Data.dragging && !(m_Data.delta == Vec2{}))
            Send<IDragHandler>(m_Data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(m_Data); });
    }

    if (pointer.released) {
        Send<IPointerUpHandler>(FindHandler<IPointerUpHandler>(m_Data.pointerPress.Get()),
                                [&](IPointerUpHandler& h) { h.OnPointerUp(m_Data); });
        Object* click = m_ClickTarget.Get();
        // A click needs the release to find the same click handler object as the press, with no
        // drag begun in between.
        if (click && !m_Data.dragging && FindHandler<IPointerClickHandler>(hit) == click)
            Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(m_Data); });
        if (m_Data.dragging)
            Send<IEndDragHandler>(m_Data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(m_Data); });
        // Cleared only after the up, click and end-drag handlers, which are passed m_Data and can
        // still read the press from it.
        m_Data.dragging = false;
        m_Data.pointerPress = nullptr;
        m_Data.pointerDrag = nullptr;
        m_ClickTarget = nullptr;
    }

    // Runs last, so when a press moves the selection, this frame's text goes to the newly selected
    // object.
    if (Object* selected = m_Selected.Get()) {
        if (!selected->ActiveInHierarchy())
            Select(nullptr);
        else
            Send<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnTextInput(text); });
    }
}

}  // namespace vorn
