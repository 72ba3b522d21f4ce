#pragma once
// The sun counter on the battle screen: the number it shows and the point collected sun flies
// to. A level shown without it has no sun.
#include "engine/ui/Text.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class SunBank : public BaseWidget<SunBank> {
    VORN_COMPONENT(SunBank, BaseWidget<SunBank>)
public:
    Ref<Object> collectPoint;
    Ref<Text> textValue;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

private:
    int m_Shown = -1;  // the number on the text, so it is written only when it changes
};

}  // namespace vorn::game
