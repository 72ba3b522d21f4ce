/*
 * Handlers that UI controls call by their registered method names. PanelSwitch keeps no state of
 * its own: the animator's "Show" flag is read and flipped at each click.
 */
#include "game/demo/UiDemoControls.h"

#include <cmath>

namespace vorn::demo {

void PanelSwitch::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("animator", animator);
    v.Field("caption", caption);
    v.Field("showText", showText);
    v.Field("hideText", hideText);
}

void PanelSwitch::OnClick_Toggle() {
    Animator* a = animator.Get();
    if (!a) return;
    bool show = !a->GetBool("Show");
    a->SetBool("Show", show);
    // The caption names what the next click does, so a panel being shown gets hideText. A missing
    // caption does not stop the switch.
    if (Text* t = caption.Get()) t->SetText(show ? hideText : showText);
    Log::Event("ui.panel", show ? "show" : "hide");
}

void PercentLabel::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("label", label);
    v.Field("prefix", prefix);
}

void PercentLabel::OnSlide_Value(float value) {
    if (Text* t = label.Get())
        t->SetText(prefix + std::to_string(static_cast<int>(std::lround(value * 100))) + "%");
}

VORN_REGISTER_COMPONENT(PanelSwitch, "Demo::PanelSwitch", [](TypeBuilder<PanelSwitch>& t) {
    t.Method("OnClick_Toggle", &PanelSwitch::OnClick_Toggle);
});
VORN_REGISTER_COMPONENT(PercentLabel, "Demo::PercentLabel", [](TypeBuilder<PercentLabel>& t) {
    t.Method("OnSlide_Value", &PercentLabel::OnSlide_Value);
});

}  // namespace vorn::demo
