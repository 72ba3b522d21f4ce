#pragma once
// The challenge groups: in each, the levels won in order are completed, the next is open, the
// one after it shows locked, and later ones are hidden; from the fourth card on a group also
// waits for the finished adventure.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/rules/BaseWidget.h"
#include "game/rules/profiles/Player.h"

namespace vorn::game {

class ChallengesScreen : public BaseWidget<ChallengesScreen> {
    VORN_COMPONENT(ChallengesScreen, BaseWidget<ChallengesScreen>)
public:
    std::vector<Ref<RectTransform>> levelContainers;  // index = group

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void InitLevelGroup(const RectTransform& container, int group, const Player& player);
    void OnClick_Close();
};

}  // namespace vorn::game
