/*
 * Click handlers that leave the moves to `SceneUtil`: the view buttons stack another scene on this
 * one, so going back from there returns here, while close takes this screen itself off the stack.
 */
#include "game/screens/almanac/AlmanacScreen.h"

#include "game/screens/SceneUtil.h"

namespace vorn::game {

void AlmanacScreen::OnClick_Close() {
    SceneUtil::Back();
}
void AlmanacScreen::OnClick_ViewPlants() {
    SceneUtil::OpenScene("Almanac_Plants");
}
void AlmanacScreen::OnClick_ViewZombies() {
    SceneUtil::OpenScene("Almanac_Zombies");
}

VORN_REGISTER_COMPONENT(AlmanacScreen, "Game::AlmanacScreen", [](TypeBuilder<AlmanacScreen>& t) {
    t.Method("OnClick_Close", &AlmanacScreen::OnClick_Close);
    t.Method("OnClick_ViewPlants", &AlmanacScreen::OnClick_ViewPlants);
    t.Method("OnClick_ViewZombies", &AlmanacScreen::OnClick_ViewZombies);
});

}  // namespace vorn::game
