#pragma once
// The start toast: shown by the battle controller; its show animation ends with the event
// "Trigger_AfterShow", which hides it and calls onShow.
#include <functional>

#include "game/battle/BattleViews.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class StartToast : public BaseWidget<StartToast>, public GetSetView {
    VORN_COMPONENT(StartToast, BaseWidget<StartToast>)
public:
    std::function<void()> onShow;

    void OnCreated() override;
    // Shows the toast; onShown runs when its animation has been seen.
    void ShowGetSet(std::function<void()> onShown) override;

    void Trigger_AfterShow();
};

}  // namespace vorn::game
