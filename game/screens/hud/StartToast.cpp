/*
 * Stores a callback, shows the toast, and runs the callback when the animation's event reaches
 * Trigger_AfterShow.
 */
#include "game/screens/hud/StartToast.h"

namespace vorn::game {

void StartToast::OnCreated() {
    Super::OnCreated();
    SceneSingleton<GetSetView>::Register(*this);
}

void StartToast::ShowGetSet(std::function<void()> onShown) {
    onShow = std::move(onShown);
    Owner().SetActive(true);
}

void StartToast::Trigger_AfterShow() {
    // Hidden before the callback runs, so a callback that shows the toast again is not undone.
    Owner().SetActive(false);
    // A copy: the callback may set another one.
    if (std::function<void()> callback = onShow) callback();
}

VORN_REGISTER_COMPONENT(StartToast, "Game::StartToast", [](TypeBuilder<StartToast>& t) {
    t.Method("Trigger_AfterShow", &StartToast::Trigger_AfterShow);
});

}  // namespace vorn::game
