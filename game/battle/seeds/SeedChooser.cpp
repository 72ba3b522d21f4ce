#include "game/battle/seeds/SeedChooser.h"

#include "game/battle/GeneralGameController.h"

namespace vorn::game {

void SeedChooser::OnClick_StartBattle() {
    if (GeneralGameController* controller = GeneralGameController::Current()) controller->MoveGameraToLeft();
}

VORN_REGISTER_COMPONENT(SeedChooser, "Game::SeedChooser", [](TypeBuilder<SeedChooser>& t) {
    t.Method("OnClick_StartBattle", &SeedChooser::OnClick_StartBattle);
});

}  // namespace vorn::game
