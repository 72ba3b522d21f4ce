#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/plants/PlantWatcher.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/rules/MessageView.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {
namespace {

using test::BattleSceneTest;

class BattleCourseTest : public BattleSceneTest {};

// The message line, as the subtitle would receive it.
class IntroRecorder : public Component, public MessageView {
    VORN_COMPONENT(IntroRecorder, Component)
public:
    std::vector<std::pair<std::string, bool>> shown;  // message, once only
    void OnCreated() override { SceneSingleton<MessageView>::Register(*this); }
    void ShowMessage(const std::string& message, bool showOnce, float) override {
        shown.emplace_back(message, showOnce);
    }
};

TEST_F(BattleCourseTest, WithoutSeedBankTheStartToastComesAfterPreviewPanAndTimersAlone) {
    level->showSeedBank = false;
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }, 60 * 10));
    // 1 s before the pan, 1 s of pan (8 units at 8 per second), 2 s of choosing, 1.25 s of pan
    // back; each step may land a frame or two late, as the pan and the timers are per frame.
    const double frames = 2.5 / 60;
    EXPECT_NEAR(TimeOf("battle.pan_right"), 1, frames);
    EXPECT_NEAR(TimeOf("battle.choose"), 2, frames);
    EXPECT_NEAR(TimeOf("battle.pan_left"), 4, frames);
    EXPECT_NEAR(TimeOf("battle.get_set"), 5.25, frames);
    EXPECT_EQ(controller->State(), BattleState::GetSet);
    EXPECT_TRUE(controller->previewingZombies().empty() || !controller->previewingZombies()[0]);
    EXPECT_FLOAT_EQ(moveCamera->GetTransform().Position().x, 0) << "back at the battle position";
    EXPECT_FALSE(GeneralGameController::IsBattling());

    startToast->Trigger_AfterShow();  // the end of the toast's animation
    EXPECT_FALSE(StartToast::IsEnabled());
    EXPECT_TRUE(GeneralGameController::IsBattling());
    EXPECT_FLOAT_EQ(spawner->timeAfterBattle(), -20);
    Seconds(1);
    EXPECT_NEAR(spawner->timeAfterBattle(), -19, 1e-3) << "the spawner clock runs during the battle";
}

TEST_F(BattleCourseTest, WithSeedBankTheCourseWaitsForTheStartButton) {
    BuildScene();
    Seconds(30);
    EXPECT_EQ(controller->State(), BattleState::Choosing);
    EXPECT_FALSE(StartToast::IsEnabled());
    EXPECT_FLOAT_EQ(moveCamera->GetTransform().Position().x, kPreviewX);
    EXPECT_FLOAT_EQ(spawner->timeAfterBattle(), 0) << "the clock waits for the battle";

    ChooseAll();
    chooser->OnClick_StartBattle();
    EXPECT_EQ(controller->State(), BattleState::Closing);
    chooser->OnClick_StartBattle();  // a second press changes nothing
    Seconds(1.25);
    EXPECT_TRUE(StartToast::IsEnabled());
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(),
                      [](const std::string& l) { return l.find("battle.get_set") != std::string::npos; }),
        1);
}

TEST_F(BattleCourseTest, SpawnerClockStartsAtZeroForALevelThatSpawnsAtOnce) {
    level->showSeedBank = false;
    level->spawnZombieImmediately = true;
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }));
    startToast->Trigger_AfterShow();
    EXPECT_TRUE(GeneralGameController::IsBattling());
    EXPECT_FLOAT_EQ(spawner->timeAfterBattle(), 0);
}

TEST_F(BattleCourseTest, PacketClicksMoveThemBeforeAndArmThemDuringTheBattleButNotInBetween) {
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return controller->State() == BattleState::Choosing; }));
    packets[0]->OnClick();
    EXPECT_TRUE(packets[0]->inSeedBank);
    EXPECT_EQ(bank->Item(0), packets[0]);
    ChooseAll();

    chooser->OnClick_StartBattle();  // the closing pan
    packets[1]->OnClick();
    EXPECT_TRUE(packets[1]->inSeedBank) << "stays in the bank";
    ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }));
    packets[1]->OnClick();  // during the start toast
    EXPECT_TRUE(packets[1]->inSeedBank);
    EXPECT_EQ(selection->selectedPacket(), nullptr);

    startToast->Trigger_AfterShow();
    packets[0]->OnClick();
    EXPECT_EQ(selection->selectedPacket(), packets[0]);
    packets[0]->OnClick();
    EXPECT_EQ(selection->selectedPacket(), nullptr) << "a second click disarms";
    EXPECT_TRUE(packets[0]->inSeedBank);
}

TEST_F(BattleCourseTest, ClickTakesAPacketOutOfTheBankAndTheGapCloses) {
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return controller->State() == BattleState::Choosing; }));
    ChooseAll();
    ASSERT_EQ(bank->packetCount(), 3);
    packets[0]->OnClick();
    EXPECT_FALSE(packets[0]->inSeedBank);
    runtime->StepFrames(1);  // it flies home
    EXPECT_EQ(packets[0]->Owner().ParentObject()->Name(), "ChooserSlot0");
    EXPECT_EQ(bank->Item(0), packets[1]);
    EXPECT_EQ(packets[1]->Owner().ParentObject()->Name(), "Slot0");
}

TEST_F(BattleCourseTest, ABattleSceneWithoutALevelInUseDoesNotRun) {
    BuildScene();
    GameController::SetUsingLevel(
        nullptr);  // nothing in use from here on, as when a scene is opened directly
    Object* second = Object::Create("Second Controller");
    auto* orphan = second->AddComponent<GeneralGameController>();
    Seconds(3);
    EXPECT_FALSE(orphan->Enabled());
    EXPECT_EQ(orphan->State(), BattleState::Loading);
}

// The level's introduction goes to the message line as a once-only message when the battle
// starts, not while the player still chooses.
TEST_F(BattleCourseTest, TheIntroductionIsShownOnceOnlyWhenTheBattleStarts) {
    level->showSeedBank = false;
    level->introText = "先收集阳光";
    IntroRecorder* recorder = nullptr;
    addToScene = [&] { recorder = Object::Create("Messages")->AddComponent<IntroRecorder>(); };
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }, 60 * 10));
    EXPECT_TRUE(recorder->shown.empty());
    startToast->Trigger_AfterShow();
    Seconds(1);
    ASSERT_EQ(recorder->shown.size(), 1u);
    EXPECT_EQ(recorder->shown[0].first, "先收集阳光");
    EXPECT_TRUE(recorder->shown[0].second);
}

TEST_F(BattleCourseTest, WinIsDeclaredOnceAndOnlyAfterTheScheduleHasRunOut) {
    level->showSeedBank = false;
    level->spawnZombieImmediately = true;
    level->zombieSpawnCommands.resize(1);
    level->zombieSpawnCommands[0].spawnTime = 3;
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }));
    startToast->Trigger_AfterShow();
    Seconds(2);
    GameController::CheckLevelFinish();  // no zombie left, but the schedule runs until 3 s
    EXPECT_FALSE(WinToast::IsEnabled());
    Seconds(1.1);
    GameController::CheckLevelFinish();
    EXPECT_TRUE(WinToast::IsEnabled());
    EXPECT_EQ(controller->State(), BattleState::Won);
    WinToast::SetIsEnabled(false);
    GameController::CheckLevelFinish();
    EXPECT_FALSE(WinToast::IsEnabled()) << "declared once";
}

// What the coin flower asks: the schedule is over once the progress clock, which lags behind the
// spawner clock, has reached the last entry; never before the battle.
TEST_F(BattleCourseTest, PlantsAreToldTheScheduleIsOverWhenTheProgressClockReachesItsEnd) {
    level->showSeedBank = false;
    level->spawnZombieImmediately = true;
    level->zombieSpawnCommands.resize(1);
    level->zombieSpawnCommands[0].spawnTime = 3;
    BuildScene();
    spawner->progressDelayTime = 1;
    const PlantWatcher* battle = SceneSingleton<PlantWatcher>::Get();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }));
    EXPECT_FALSE(battle->ScheduleOver()) << "before the battle";
    startToast->Trigger_AfterShow();
    Seconds(3.5);
    EXPECT_FALSE(battle->ScheduleOver()) << "the spawner clock is past the entry, the progress clock not";
    Seconds(0.6);
    EXPECT_TRUE(battle->ScheduleOver());
}

}  // namespace
}  // namespace vorn::game
