/*
 * Marks the minigame cards as completed and locked from the profile, once when the screen starts.
 * A card's position among the cards found in the container is its minigame id.
 */
#include "game/screens/levels/MinigameScreen.h"

#include "engine/core/Core.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"
#include "game/screens/levels/CardsOf.h"
#include "game/screens/levels/LevelEntry.h"
#include "game/screens/levels/MinigameLevelCard.h"

namespace vorn::game {

void MinigameScreen::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("levelCardContainer", levelCardContainer);
}

void MinigameScreen::Start() {
    if (const Player* player = PlayerManager::CurrentPlayer()) ShowProgress(*player);
}

void MinigameScreen::ShowProgress(const Player& player) {
    std::vector<MinigameLevelCard*> cards = CardsOf<MinigameLevelCard>(levelCardContainer.Get());
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetCompleted(player.MinigameCompleted(int(i)));
        // Counts how many minigames are completed, not which ones. With 0 completed, cards 0 to 2
        // are open and card 3 is locked; with 4 completed, cards up to 6 are open.
        bool locked = player.completedMinigameCount() + 2 < int(i);
        cards[i]->SetLocked(locked);
        // The card reads this text only while locked, so open cards need none.
        if (locked) cards[i]->lockText = GameText::Get(texts::kLevelsMinigameLocked);
    }
}

void MinigameScreen::OnClick_Close() {
    LoadScreen("Main");
}

VORN_REGISTER_COMPONENT(MinigameScreen, "Game::MinigameScreen", [](TypeBuilder<MinigameScreen>& t) {
    t.Method("OnClick_Close", &MinigameScreen::OnClick_Close);
});

}  // namespace vorn::game
