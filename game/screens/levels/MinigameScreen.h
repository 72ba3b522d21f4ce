#pragma once
// The minigame grid: the first three cards are open and each completed minigame opens one more.
// A locked card says that one more completed minigame opens it.
#include "engine/ui/RectTransform.h"
#include "game/rules/BaseWidget.h"
#include "game/rules/profiles/Player.h"

namespace vorn::game {

class MinigameScreen : public BaseWidget<MinigameScreen> {
    VORN_COMPONENT(MinigameScreen, BaseWidget<MinigameScreen>)
public:
    Ref<RectTransform> levelCardContainer;  // child index = minigame id

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void ShowProgress(const Player& player);
    void OnClick_Close();
};

}  // namespace vorn::game
