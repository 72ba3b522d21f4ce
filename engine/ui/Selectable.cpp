/*
 * Tracks whether the control is interactable, pressed and hovered, and derives the target
 * graphic's tint from these flags. The pointer handlers and setters change a flag and then call
 * RefreshTint, which picks one colour by priority.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace vorn {

void Selectable::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("interactable", m_Interactable);
    v.Field("targetGraphic", targetGraphic);
    v.Field("normalColor", normalColor);
    v.Field("highlightedColor", highlightedColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    // Forgets the pointer, so a control that is enabled again starts from its resting look.
    m_Pressed = m_Hovered = false;
    RefreshTint();
}

void Selectable::SetInteractable(bool value) {
    if (m_Interactable == value) return;
    m_Interactable = value;
    // Hover is kept, so a control switched back on under the pointer shows its highlight at once.
    if (!value) m_Pressed = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && IsActiveAndEnabled();
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // Disabled wins over pressed, and pressed over hovered. Only the flag is tested, so a
    // switched-off component does not take the disabled colour.
    if (!m_Interactable)
        g->SetStateTint(disabledColor);
    else if (m_Pressed)
        g->SetStateTint(pressedColor);
    else if (m_Hovered)
        g->SetStateTint(highlightedColor);
    else
        g->SetStateTint(normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_Pressed = true;
    RefreshTint();
}

// Not gated like the press, so a press can end whatever the control's state.
void Selectable::OnPointerUp(PointerEventData&) {
    m_Pressed = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_Hovered = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_Hovered = false;
    RefreshTint();
}

VORN_REGISTER_COMPONENT_PLAIN(Selectable, "UI::Selectable");

}  // namespace vorn
