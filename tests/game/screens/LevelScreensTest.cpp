/*
 * Checks the screens on which a player picks a level: adventure, minigames, challenges and
 * survival. The adventure and day course tests load a whole scene and follow a click through to
 * LevelInUse and the scene that opens, while the others build a few objects by hand and fill them
 * directly. Progress goes in through a profile or a direct call, and the result is read off the
 * cards and buttons as states, colours and texts. Order matters: progress is set before the screen
 * is filled, and a frame is stepped before a new scene or a rebuilt button list is read.
 */
#include "game/rules/levels/LevelInUse.h"
#include "game/screens/ScreenSceneFixture.h"
#include "game/screens/levels/AdventureScreen.h"
#include "game/screens/levels/ChallengesScreen.h"
#include "game/screens/levels/MinigameLevelCard.h"
#include "game/screens/levels/MinigameScreen.h"
#include "game/screens/levels/SurvivalLevelCard.h"
#include "game/screens/levels/SurvivalLevelChooseDialog.h"
#include "game/screens/levels/SurvivalScreen.h"

namespace vorn::game {
namespace {

class LevelScreensTest : public test::ScreenSceneTest {
protected:
    // A container of n cards, each with its lock, trophy, picture and border.
    RectTransform* CardRow(const std::string& name, int n) {
        Object* row = Object::Create(name);
        auto* rect = row->AddComponent<RectTransform>();
        for (int i = 0; i < n; ++i) {
            Object* card = Object::Create("Card" + std::to_string(i), &row->GetTransform());
            auto* c = card->AddComponent<MinigameLevelCard>();
            // Pairs a child name with the address of the card field that must point at its Image,
            // so the loop body can fill four fields with one line. The first entry spells out
            // std::pair to fix the type of the list; the rest may then be plain braces.
            for (auto [part, field] : {std::pair{"Trophy", &c->trophyImage},
                                       {"Lock", &c->lockImage},
                                       {"Thumbnail", &c->thumbnailImage},
                                       {"Border", &c->borderImage}})
                *field = Object::Create(part, &card->GetTransform())->AddComponent<Image>();
        }
        return rect;
    }
    // The tests index the result, so they rely on the cards coming back in the order CardRow
    // created them.
    static std::vector<MinigameLevelCard*> Cards(RectTransform* row) {
        std::vector<MinigameLevelCard*> cards;
        row->Owner().GetComponentsInChildren(cards, true);
        return cards;
    }
};

TEST_F(LevelScreensTest, TheAdventureRowOpensCardsOneAfterAnotherAndOnlyWhereALevelExists) {
    MakeProfile("小明", 0);
    Load("Adventure");
    std::vector<AdventureLevelCard*> cards = AdventureScreen::Current()->Cards();
    ASSERT_EQ(cards.size(), 50u);
    EXPECT_TRUE(cards[0]->unlocked());
    EXPECT_TRUE(cards[0]->buttonEnter->Interactable());
    EXPECT_FALSE(cards[0]->imageLock->Owner().ActiveSelf());
    for (size_t i = 1; i < cards.size(); ++i) EXPECT_FALSE(cards[i]->unlocked()) << i;
    // An award not yet earned is drawn as a black shape; the same images must turn white once the
    // levels are passed below.
    for (AdventureLevelCard* card : cards) EXPECT_EQ(card->imageAward->GetColor(), (Color{0, 0, 0, 1}));
    EXPECT_FALSE(cards[1]->buttonEnter->Interactable());
    EXPECT_EQ(cards[1]->imageBorder->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));

    // Fills the cards already held in the vector a second time, as for a finished adventure.
    // Passed and unlocked then part ways: all 50 cards count as passed, yet those without a level
    // stay locked.
    AdventureScreen::Current()->ShowProgress(50);
    int withLevel = 0;
    for (AdventureLevelCard* card : cards) {
        EXPECT_TRUE(card->passed());
        EXPECT_EQ(card->imageAward->GetColor(), Color::White());
        // A card whose level is not made yet stays locked and says it is coming.
        EXPECT_EQ(card->unlocked(), card->HasLevel());
        EXPECT_EQ(card->comingSoon->ActiveSelf(), !card->HasLevel());
        withLevel += card->HasLevel();
    }
    EXPECT_EQ(withLevel, 10) << "the ten day levels of the first act";
    for (size_t i = 0; i < 10; ++i) EXPECT_TRUE(cards[i]->HasLevel()) << i;
}

TEST_F(LevelScreensTest, TheFirstCardPutsItsLevelInUseAndLoadsItsBattle) {
    MakeProfile("小明", 0);
    Load("Adventure");
    AdventureScreen::Current()->Cards()[0]->OnClick_EnterLevel();
    AdventureScreen::Current()->Cards()[1]->OnClick_EnterLevel();  // locked: nothing
    // Both clicks come before this frame, so a locked card that acted after all would replace the
    // level or the scene checked below.
    Run().StepFrames(1);
    ASSERT_NE(LevelInUse::Get(), nullptr);
    EXPECT_EQ(LevelInUse::Get()->name, "前院 1-1");
    EXPECT_EQ(Run().ActiveScene()->Name(), "DayLawn1Row") << "the first level has one row of lawn";
}

TEST_F(LevelScreensTest, TwoCompletedMinigamesOpenCardsZeroToFour) {
    Player& player = MakeProfile("小明", 0);
    // The two wins leave a gap on purpose: cards 1, 2 and 4 must be open without being completed.
    // Two wins open five cards, and card 5 has a text asking for one more win, so the number of
    // wins counts here and not their positions.
    player.AddCompletedMinigame(0);
    player.AddCompletedMinigame(3);
    auto* screen = Object::Create("Minigames")->AddComponent<MinigameScreen>();
    screen->levelCardContainer = CardRow("Cards", 7);
    screen->ShowProgress(player);
    std::vector<MinigameLevelCard*> cards = Cards(screen->levelCardContainer.Get());
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->locked(), i >= 5);
        EXPECT_EQ(cards[i]->lockImage->Owner().ActiveSelf(), i >= 5);
        EXPECT_EQ(cards[i]->completed(), i == 0 || i == 3);
    }
    EXPECT_EQ(cards[5]->thumbnailImage->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    cards[5]->OnClick_EnterLevel();
    EXPECT_EQ(MessageShown(), "") << "no message dialog in this fixture, and no crash";
    EXPECT_EQ(cards[5]->lockText, "再完成一个小游戏解锁");
}

TEST_F(LevelScreensTest, AChallengeGroupWithOneWinOpensTheNextAndHidesTheRest) {
    Player& player = MakeProfile("小明", 12);
    // One win in group 1 while the adventure stands at 12 of its levels, so the group meets both
    // kinds of lock: card 2 waits for the level before it, and cards 3 and 4 wait for the end of
    // the adventure.
    player.SetChallengeLevel(1, 1);
    auto* screen = Object::Create("Challenges")->AddComponent<ChallengesScreen>();
    RectTransform* group = CardRow("Group1", 5);
    screen->InitLevelGroup(*group, 1, player);
    std::vector<MinigameLevelCard*> cards = Cards(group);
    struct Want {
        bool completed, locked, hided;
        const char* lockText;
    };
    const Want want[] = {{true, false, false, ""},
                         {false, false, false, ""},
                         {false, true, false, "完成上一关解锁"},
                         {false, true, true, "通关冒险模式解锁"},
                         {false, true, true, "通关冒险模式解锁"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->completed(), want[i].completed);
        EXPECT_EQ(cards[i]->locked(), want[i].locked);
        EXPECT_EQ(cards[i]->hided(), want[i].hided);
        // Being locked does not take the border away: card 2 keeps it, and the hidden cards 3 and
        // 4 lose it.
        EXPECT_EQ(cards[i]->borderImage->Owner().ActiveSelf(), !want[i].hided);
        EXPECT_EQ(cards[i]->lockText, want[i].lockText);
    }
}

TEST_F(LevelScreensTest, TheFloorChooserOffersTheReachedFloorsTheNextAndNineteenMore) {
    Object* dialogObject = Object::Create("Chooser");
    // The chooser starts switched off, and the card is never handed a pointer to it; the card's
    // click has to find and fill it.
    dialogObject->SetActive(false);
    auto* dialog = dialogObject->AddComponent<SurvivalLevelChooseDialog>();
    dialog->levelChooseButton.SetPath("templates/ui/LevelChooseButton.json");
    dialog->levelButtonContainer =
        Object::Create("Floors", &dialogObject->GetTransform())->AddComponent<RectTransform>();
    dialog->textZombieLevel =
        Object::Create("ZombieLevel", &dialogObject->GetTransform())->AddComponent<Text>();
    auto* card = Object::Create("Tower")->AddComponent<SurvivalLevelCard>();
    card->course.SetPath("levels/day/Survival.json");

    // The button count is the floors reached, plus the next one, plus 19 more: 0 + 1 + 19 = 20 and
    // 7 + 1 + 19 = 27. Indexes start at 0 and floors at 1, so with 7 reached, index 7 is floor 8,
    // the last open one and the one selected at first.
    for (auto [reached, buttons] : {std::pair{0, 20}, {7, 27}}) {
        SCOPED_TRACE(reached);
        card->SetCompletedLevelNumber(reached);
        card->OnClick();
        Run().StepFrames(1);  // the buttons of the last showing go
        const auto& shown = dialog->Buttons();
        ASSERT_EQ(int(shown.size()), buttons);
        for (int i = 0; i < buttons; ++i) {
            EXPECT_EQ(shown[i]->level(), i + 1);
            EXPECT_EQ(shown[i]->locked(), i > reached) << i;
            EXPECT_EQ(shown[i]->selected(), i == reached) << i;
        }
        EXPECT_EQ(dialog->SelectedLevel(), reached + 1);
        EXPECT_EQ(dialog->textZombieLevel->GetText(), "僵尸等级：" + std::to_string(reached + 1));
        EXPECT_EQ(dialog->levelButtonContainer->Owner().GetTransform().ChildCount(), buttons);
    }
    // Follows the pass with 7 floors reached. Index 3 is floor 4, which is open, so the selection
    // moves there from floor 8; index 20 is floor 21, which is locked, so its press must leave
    // floor 4 selected.
    dialog->Buttons()[3]->button->Press();
    EXPECT_EQ(dialog->SelectedLevel(), 4);
    EXPECT_TRUE(dialog->Buttons()[3]->selected());
    EXPECT_FALSE(dialog->Buttons()[7]->selected());
    dialog->Buttons()[20]->button->Press();  // locked
    EXPECT_EQ(dialog->SelectedLevel(), 4);
    // This card has no label, so the calls to SetCompletedLevelNumber above also show that it
    // works without one.
    EXPECT_EQ(card->textLevel.Get(), nullptr);
}

TEST_F(LevelScreensTest, TheDayCourseShowsItsFloorAndEntersTheNextOnItsLawn) {
    MakeProfile("小明", Player::kAdventureLevels).SetSurvivalLevel(0, 1);
    Load("Survival");
    std::vector<Ref<SurvivalLevelCard>> cards = SurvivalScreen::Current()->levelCards;
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->textName->GetText(), "晴昼长阶");
    EXPECT_EQ(cards[0]->textLevel->GetText(), "1层");
    EXPECT_EQ(cards[0]->imageCard->sprite.Path(), "pictures/survival/day_course_card.svg");
    // The night and pool courses are still to come.
    cards[1]->OnClick();
    EXPECT_EQ(MessageShown(), "提示|敬请期待");
    EXPECT_FALSE(SurvivalLevelChooseDialog::IsEnabled());
    CloseMessage();

    cards[0]->OnClick();
    Run().StepFrames(1);
    SurvivalLevelChooseDialog* dialog = SurvivalLevelChooseDialog::Current();
    ASSERT_TRUE(dialog && SurvivalLevelChooseDialog::IsEnabled());
    EXPECT_EQ(dialog->textTitle->GetText(), "晴昼长阶");
    // One floor is done, so there are 1 + 1 + 19 buttons, with floor 2 at index 1 as the last open
    // one.
    ASSERT_EQ(dialog->Buttons().size(), 21u);
    EXPECT_FALSE(dialog->Buttons()[1]->locked());
    EXPECT_TRUE(dialog->Buttons()[2]->locked());
    // No floor button is pressed first: the dialog enters the floor it selected on opening, which
    // is why sceneLevel must be 2.
    dialog->OnClick_EnterLevel();
    Run().StepFrames(1);
    const LevelAsset* level = LevelInUse::Get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->type, LevelType::kSurvival);
    EXPECT_EQ(level->sceneLevel, 2);
    EXPECT_EQ(Run().ActiveScene()->Name(), "DayLawn");
}

}  // namespace
}  // namespace vorn::game
