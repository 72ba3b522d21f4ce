/*
 * Turns the current profile's progress into the state of each challenge card. Start walks the
 * containers, and the position of a container is the group number used to look up how many levels
 * were won. InitLevelGroup then sets hidden, completed and locked flags on the cards, which react
 * to clicks by themselves.
 */
#include "game/screens/levels/ChallengesScreen.h"

#include "engine/core/Core.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"
#include "game/screens/levels/CardsOf.h"
#include "game/screens/levels/LevelEntry.h"
#include "game/screens/levels/MinigameLevelCard.h"

namespace vorn::game {

void ChallengesScreen::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("levelContainers", levelContainers);
}

void ChallengesScreen::Start() {
    const Player* player = PlayerManager::CurrentPlayer();
    // Without a profile the cards keep the state they were loaded with.
    if (!player) return;
    for (size_t g = 0; g < levelContainers.size(); ++g)
        if (const RectTransform* container = levelContainers[g].Get())
            InitLevelGroup(*container, int(g), *player);
}

void ChallengesScreen::InitLevelGroup(const RectTransform& container, int group, const Player& player) {
    int won = player.GetChallengeLevel(group);
    bool adventureFinished = player.adventureLevel >= Player::kAdventureLevels;
    std::vector<MinigameLevelCard*> cards = CardsOf<MinigameLevelCard>(&container);
    for (size_t n = 0; n < cards.size(); ++n) {
        int i = int(n);
        MinigameLevelCard& card = *cards[n];
        // With won = 1, card 0 is completed, card 1 is open, card 2 shows locked, and cards from 3
        // on are hidden.
        card.SetHided(i > won + 1);
        card.SetCompleted(i < won);
        // Tested first, so a card held back by both rules names the adventure as its reason. Cards
        // that pass both tests get no SetLocked call and stay as they were, unlocked by default.
        if (i >= 3 && !adventureFinished) {
            card.SetLocked(true);
            card.lockText = GameText::Get(texts::kLevelsChallengeAdventure);
        } else if (i > won) {
            card.SetLocked(true);
            card.lockText = GameText::Get(texts::kLevelsChallengePrevious);
        }
    }
}

void ChallengesScreen::OnClick_Close() {
    LoadScreen("Main");
}

VORN_REGISTER_COMPONENT(ChallengesScreen, "Game::ChallengesScreen", [](TypeBuilder<ChallengesScreen>& t) {
    t.Method("OnClick_Close", &ChallengesScreen::OnClick_Close);
});

}  // namespace vorn::game
