/*
 * Drives the main screen and the dialogs above it as a player would, by answering questions and
 * pressing buttons, and reads back the texts shown. Loading "Main" without a profile opens the
 * name question by itself, and an accepted answer becomes the current player. PlayerManager holds
 * the state that screen and dialogs share, so the tests compare it with what is visible. Labels
 * and buttons on the main screen take up a changed profile when a frame is stepped, so tests step
 * one before reading them. Restart separates two starts of the game, and profiles found after it
 * have been read from their files.
 */
#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "game/rules/profiles/FileUtil.h"
#include "game/rules/profiles/TimeUtil.h"
#include "game/screens/SceneUtil.h"
#include "game/screens/ScreenSceneFixture.h"
#include "game/screens/dialogs/EnsureDialog.h"
#include "game/screens/dialogs/RewardDialog.h"
#include "game/screens/main/MainScreen.h"
#include "game/screens/main/ManagePlayerDialog.h"
#include "game/screens/store/StoreScreen.h"

namespace vorn::game {
namespace {

class MainScreenTest : public test::ScreenSceneTest {
protected:
    // An unset reference gives a text no label is expected to show, so the check fails with a
    // readable mismatch instead of a null access.
    static std::string Shown(const Ref<Text>& text) { return text ? text->GetText() : "<none>"; }
};

TEST_F(MainScreenTest, AFirstStartAsksForANameUntilOneIsTakenAndTheNextStartFindsIt) {
    Load("Main");
    InputDialog* input = InputDialog::Current();
    ASSERT_TRUE(InputDialog::IsEnabled()) << "no profile: the name is asked for at once";
    EXPECT_EQ(input->textTitle->GetText(), "新用户");
    EXPECT_EQ(input->textContent->GetText(), "请输入你的名字:");
    EXPECT_FALSE(input->btnCancel->Owner().ActiveSelf()) << "the first name cannot be cancelled";

    Answer("a-b");
    EXPECT_EQ(MessageShown(), "提示|名字中不能含有“-”。");
    EXPECT_TRUE(InputDialog::IsEnabled()) << "the question stays after a refusal";
    EXPECT_EQ(PlayerManager::CurrentPlayer(), nullptr);
    CloseMessage();

    Answer("小明");
    ASSERT_NE(PlayerManager::CurrentPlayer(), nullptr);
    EXPECT_EQ(PlayerManager::CurrentPlayer()->name, "小明");
    EXPECT_FALSE(InputDialog::IsEnabled());
    EXPECT_EQ(MessageShown(), "");
    Run().StepFrames(1);
    EXPECT_EQ(Shown(MainScreen::Current()->textCurrentPlayer), "小明");
    EXPECT_EQ(Shown(MainScreen::Current()->textVersion), "v" + Application::Version());

    // The new start must find the name on disk and therefore not ask again.
    Restart();
    Load("Main");
    EXPECT_FALSE(InputDialog::IsEnabled());
    EXPECT_EQ(Shown(MainScreen::Current()->textCurrentPlayer), "小明");
}

TEST_F(MainScreenTest, ADamagedProfileIsNamedOnTheScreenWhetherItsBackupReadsOrNot) {
    MakeProfile("小明", 4);
    // Two different saved states are needed to tell the files apart. MakeProfile leaves progress 4
    // in the record, and saving 5 over it moves the 4 to the backup; reading 4 after the restart
    // therefore proves which file was used.
    PlayerManager::CurrentPlayer()->adventureLevel = 5;
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayer());  // the backup keeps progress 4
    const std::string record = FileUtil::FullPath(PlayerManager::RecordPath("小明"));
    // The stream is a temporary, so it is closed at the end of this statement and the damage is on
    // disk before the restart reads it.
    std::ofstream(record, std::ios::binary | std::ios::trunc) << "garbage";
    Restart();
    Load("Main");
    EXPECT_EQ(MessageShown(), "提示|玩家“小明”的存档文件无法读取，已从备份恢复。");
    EXPECT_EQ(PlayerManager::CurrentPlayer()->adventureLevel, 4) << "the backup is taken";

    // With the backup damaged too, the profile cannot be read: said so, and a new name is asked.
    for (const std::string& path : {record, Files::BackupPath(record)})
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "garbage";
    Restart();
    Load("Main");
    EXPECT_NE(MessageShown().find("小明"), std::string::npos) << MessageShown();
    EXPECT_TRUE(InputDialog::IsEnabled());
}

TEST_F(MainScreenTest, TheAdventureSignTrophySurvivalButtonAndFreeTalentPointsFollowTheProfile) {
    struct Case {
        int progress;
        float exp;
        int pointed;
        const char *act, *level;
        bool diamond;
        const char* points;  // empty: the number is hidden
    };
    // Act and level split the progress into tens, both counted from 1: 37 shows act 37 / 10 + 1 =
    // 4 and level 37 % 10 + 1 = 8. Progress 50 would give act 6, level 1 by that rule, so it is
    // held at 5 and 10. The same (progress + 1) / 10 gives the 3 acts in the points of the third
    // row.
    const Case cases[] = {
        {0, 0, 0, "1", "1", false, ""},      // level 0 and no act finished: nothing to spend
        {9, 0, 0, "1", "10", false, "1"},    // (9 + 1) / 10 gives the first point
        {37, 250, 1, "4", "8", false, "3"},  // level 1 + 3 acts − 1 point spent
        {50, 0, 0, "5", "10", true, "5"},    // finished: shown as the last level
    };
    Load("Main");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // A new name for each case makes a fresh profile, so experience and spent points do not
        // carry over while the screen stays loaded.
        Player& player = MakeProfile("玩家" + std::to_string(c.progress), c.progress);
        player.exp = c.exp;
        if (c.pointed) player.talantTree.PointNode("extra_sun.1");
        // The scene was loaded with no profile, so the name question is open during the first
        // case.
        InputDialog::Hide();
        Run().StepFrames(1);
        MainScreen* screen = MainScreen::Current();
        EXPECT_EQ(Shown(screen->textAct), c.act);
        EXPECT_EQ(Shown(screen->textLevel), c.level);
        EXPECT_EQ(screen->imageTrophy->sprite.Path(),
                  c.diamond ? screen->trophyDiamond.Path() : screen->trophyGold.Path());
        EXPECT_EQ(screen->buttonSurvival->Interactable(), c.diamond);
        bool visible = screen->textAvailableTalentPoint->Owner().ActiveSelf();
        EXPECT_EQ(visible ? screen->textAvailableTalentPoint->GetText() : "", c.points);
    }
}

TEST_F(MainScreenTest, LockedButtonsTheTrophyAndQuitAnswerWithTheirMessages) {
    Load("Main");
    Answer("小明");
    MainScreen* screen = MainScreen::Current();
    screen->OnClick_MessegeLocked("小游戏");
    EXPECT_EQ(MessageShown(), "未解锁|进行更多冒险模式以解锁小游戏");
    screen->OnClick_Trophy();
    EXPECT_EQ(MessageShown(), "提示|通关冒险模式后获得钻石奖杯");
    // The message has to be closed here, or the empty text expected below would not show that the
    // second trophy click stayed silent.
    CloseMessage();
    PlayerManager::CurrentPlayer()->adventureLevel = 50;
    screen->OnClick_Trophy();
    EXPECT_EQ(MessageShown(), "") << "a finished adventure has its trophy";

    screen->OnClick_Quit();
    EnsureDialog* ensure = EnsureDialog::Current();
    ASSERT_TRUE(EnsureDialog::IsEnabled());
    EXPECT_EQ(ensure->textTitle->GetText() + "|" + ensure->textContent->GetText(), "退出|确定要退出游戏吗？");
    // Declining comes first because the quit request is checked as a flag: once accepted, it could
    // no longer be shown to have been unset. The dialog pointer stays in use for the second
    // question.
    ensure->OnClick_Negative();
    EXPECT_FALSE(Application::QuitRequested());
    screen->OnClick_Quit();
    ensure->OnClick_Positive();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MainScreenTest, TheSurvivalArmLeadsToTheSurvivalScreenOnceTheAdventureIsFinished) {
    Load("Main");
    Answer("小明");
    Run().StepFrames(1);
    // The new profile has not finished the adventure, so this press must leave the scene as it is.
    MainScreen::Current()->buttonSurvival->Press();
    Run().StepFrames(1);
    EXPECT_EQ(Run().ActiveScene()->Name(), "Main");
    PlayerManager::CurrentPlayer()->adventureLevel = Player::kAdventureLevels;
    // Lets the button take up the new progress; the press after it is the one that may change the
    // scene.
    Run().StepFrames(1);
    MainScreen::Current()->buttonSurvival->Press();
    Run().StepFrames(1);
    EXPECT_EQ(Run().ActiveScene()->Name(), "Survival");
}

// The shed and the help button as the scene wires them.
TEST_F(MainScreenTest, TheShedOpensTheStoreOnTopAndTheHelpButtonGivesTheDailyRewardOnce) {
    // The clock stands still, so both presses of the help button fall at the same moment and the
    // second is within the 24 hours.
    TimeUtil::SetClock([] { return 2'000'000'000.0; });
    Load("Main");
    MakeProfile("小明", 3);
    InputDialog::Hide();
    // Finds the object by its name in the loaded scene and presses its Button, so the wiring in
    // the scene is tested along with the handler. A failed ASSERT in here leaves the lambda but
    // not the test.
    auto press = [](const char* name) {
        Object* object = Runtime::Current().FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Button>()->Press();
    };
    press("Store");
    Run().StepFrames(2);
    EXPECT_EQ(MessageShown(), "") << "no longer a locked arm";
    ASSERT_NE(Runtime::Current().FindObjectOfType<StoreScreen>(), nullptr);
    ASSERT_EQ(SceneUtil::HistoryList().size(), 1u) << "opened on top of the main screen";
    Runtime::Current().FindObjectOfType<StoreScreen>()->OnClick_Close();
    Run().StepFrames(2);
    EXPECT_TRUE(SceneUtil::HistoryList().empty());
    ASSERT_NE(MainScreen::Current(), nullptr);
    EXPECT_TRUE(MainScreen::Current()->Owner().ActiveInHierarchy()) << "the main screen as it was";

    press("Help");
    RewardDialog* reward = RewardDialog::Current();
    ASSERT_TRUE(reward && reward->Owner().ActiveInHierarchy());
    reward->OnClick_Receive();
    // The diamonds are read only after these frames, once the receiving has had time to run.
    Run().StepFrames(60);
    EXPECT_EQ(PlayerManager::CurrentPlayer()->diamondCount, 5);
    press("Help");
    EXPECT_EQ(MessageShown(), "提示|您24小时内已经领取过了!");
}

class ManagePlayerDialogTest : public test::ScreenSceneTest {
protected:
    // Each test starts with one profile, 小明, and the dialog open. The base set-up has to run
    // before anything is loaded, and the name must be answered before the dialog can list it. A
    // failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ScreenSceneTest::SetUp();
        Load("Main");
        Answer("小明");
        MainScreen::Current()->OnClick_ManagePlayers();
        dialog = ManagePlayerDialog::Current();
        ASSERT_TRUE(ManagePlayerDialog::IsEnabled());
    }
    // Reads the visible names from top to bottom. Inactive buttons are skipped, so a list with
    // fewer names than buttons gives just the names.
    std::vector<std::string> Labels() {
        std::vector<std::string> names;
        Transform& list = dialog->playerList->Owner().GetTransform();
        for (int i = 0; i < list.ChildCount(); ++i) {
            Object& button = list.GetChild(i)->Owner();
            if (button.ActiveSelf()) names.push_back(button.GetComponentInChildren<Text>(true)->GetText());
        }
        return names;
    }
    ManagePlayerDialog* dialog = nullptr;
};

TEST_F(ManagePlayerDialogTest, CreatingAnExistingNameShowsTheExistsMessageAndCreatesNothing) {
    dialog->OnClick_CreateNewPlayer();
    EXPECT_TRUE(InputDialog::Current()->btnCancel->Owner().ActiveSelf());
    Answer("小明");
    EXPECT_EQ(MessageShown(), "提示:|用户“小明”已存在");
    EXPECT_EQ(PlayerManager::PlayerNames(), std::vector<std::string>{"小明"});
    EXPECT_TRUE(ManagePlayerDialog::IsEnabled());

    // Renaming to the same name is refused the same way.
    dialog->OnClick_Rename();
    // The field starts with the old name, so confirming it unchanged is the easy way to reach this
    // refusal.
    EXPECT_EQ(InputDialog::Current()->inputField->GetText(), "小明");
    Answer("小明");
    EXPECT_EQ(MessageShown(), "提示:|用户“小明”已存在");
}

TEST_F(ManagePlayerDialogTest, CreateRenameSelectAndDeleteKeepTheListTrue) {
    dialog->OnClick_CreateNewPlayer();
    Answer("小红");
    EXPECT_FALSE(ManagePlayerDialog::IsEnabled()) << "a new profile closes the dialog";
    EXPECT_EQ(PlayerManager::CurrentPlayer()->name, "小红");

    ManagePlayerDialog::Show();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"小红", "小明"}));
    EXPECT_EQ(dialog->SelectedName(), "小红");
    // The create button sits below the last name, one rowHeight lower for each profile; with two
    // profiles that is two rows below 205.
    EXPECT_EQ(dialog->createPlayerButton->AnchoredPosition().y, 205 - 2 * dialog->rowHeight);

    dialog->OnClick_Rename();
    Answer("小蓝");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"小蓝", "小明"}));

    // The second button selects 小明; OK makes it current.
    dialog->playerList->Owner().GetTransform().GetChild(1)->Owner().GetComponent<Button>()->Press();
    // Pressing a name only marks it in the dialog. The current player changes with OnClick_Ok,
    // which also closes the dialog.
    EXPECT_EQ(dialog->SelectedName(), "小明");
    dialog->OnClick_Ok();
    EXPECT_FALSE(ManagePlayerDialog::IsEnabled());
    EXPECT_EQ(PlayerManager::CurrentPlayer()->name, "小明");

    // On reopening, the selection is the current player, so Delete asks about 小明 without a press
    // in the list. After the deletion the remaining profile becomes current.
    ManagePlayerDialog::Show();
    dialog->OnClick_Delete();
    EnsureDialog* ensure = EnsureDialog::Current();
    EXPECT_EQ(ensure->textTitle->GetText() + "|" + ensure->textContent->GetText(),
              "你确定吗?|将从玩家薄中永久删除小明");
    ensure->OnClick_Positive();
    EXPECT_EQ(Labels(), std::vector<std::string>{"小蓝"});
    EXPECT_EQ(PlayerManager::CurrentPlayer()->name, "小蓝");
    EXPECT_FALSE(InputDialog::IsEnabled()) << "another profile is left";
}

TEST_F(ManagePlayerDialogTest, DeletingTheOnlyProfileForcesANewOneBeforeAnythingElse) {
    dialog->OnClick_Delete();
    EnsureDialog::Current()->OnClick_Positive();
    EXPECT_EQ(PlayerManager::CurrentPlayer(), nullptr);
    EXPECT_TRUE(Labels().empty());
    ASSERT_TRUE(InputDialog::IsEnabled());
    EXPECT_FALSE(InputDialog::Current()->btnCancel->Owner().ActiveSelf());

    // The three answers go from ignored, to refused with a message, to accepted; the question may
    // close only on the last, since there is no profile to fall back on.
    Answer("");  // an empty name does nothing
    EXPECT_TRUE(InputDialog::IsEnabled());
    Answer("a-b");
    EXPECT_EQ(MessageShown(), "提示|名字中不能含有“-”。");
    EXPECT_TRUE(InputDialog::IsEnabled()) << "still no profile: the question stays";
    CloseMessage();
    Answer("小红");
    EXPECT_EQ(PlayerManager::CurrentPlayer()->name, "小红");
    EXPECT_FALSE(InputDialog::IsEnabled());
    EXPECT_FALSE(ManagePlayerDialog::IsEnabled());
}

TEST_F(ManagePlayerDialogTest, MoreNamesThanButtonsScrollTheList) {
    dialog->OnClick_ScrollUp();
    EXPECT_FALSE(dialog->scrollUp->ActiveSelf()) << "one name fits";
    // These profiles are made behind the dialog's back, so it has to be shown again to fill its
    // list. Newer names come first, which puts 小明, the oldest, last of the eight.
    for (const char* name : {"甲", "乙", "丙", "丁", "戊", "己", "庚"})
        ASSERT_TRUE(PlayerManager::CreatePlayer(name));
    ManagePlayerDialog::Show();
    ASSERT_EQ(PlayerManager::PlayerNames().size(), 8u);
    EXPECT_TRUE(dialog->scrollDown->ActiveSelf());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"庚", "己", "戊", "丁", "丙", "乙"}));
    // Six of eight names fit, so the list can move by 8 - 6 = 2 at most. The first two calls bring
    // 戊 to the top and the third must change nothing.
    dialog->OnClick_ScrollDown();
    dialog->OnClick_ScrollDown();
    dialog->OnClick_ScrollDown();  // no further than the last name
    EXPECT_EQ(Labels(), (std::vector<std::string>{"戊", "丁", "丙", "乙", "甲", "小明"}));
    dialog->playerList->Owner().GetTransform().GetChild(5)->Owner().GetComponent<Button>()->Press();
    EXPECT_EQ(dialog->SelectedName(), "小明");
    // One step back shows 己 to 甲, which pushes 小明 out of view. The selection must still name it,
    // though the button that was pressed now carries another name.
    dialog->OnClick_ScrollUp();
    EXPECT_EQ(Labels().front(), "己");
    EXPECT_EQ(dialog->SelectedName(), "小明") << "the choice is a name, not a button";
}

}  // namespace
}  // namespace vorn::game
