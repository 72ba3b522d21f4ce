#pragma once
// Small behaviours the demo's UI wires to its controls in content.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace vorn::demo {

// A button's named method flips the animator flag "Show" and swaps the button's caption between
// the two texts its content gives.
class PanelSwitch : public Component {
    VORN_COMPONENT(PanelSwitch, Component)
public:
    Ref<Animator> animator;
    Ref<Text> caption;
    std::string showText;
    std::string hideText;

    void VisitFields(FieldVisitor& v) override;
    void OnClick_Toggle();
};

// Shows a slider's value as a whole percentage after a prefix.
class PercentLabel : public Component {
    VORN_COMPONENT(PercentLabel, Component)
public:
    Ref<Text> label;
    std::string prefix;

    void VisitFields(FieldVisitor& v) override;
    void OnSlide_Value(float value);
};

}  // namespace vorn::demo
