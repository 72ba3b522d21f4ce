#pragma once
// The coin counter on a screen: the current profile's coins and the point collected money flies
// to where the scene's money provider names none.
#include "engine/ui/Text.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class CoinBank : public BaseWidget<CoinBank> {
    VORN_COMPONENT(CoinBank, BaseWidget<CoinBank>)
public:
    Ref<Object> collectPoint;
    Ref<Text> numberText;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

private:
    int m_Shown = -1;  // the number on the text, so it is written only when it changes
};

}  // namespace vorn::game
