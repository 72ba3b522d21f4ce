/*
 * Keeps the diamond text in step with the current profile by polling it in Update, and leaves the
 * store through the scene history or, without one, by loading kBackScene.
 */
#include "game/screens/store/StoreScreen.h"

#include <string>

#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/SceneUtil.h"

namespace vorn::game {

void StoreScreen::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("textDiamond", textDiamond);
}

void StoreScreen::Update() {
    Super::Update();
    const Player* player = PlayerManager::CurrentPlayer();
    // m_Shown starts at -1, so a first count of 0 is still written; after that the text is set
    // only when the count changes.
    if (!player || !textDiamond || player->diamondCount == m_Shown) return;
    m_Shown = player->diamondCount;
    textDiamond->SetText(std::to_string(m_Shown));
}

void StoreScreen::OnClick_Close() {
    Runtime& runtime = Runtime::Current();
    // A store opened on the main screen goes back to it as it was.
    if (!SceneUtil::HistoryList().empty()) {
        SceneUtil::Back();
        return;
    }
    if (!runtime.CanLoadScene(kBackScene)) {
        Log::Warn(std::string("store: no scene \"") + kBackScene + "\" to go back to");
        return;
    }
    runtime.LoadScene(kBackScene);
}

VORN_REGISTER_COMPONENT(StoreScreen, "Game::StoreScreen", [](TypeBuilder<StoreScreen>& t) {
    t.Method("OnClick_Close", &StoreScreen::OnClick_Close);
});

}  // namespace vorn::game
