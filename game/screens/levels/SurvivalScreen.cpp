/*
 * Hands each survival card the floor count the profile stored for its course, once at start. The
 * cards fill in name and picture themselves, so it does not matter whether their Start runs before
 * or after this one.
 */
#include "game/screens/levels/SurvivalScreen.h"

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/levels/LevelEntry.h"

namespace vorn::game {

void SurvivalScreen::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("levelCards", levelCards);
}

void SurvivalScreen::Start() {
    const Player* player = PlayerManager::CurrentPlayer();
    if (!player) return;
    for (const Ref<SurvivalLevelCard>& card : levelCards) {
        // A card without a course has id -1, which is no progress key, so it is skipped and keeps
        // its floor text.
        if (!card || !card->course.Get()) continue;
        card->SetCompletedLevelNumber(player->GetSurvivalLevel(card->id()));
        Log::Event("survival.card", "course=" + std::to_string(card->id()) +
                                        " floors=" + std::to_string(card->completedLevelNumber()));
    }
}

void SurvivalScreen::OnClick_Close() {
    LoadScreen("Main");
}

VORN_REGISTER_COMPONENT(SurvivalScreen, "Game::SurvivalScreen", [](TypeBuilder<SurvivalScreen>& t) {
    t.Method("OnClick_Close", &SurvivalScreen::OnClick_Close);
});

}  // namespace vorn::game
