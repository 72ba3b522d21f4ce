#include "game/screens/hud/HugeWaveToast.h"

#include "engine/anim/Animator.h"

namespace vorn::game {

void HugeWaveToast::Trigger_AfterShow() {
    // Even after a visit to the almanac told every animator to keep its state.
    if (Animator* animator = GetComponent<Animator>()) animator->keepStateOnDisable = false;
    Owner().SetActive(false);
}

VORN_REGISTER_COMPONENT(HugeWaveToast, "Game::HugeWaveToast", [](TypeBuilder<HugeWaveToast>& t) {
    t.Method("Trigger_AfterShow", &HugeWaveToast::Trigger_AfterShow);
});

}  // namespace vorn::game
