#include "engine/ui/Button.h"

#include "engine/core/Object.h"

namespace vorn {

void Button::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("onClickCalls", onClickCalls);
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    Ref<Button> self(this);
    InvokeAll(onClickCalls, {}, Owner());
    if (self) onClick.Invoke();
}

VORN_REGISTER_COMPONENT(Button, "UI::Button",
                        [](TypeBuilder<Button>& t) { t.Method("Press", &Button::Press); });

}  // namespace vorn
