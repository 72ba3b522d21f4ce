#pragma once
// The survival courses, each showing the highest floor the profile reached in it.
#include <vector>

#include "game/rules/BaseWidget.h"
#include "game/screens/levels/SurvivalLevelCard.h"

namespace vorn::game {

class SurvivalScreen : public BaseWidget<SurvivalScreen> {
    VORN_COMPONENT(SurvivalScreen, BaseWidget<SurvivalScreen>)
public:
    std::vector<Ref<SurvivalLevelCard>> levelCards;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void OnClick_Close();
};

}  // namespace vorn::game
