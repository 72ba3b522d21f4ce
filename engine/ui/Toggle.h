#pragma once
// An on/off switch: a click flips it; its check graphic shows while it is on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vorn {

class Toggle : public Selectable, public IPointerClickHandler {
    VORN_COMPONENT(Toggle, Selectable)
public:
    Ref<Object> graphic;  // shown while on
    UiEvent<bool> onValueChanged;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnPointerClick(PointerEventData& data) override;

    bool IsOn() const { return m_IsOn; }
    // Listeners hear only real changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

private:
    void ShowGraphic();
    bool m_IsOn = true;
};

}  // namespace vorn
