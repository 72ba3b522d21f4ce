/*
 * Switches the battle between speeds 1 and 2. The speed is read from BattleSpeed at each click, so
 * the button holds no copy that could disagree with it.
 */
#include "game/screens/hud/SpeedButton.h"

#include "engine/core/Log.h"
#include "game/screens/hud/BattleSpeed.h"

namespace vorn::game {

void SpeedButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("imageIco", imageIco);
    v.Field("sprite1x", sprite1x);
    v.Field("sprite2x", sprite2x);
    v.Field("audioSource", audioSource);
}

void SpeedButton::Start() {
    if (audioSource) audioSource->SetPlaysWhilePaused(true);
}

void SpeedButton::OnClick() {
    int next = BattleSpeed::SpeedScale() == 1 ? 2 : 1;
    // From speed 1, next is 2 and sprite2x appears; from any other speed, next is 1 and sprite1x
    // appears.
    if (imageIco) imageIco->sprite = next == 2 ? sprite2x : sprite1x;
    BattleSpeed::SetSpeedScale(next);
    Log::Event("hud.speed", std::to_string(next));
    if (audioSource) audioSource->Play();
}

VORN_REGISTER_COMPONENT(SpeedButton, "Game::SpeedButton",
                        [](TypeBuilder<SpeedButton>& t) { t.Method("OnClick", &SpeedButton::OnClick); });

}  // namespace vorn::game
