#include "game/screens/hud/StartToast.h"

namespace vorn::game {

void StartToast::Trigger_AfterShow() {
    Owner().SetActive(false);
    // A copy: the callback may set another one.
    if (std::function<void()> callback = onShow) callback();
}

VORN_REGISTER_COMPONENT(StartToast, "StartToast", [](TypeBuilder<StartToast>& t) {
    t.Method("Trigger_AfterShow", &StartToast::Trigger_AfterShow);
});

}  // namespace vorn::game
