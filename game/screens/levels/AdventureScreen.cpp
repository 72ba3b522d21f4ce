/*
 * Shows the current player's progress on a row of level cards. Awake links scrolling to the
 * foreground layer, and Start then passes the profile's level to ShowProgress, which sets each
 * card and scrolls the row. Cards are gathered afresh from levelLayer's children, so the order of
 * those children is the order of the levels.
 */
#include "game/screens/levels/AdventureScreen.h"

#include "engine/core/Core.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/levels/LevelEntry.h"

namespace vorn::game {

void AdventureScreen::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("scrollRect", scrollRect);
    v.Field("content", content);
    v.Field("levelLayer", levelLayer);
    v.Field("foregroundLayer", foregroundLayer);
}

void AdventureScreen::Awake() {
    if (scrollRect) scrollRect->onValueChanged += [this](Vec2 scroll) { OnScroll_MoveLayers(scroll); };
}

void AdventureScreen::Start() {
    const Player* player = PlayerManager::CurrentPlayer();
    // Without a profile the progress is 0, which opens the first card alone, provided it has a
    // level.
    ShowProgress(player ? player->adventureLevel : 0);
}

std::vector<AdventureLevelCard*> AdventureScreen::Cards() const {
    std::vector<AdventureLevelCard*> cards;
    if (!levelLayer) return cards;
    Transform& layer = levelLayer->Owner().GetTransform();
    // Children without a card component are skipped and take no index, so decorations do not shift
    // the levels.
    for (int i = 0; i < layer.ChildCount(); ++i)
        if (auto* card = layer.GetChild(i)->Owner().GetComponent<AdventureLevelCard>()) cards.push_back(card);
    return cards;
}

void AdventureScreen::ShowProgress(int adventureLevel) {
    std::vector<AdventureLevelCard*> cards = Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        // With adventureLevel 3, cards 0 to 2 are passed and unlocked, card 3 is unlocked but not
        // passed, and cards from 4 on are locked.
        cards[i]->SetUnlocked(adventureLevel >= int(i));
        cards[i]->SetPassed(int(i) < adventureLevel);
    }
    // Level 3 of 10 cards scrolls to 0.3, and progress beyond the last card is capped at 1. The
    // test for an empty row prevents a division by zero.
    if (scrollRect && !cards.empty())
        scrollRect->SetHorizontalNormalizedPosition(
            std::min(1.0f, float(adventureLevel) / float(cards.size())));
}

void AdventureScreen::OnScroll_MoveLayers(Vec2 scroll) {
    if (!foregroundLayer || !content) return;
    // The layer moves left by up to half the content's width: at width 2000 and scroll.x 0.5 it
    // stands at -500.
    foregroundLayer->SetAnchoredPosition({-0.5f * content->Size().x * scroll.x, 0});
}

void AdventureScreen::OnClick_Back() {
    LoadScreen("Main");
}

VORN_REGISTER_COMPONENT(AdventureScreen, "Game::AdventureScreen", [](TypeBuilder<AdventureScreen>& t) {
    t.Method("OnClick_Back", &AdventureScreen::OnClick_Back);
});

}  // namespace vorn::game
