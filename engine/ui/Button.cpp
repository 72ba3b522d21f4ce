/*
 * Runs onClick's listeners on a pointer click or a direct Press, both passing the same
 * interactable check, and registers Press so it can be called by name.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"

namespace vorn {

void Button::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("onClick", onClick);
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

VORN_REGISTER_COMPONENT(Button, "UI::Button",
                        [](TypeBuilder<Button>& t) { t.Method("Press", &Button::Press); });

}  // namespace vorn
