// The seed chooser: the start button's rule, locked and unbought packets, the question chain
// and the page tabs.
#include "engine/ui/Image.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/battle/QuestionView.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"

namespace vorn::test {
namespace {

using game::BattleState;
using game::SeedPacket;

// Answers the chooser's questions as the test says.
class ScriptedQuestions : public Component, public game::QuestionView {
    VORN_COMPONENT(ScriptedQuestions, Component)
public:
    // Registers as the scene's question view, which is how the chooser reaches it: Build hands the
    // chooser no pointer to it.
    void OnCreated() override { game::SceneSingleton<game::QuestionView>::Register(*this); }
    // The question is only noted and its callback kept, so the test decides when and how it is
    // answered. Title and text are joined by a bar to be compared as one string.
    void Ask(const std::string& title, const std::string& question, std::function<void()> onYes) override {
        asked.push_back(title + "|" + question);
        pending = std::move(onYes);
    }
    // The callback is moved out and pending cleared before the call, because a yes may ask the
    // next question at once and store a new callback. Clearing afterwards would throw that one
    // away.
    void Yes() {
        auto call = std::move(pending);
        pending = nullptr;
        if (call) call();
    }
    // A no calls nothing, so the chain ends there and no later question is asked.
    void No() { pending = nullptr; }

    std::vector<std::string> asked;
    std::function<void()> pending;
};
VORN_REGISTER_COMPONENT_PLAIN(ScriptedQuestions, "Test::ScriptedQuestions");

// Builds a chooser with a start button and scripted questions and stops in the choosing phase.
// Anything a test wants in the scene must be put in prepare, or in the level and player, before
// Build is called.
class SeedChooserTest : public BattleSceneTest {
protected:
    void Build(int packetCount, const std::vector<std::string>& plants = {}) {
        addToScene = [this, plants] {
            startButton = Object::Create("StartButton")->AddComponent<Button>();
            questions = Object::Create("Questions")->AddComponent<ScriptedQuestions>();
            chooser->startButton = startButton;
            // Stops at the shorter list, so a test may name fewer plants than it has packets, or
            // none.
            for (size_t i = 0; i < plants.size() && i < packets.size(); ++i)
                packets[i]->plant.SetPath("templates/plants/" + plants[i] + ".json");
            // Runs after the button, questions and plants are in place, so a test can add to them
            // or change them.
            if (prepare) prepare();
        };
        BuildScene(packetCount);
        ASSERT_TRUE(RunUntil([&] { return controller->State() == BattleState::Choosing; }));
    }
    void Move(SeedPacket* packet) {
        packet->OnClick();
        ASSERT_TRUE(RunUntil([&] { return !bank->Flying(); }, 120));
    }
    // A frame is run first so that the button shows the bank as it is now.
    bool StartShown() {
        runtime->StepFrames(1);
        return startButton->Interactable();
    }

    std::function<void()> prepare;
    Button* startButton = nullptr;
    ScriptedQuestions* questions = nullptr;
};

TEST_F(SeedChooserTest, StartNeedsAFullBankOrEveryPacketOnOffer) {
    // With the questions off, an accepted start goes straight to Closing, so the state shows
    // whether the press was taken.
    level->disablePacketSelectWarn = true;
    Build(4);
    EXPECT_TRUE(!StartShown()) << "nothing chosen from four";
    Move(packets[0]);
    Move(packets[1]);
    EXPECT_FALSE(StartShown());
    packets[3]->SetDisabled(true);
    EXPECT_FALSE(StartShown()) << "the third is still on offer";
    // Calls the chooser directly, past the greyed button, so the chooser has to apply the rule
    // itself.
    chooser->OnClick_StartBattle();
    EXPECT_EQ(controller->State(), BattleState::Choosing) << "a press that the button would refuse";
    // Of four packets, two are in the bank, one is disabled and now one is hidden. Nothing is left
    // to choose, so two are enough.
    packets[2]->Owner().SetActive(false);
    EXPECT_TRUE(StartShown()) << "two of two offered, one disabled and one hidden";
    chooser->OnClick_StartBattle();
    EXPECT_EQ(controller->State(), BattleState::Closing);
}

TEST_F(SeedChooserTest, EightPacketsStartWhateverElseIsOffered) {
    level->disablePacketSelectWarn = true;
    Build(10);
    for (int i = 0; i < 7; ++i) Move(packets[static_cast<size_t>(i)]);
    EXPECT_FALSE(StartShown());
    // The eighth fills the bank, and the two packets still on offer no longer matter.
    Move(packets[7]);
    EXPECT_TRUE(StartShown());
}

TEST_F(SeedChooserTest, LockedAndUnboughtPacketsAreHiddenAndDisabledOnesStay) {
    auto player = std::make_shared<game::Player>();
    player->adventureLevel = 3;
    player->AddPurchasedItem("bought");
    // The player is set before Build, so the level and the purchases are known when the packets
    // come up.
    game::PlayerManager::SetCurrentPlayer(player);
    prepare = [this] {
        packets[0]->unlockLevel = 3;
        packets[1]->unlockLevel = 4;
        packets[2]->itemName = "bought";
        packets[3]->itemName = "unbought";
    };
    Build(5, {"Cheap", "Slow", "Upgrade", "Upgrade2", "Floater"});
    // Level 3 is enough for an unlock level of 3 but not for 4, and only the bought item shows.
    // The fifth packet has no condition set here.
    const bool shown[] = {true, false, true, false, true};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(packets[i]->Owner().ActiveSelf(), shown[i]) << i;
}

TEST_F(SeedChooserTest, EachQuestionIsAskedInTurnAndANoKeepsThePlayerChoosing) {
    // None of the three makes sun, so that question comes first. Cheap is the base of Upgrade,
    // while the base of Upgrade2 is not in the bank, which leaves one more question.
    Build(3, {"Upgrade", "Upgrade2", "Cheap"});
    Move(packets[0]);
    Move(packets[1]);
    Move(packets[2]);
    chooser->OnClick_StartBattle();
    ASSERT_EQ(questions->asked.size(), 1u);
    const std::string title = game::GameText::Get(game::texts::kSeedsEnsureTitle) + "|";
    EXPECT_EQ(questions->asked[0], title + game::GameText::Get(game::texts::kSeedsNoSunProducer));
    questions->No();
    EXPECT_EQ(controller->State(), BattleState::Choosing);
    EXPECT_EQ(bank->packetCount(), 3) << "the bank is unchanged";

    chooser->OnClick_StartBattle();  // asked again from the start
    // The first yes leads to the question about the base and the second starts the battle. With
    // the one refused earlier that makes three questions in all.
    questions->Yes();
    questions->Yes();
    ASSERT_EQ(questions->asked.size(), 3u);
    EXPECT_EQ(questions->asked[1], questions->asked[0]);
    // The missing base is the first argument and the upgrade that needs it the second.
    EXPECT_EQ(questions->asked[2],
              title + game::GameText::Format(game::texts::kSeedsNoBasePlant, "慢苗", "大苗"))
        << "the first upgrade has its base";
    EXPECT_EQ(controller->State(), BattleState::Closing);
}

TEST_F(SeedChooserTest, TheLevelCanTurnTheQuestionsOff) {
    level->disablePacketSelectWarn = true;
    // An upgrade alone in the bank has neither a sun producer nor its base beside it, so it would
    // raise questions if the level allowed them.
    Build(1, {"Upgrade"});
    Move(packets[0]);
    chooser->OnClick_StartBattle();
    EXPECT_TRUE(questions->asked.empty());
    EXPECT_EQ(controller->State(), BattleState::Closing);
}

TEST_F(SeedChooserTest, TabsShowOnePageAndReportOnlyAChange) {
    std::vector<RectTransform*> pages;
    std::vector<Button*> tabs;
    prepare = [&] {
        Object* row = Object::Create("Tabs");
        chooser->groupSelectorPC = row->AddComponent<game::RadioGroup>();
        chooser->groupSelectorPC->imageSelectedColor = Color{1, 0, 0, 1};
        for (int i = 0; i < 3; ++i) {
            Object* tab = Object::Create("Tab" + std::to_string(i), &row->GetTransform());
            tab->AddComponent<Image>();
            tabs.push_back(tab->AddComponent<Button>());
            pages.push_back(Object::Create("Page" + std::to_string(i), &chooser->GetTransform())
                                ->AddComponent<RectTransform>());
            // Pages are added in the order of the tabs, since the tab's index picks the page.
            chooser->packetGroups.emplace_back(pages.back());
        }
    };
    Build(1);
    tabs[2]->Press();
    EXPECT_FALSE(pages[0]->Owner().ActiveSelf());
    EXPECT_TRUE(pages[2]->Owner().ActiveSelf());
    EXPECT_EQ(chooser->groupSelectorPC->selectedIndex(), 2);
    EXPECT_EQ(tabs[2]->GetComponent<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(tabs[0]->GetComponent<Image>()->color, Color::White());
    // Hiding the page by hand makes a second report visible: if pressing the selected tab again
    // counted as a change, the page would be shown once more.
    pages[2]->Owner().SetActive(false);
    tabs[2]->Press();
    EXPECT_FALSE(pages[2]->Owner().ActiveSelf()) << "the selected tab again reports nothing";
    tabs[0]->Press();
    EXPECT_TRUE(pages[0]->Owner().ActiveSelf());
}

}  // namespace
}  // namespace vorn::test
