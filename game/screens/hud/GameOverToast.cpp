/*
 * Carries a defeat from its first signal to the dialog. ShowDefeat clears the HUD and activates
 * the banner, whose OnEnable stops time; ShowGameOverDialog, registered by name, then swaps the
 * banner for the dialog.
 */
#include "game/screens/hud/GameOverToast.h"

#include "engine/audio/AudioSource.h"
#include "game/screens/hud/GameOverDialog.h"
#include "game/screens/hud/HUD.h"

namespace vorn::game {

void GameOverToast::ShowDefeat() {
    if (HUD* hud = HUD::Current()) {
        // Hiding comes first: were the blocking board a direct child of the HUD, HideAll would
        // switch it off again after the hold.
        hud->HideAll();
        hud->HoldBlockForResult();
    }
    Owner().SetActive(true);
}

void GameOverToast::OnCreated() {
    Super::OnCreated();
    SceneSingleton<DefeatView>::Register(*this);
}

void GameOverToast::Awake() {
    Super::Awake();
    for (AudioSource* source : Owner().GetComponentsInChildren<AudioSource>(true))
        source->SetPlaysWhilePaused(true);
}

void GameOverToast::OnEnable() {
    Time::SetTimeScale(0);
    // Repeats the hold for a banner activated by some way other than ShowDefeat.
    if (HUD* hud = HUD::Current()) hud->HoldBlockForResult();
    Log::Event("battle.lost");
}

void GameOverToast::ShowGameOverDialog() {
    GameOverDialog::Show();
    // The banner is wider than the dialog; left up, its ends would show around it.
    Owner().SetActive(false);
}

VORN_REGISTER_COMPONENT(GameOverToast, "Game::GameOverToast", [](TypeBuilder<GameOverToast>& t) {
    t.Method("ShowGameOverDialog", &GameOverToast::ShowGameOverDialog);
});

}  // namespace vorn::game
