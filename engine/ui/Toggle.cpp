/*
 * Stores a switch's state and keeps its graphic in step: a click or SetIsOn updates both and then
 * fires the event, while Awake applies the initial state silently.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"

namespace vorn {

void Toggle::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("isOn", m_IsOn);
    v.Field("graphic", graphic);
    v.Field("onValueChanged", onValueChanged);
}

void Toggle::Awake() {
    Super::Awake();
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::SetIsOn(bool on) {
    if (m_IsOn == on) return;
    // Stored before the event fires, so a listener that reads IsOn sees the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Object* g = graphic.Get()) g->SetActive(m_IsOn);
}

VORN_REGISTER_COMPONENT_PLAIN(Toggle, "UI::Toggle");

}  // namespace vorn
