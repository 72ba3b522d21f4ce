/*
 * Checks the battle's HUD as it runs: speed button, menu, pause dialog, game-over and win toasts,
 * flag meter, zombie level and leaving through the menu. The fixture builds these widgets in a
 * hook that runs while the scene is built, and a test adds its own through buildExtra, which has
 * to be set before that. Much of it turns on one shared value, the time scale: pausing sets it to
 * 0, and closing a dialog has to hand back the speed the player chose. Clicks on the battle are
 * blocked through the HUD's board, which the dialogs and the toasts share.
 */
#include <cmath>

#include "engine/anim/AnimatorContent.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"
#include "game/rules/text/TextKeys.h"
#include "game/screens/SceneUtil.h"
#include "game/screens/dialogs/MenuDialog.h"
#include "game/screens/hud/FlagMeter.h"
#include "game/screens/hud/GameOverDialog.h"
#include "game/screens/hud/GameOverToast.h"
#include "game/screens/hud/PauseDialog.h"
#include "game/screens/hud/SpeedButton.h"

namespace vorn::game {
namespace {

// The game-over toast's animation: two seconds on unscaled time, then the dialog.
constexpr const char* kGameOverController = R"({
  "states": [{"name": "Show", "duration": 2, "events": [{"time": 2, "method": "ShowGameOverDialog"}]}]
})";

class HudTest : public test::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        runtime->AddModule<RenderModule>();
        runtime->AddModule<InputModule>();
        level->showSeedBank = false;  // the course reaches the start toast on its own
        // Assigned here but run when a test builds the scene, because the widgets hang on the HUD,
        // which exists only by then.
        addToScene = [this] {
            board = Object::Create("BlockingBoard", &hud->GetTransform());
            board->SetActive(false);
            hud->blockingBoard = board;
            speedButton = Object::Create("SpeedButton", &hud->GetTransform())->AddComponent<SpeedButton>();
            menu = Hidden("MenuDialog")->AddComponent<MenuDialog>();
            pause = Hidden("PauseDialog")->AddComponent<PauseDialog>();
            hud->pauseDialog = &pause->Owner();
            gameOverDialog = Hidden("GameOverDialog")->AddComponent<GameOverDialog>();
            Object* toast = Hidden("GameOverToast");
            std::string error;
            auto* animator = toast->AddComponent<Animator>();
            // The event names its method as a string, so the JSON above has to keep step with the
            // method's name in the toast.
            animator->SetController(ParseAnimatorController(kGameOverController, "game_over", error));
            // Defeat sets the time scale to 0; on scaled time the animation would stand still and
            // its event at 2 seconds would not come.
            animator->unscaledTime = true;
            toastSound = toast->AddComponent<AudioSource>();
            gameOverToast = toast->AddComponent<GameOverToast>();
            // Comes last, so that a test's additions can use the HUD and the widgets made above.
            buildExtra();
        };
    }
    // Runs the course to the battle: the start toast shows and its animation ends.
    void StartBattle() {
        BuildScene();
        ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }, 60 * 10));
        // Ends the toast by hand instead of waiting for its animation, which is what lets the
        // battle begin.
        startToast->Trigger_AfterShow();
        ASSERT_TRUE(GeneralGameController::IsBattling());
    }
    void Frames(int n) { runtime->StepFrames(n); }
    // Raises the display's own focus event, so no real window has to lose focus.
    void LoseFocus() { render().GetDisplay().FocusChanged.Invoke(false); }
    RenderModule& render() { return *runtime->GetModule<RenderModule>(); }

    // Starts as a function that does nothing, since calling an empty std::function would throw.
    std::function<void()> buildExtra = [] {};
    Object* board = nullptr;
    SpeedButton* speedButton = nullptr;
    MenuDialog* menu = nullptr;
    PauseDialog* pause = nullptr;
    GameOverDialog* gameOverDialog = nullptr;
    GameOverToast* gameOverToast = nullptr;
    AudioSource* toastSound = nullptr;
};

TEST_F(HudTest, TheSpeedButtonTogglesAndEveryPauseHandsTheChosenSpeedBack) {
    StartBattle();
    // The button goes from 1 to 2 here and back to 1 at the end of the test. Double speed is
    // chosen first, because a pause that simply reset the scale to 1 would pass unnoticed at
    // normal speed.
    speedButton->OnClick();
    EXPECT_EQ(controller->speedScale, 2);
    EXPECT_EQ(Time::TimeScale(), 2);

    MenuDialog::Show();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(runtime->GetModule<AudioModule>()->IsPaused());
    EXPECT_TRUE(hud->BlockClicks());
    MenuDialog::Hide();
    EXPECT_EQ(Time::TimeScale(), 2) << "closing the menu during double speed restores it";
    EXPECT_FALSE(runtime->GetModule<AudioModule>()->IsPaused());
    EXPECT_FALSE(hud->BlockClicks());

    LoseFocus();  // the program goes to the background
    EXPECT_TRUE(PauseDialog::IsEnabled());
    EXPECT_EQ(Time::TimeScale(), 0);
    PauseDialog::Hide();
    EXPECT_EQ(Time::TimeScale(), 2);

    speedButton->OnClick();
    EXPECT_EQ(controller->speedScale, 1);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(HudTest, TheAlmanacOpenedFromTheMenuHidesTheBattleAndBackReturnsToItAsItWas) {
    // The scene has to be known before the menu opens, because the menu shows its almanac button
    // only if there is an almanac to open.
    runtime->AddSceneBuilder({[](const std::string& name) { return name == "Almanac"; },
                              [](Scene&, const std::string&) { Object::Create("AlmanacPage"); }});
    StartBattle();
    Object* button = Object::Create("AlmanacButton");
    // Starts hidden, so that the check below proves the menu switched it on.
    button->SetActive(false);
    menu->buttonAlmanac = button;
    speedButton->OnClick();
    // Read just before the menu pauses the battle, to compare after 60 frames in the other scene.
    const double battleTime = spawner->timeAfterBattle();
    MenuDialog::Show();
    EXPECT_TRUE(button->ActiveSelf()) << "the almanac exists, so its button shows";
    menu->OnClick_OpenAlmanac();
    Frames(1);
    EXPECT_EQ(runtime->ActiveScene()->Name(), "Almanac");
    EXPECT_FALSE(hud->Owner().ActiveInHierarchy());
    Frames(60);
    EXPECT_FLOAT_EQ(spawner->timeAfterBattle(), battleTime) << "the hidden battle does not run";

    // Returns to the battle that was hidden and does not build a new one: the menu is still open
    // and the time scale still 0. Closing the menu then brings back the double speed chosen
    // before.
    SceneUtil::Back();
    Frames(1);
    EXPECT_EQ(runtime->ActiveScene()->Name(), "Battle");
    EXPECT_TRUE(hud->Owner().ActiveInHierarchy());
    EXPECT_TRUE(MenuDialog::IsEnabled()) << "back in the paused menu";
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(GeneralGameController::IsBattling());
    MenuDialog::Hide();
    EXPECT_EQ(Time::TimeScale(), 2);
}

TEST_F(HudTest, TheGameOverToastFinishesWhileTimeStandsStillAndOpensTheDialog) {
    StartBattle();
    // An extra child of the HUD, there to show that the defeat banner hides what the HUD holds.
    Object* start = Object::Create("Bar", &hud->GetTransform());
    GameOverToast::Current()->ShowDefeat();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_FALSE(start->ActiveSelf()) << "the HUD's children are hidden";
    EXPECT_TRUE(hud->BlockClicks());
    EXPECT_TRUE(toastSound->playsWhilePaused);
    double gameTime = Time::Now();

    // The animation's event is at 2 seconds: after 1.9 the dialog must still be closed, and 0.2
    // more makes 2.1 and opens it.
    Seconds(1.9);
    EXPECT_FALSE(GameOverDialog::IsEnabled());
    Seconds(0.2);
    EXPECT_TRUE(GameOverDialog::IsEnabled());
    EXPECT_FALSE(GameOverToast::IsEnabled()) << "the banner gives way to the dialog";
    // Compared exactly, because with a scale of 0 nothing at all may be added to game time.
    EXPECT_EQ(Time::Now(), gameTime) << "game time never moved";
    EXPECT_TRUE(runtime->GetModule<AudioModule>()->IsPaused());
    EXPECT_TRUE(hud->BlockClicks());
    // The pause dialog opens on a loss of focus only while time runs, so here it must not cover
    // the game-over dialog.
    LoseFocus();
    EXPECT_FALSE(PauseDialog::IsEnabled()) << "time already stands still";
}

TEST_F(HudTest, TheMenuSaysSoWhenItsLinkOpensNothing) {
    StartBattle();
    Text* message = Object::Create("LinkMessage", &menu->Owner().GetTransform())->AddComponent<Text>();
    menu->textLinkMessage = message;
    MenuDialog::Show();
    menu->OnClick_GoToUrl("file:///etc/passwd");
    EXPECT_EQ(message->GetText(), GameText::Get(texts::kMenuLinkRefused));
    // Needed beside the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(message->GetText().empty());
    MenuDialog::Hide();
    MenuDialog::Show();
    EXPECT_EQ(message->GetText(), "") << "a new look at the menu starts without the old message";
    MenuDialog::Hide();
}

TEST_F(HudTest, TheWinToastHoldsTheBlockAndTakesAReleaseNearTheCentreOnce) {
    StartBattle();
    // Shows the win toast directly, without playing the level to its end.
    WinToast::SetIsEnabled(true);
    EXPECT_TRUE(hud->BlockClicks());
    MenuDialog::Show();
    MenuDialog::Hide();
    EXPECT_TRUE(hud->BlockClicks()) << "a dialog never releases the win's block";
    LoseFocus();
    EXPECT_FALSE(PauseDialog::IsEnabled()) << "no pause dialog over the win toast";

    speedButton->OnClick();  // the win toast's click sets normal speed again
    // The point is 2.5 units from the centre, outside the limit of 2. Positions are given in world
    // units and converted, because input is injected in screen coordinates.
    Input::InjectPointerDown(Input::WorldToScreen({2.5f, 0}));
    Input::InjectPointerUp(Input::WorldToScreen({2.5f, 0}));
    runtime->StepFrames(3);
    EXPECT_FALSE(winToast->clicked()) << "2 units or more from the centre";
    // The distance is the root of 1.2² + 1.2², about 1.7, so this release is inside the limit of
    // 2.
    Input::InjectPointerDown(Input::WorldToScreen({1.2f, -1.2f}));
    Input::InjectPointerUp(Input::WorldToScreen({1.2f, -1.2f}));
    runtime->StepFrames(3);
    EXPECT_TRUE(winToast->clicked());
    // The speed button had set the scale to 2, so 1 shows that the click reset it.
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(HudTest, TheFlagMeterPlacesFlagsByTimeAndShowsAnEmptyScheduleEmpty) {
    FlagMeter* meter = nullptr;
    Image* bar = nullptr;
    RectTransform* head = nullptr;
    // A template outside the scene, which the meter copies for its flags.
    Object* flagTemplate = runtime->CreateTemplateObject("Flag");
    flagTemplate->AddComponent<RectTransform>();
    flagTemplate->AddComponent<HugeWaveFlag>();
    // Captures locals by reference: they are null until BuildScene has run this and must live
    // until then.
    buildExtra = [&] {
        Object* root = Object::Create("FlagMeter");
        root->AddComponent<RectTransform>();
        meter = root->AddComponent<FlagMeter>();
        Object* barObject = Object::Create("Bar", &root->GetTransform());
        // The width of 400 is the length of the meter, from which the flag positions below follow.
        barObject->AddComponent<RectTransform>()->SetSizeDelta({400, 30});
        bar = barObject->AddComponent<Image>();
        head = Object::Create("Head", &barObject->GetTransform())->AddComponent<RectTransform>();
        meter->imageProgress = bar;
        meter->imageZombieHead = head;
        meter->flag = flagTemplate;
    };
    BuildScene();  // no schedule: duration 0
    runtime->StepFrames(2);
    EXPECT_EQ(bar->GetFillAmount(), 0);
    EXPECT_EQ(head->AnchoredPosition().x, 0);
    // With a duration of 0 a plain division would give 0/0 and 5/0, neither of them finite; both
    // flags have to stay at 0 instead.
    meter->SetFlags({0, 5});
    ASSERT_EQ(meter->flagList().size(), 2u);
    for (const auto& f : meter->flagList()) {
        float x = f->GetComponent<RectTransform>()->AnchoredPosition().x;
        EXPECT_TRUE(std::isfinite(x));
        EXPECT_EQ(x, 0);
    }

    spawner->duration = 10;
    // Replaces the two earlier flags, so the list holds 2 and not 4. A flag lies at -400 × time /
    // duration: 5 of 10 seconds gives -200 and 10 of 10 gives -400, so progress runs from right to
    // left.
    meter->SetFlags({5, 10});
    ASSERT_EQ(meter->flagList().size(), 2u);
    EXPECT_FLOAT_EQ(meter->flagList()[0]->GetComponent<RectTransform>()->AnchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(meter->flagList()[1]->GetComponent<RectTransform>()->AnchoredPosition().x, -400);
    // The delay is subtracted from a battle time still at 0, so -5 puts the clock at 5. That is
    // 5/10 = 0.5 of the bar, and the head stands at -200.
    spawner->progressDelayTime = -5;  // the progress clock at 5 s
    runtime->StepFrames(1);
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(head->AnchoredPosition().x, -200) << "the head has reached the first flag";
    // The clock is now at -3, and the fill has to stop at 0 instead of following it below.
    spawner->progressDelayTime = 3;  // before the siren the clock is negative
    runtime->StepFrames(1);
    EXPECT_EQ(bar->GetFillAmount(), 0);

    // Kept before the flag rises, because rising takes it off the list while its state is still
    // read afterwards.
    HugeWaveFlag* first = meter->flagList()[0].Get();
    // The plain template has no head, so the flag is given one to move.
    first->head = Object::Create("FlagHead", &first->Owner().GetTransform())->AddComponent<RectTransform>();
    first->head->SetAnchoredPosition({0, -20});
    EXPECT_FALSE(first->rised());
    // Raises the flag at the front and drops it from the list, which goes from 2 to 1.
    meter->RiseFlag();
    EXPECT_TRUE(first->rised());
    EXPECT_EQ(meter->flagList().size(), 1u);
}

TEST_F(HudTest, TheZombieLevelShowsOnlyForALevelAboveZero) {
    Text* zombieLevel = nullptr;
    buildExtra = [&] {
        zombieLevel = Object::Create("ZombieLevel", &hud->GetTransform())->AddComponent<Text>();
        hud->textZombieLevel = zombieLevel;
    };
    level->sceneLevel = 0;
    BuildScene();
    Frames(1);
    ASSERT_NE(zombieLevel, nullptr);
    EXPECT_FALSE(zombieLevel->Owner().ActiveSelf()) << "a level of 0 hides the text";
    level->sceneLevel = 3;
    // Called by hand because changing the level's value does not refresh the text by itself.
    hud->OnEnterLevel();
    EXPECT_TRUE(zombieLevel->Owner().ActiveSelf());
    EXPECT_EQ(zombieLevel->GetText(), GameText::Format(texts::kHudZombieLevel, "3"));
    level->sceneLevel = 0;
    hud->OnEnterLevel();
    EXPECT_FALSE(zombieLevel->Owner().ActiveSelf()) << "hidden again, not left from before";
}

class HudMenuLeaveTest : public HudTest {
protected:
    // Leaves the battle through the menu with coins the profile had not saved yet.
    void LeaveThroughTheMenu(bool restart, const std::string& scene) {
        // The scene name is captured by value, because the runtime keeps the builder after this
        // call. The builder gives the menu's button a scene to load.
        runtime->AddSceneBuilder({[scene](const std::string& name) { return name == scene; },
                                  [](Scene&, const std::string&) { Object::Create("Loaded"); }});
        // Made before the battle, so that there is a current player whose coins can change.
        ASSERT_TRUE(PlayerManager::CreatePlayer("小明"));
        StartBattle();
        // Changes the profile in memory only; it is the menu that has to write it.
        PlayerManager::CurrentPlayer()->coinCount = 340;
        MenuDialog::Show();
        if (restart) {
            menu->OnClick_Restart();
        } else {
            menu->OnClick_Back();
        }
        // Reads the profile back from storage before another frame runs, so the save must happen
        // in the button's handler and not with the later change of scene.
        std::shared_ptr<Player> saved = PlayerManager::LoadPlayer("小明");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->coinCount, 340) << "saved as the menu leaves the battle";
        Frames(1);
        ASSERT_NE(runtime->ActiveScene(), nullptr);
        EXPECT_EQ(runtime->ActiveScene()->Name(), scene);
    }
};

TEST_F(HudMenuLeaveTest, RestartSavesTheProfile) {
    LeaveThroughTheMenu(true, "Battle");
}

TEST_F(HudMenuLeaveTest, BackToMainSavesTheProfile) {
    LeaveThroughTheMenu(false, "Main");
}

}  // namespace
}  // namespace vorn::game
