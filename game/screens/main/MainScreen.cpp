/*
 * Runs the main menu: it makes sure a profile exists, mirrors that profile in the widgets and
 * sends button clicks to other screens or dialogs. Start loads the profiles if none is current and
 * asks for a name if there still is none. Update then polls the current profile each frame and
 * rewrites a widget only when the value behind it differs from the one last shown. Because of this
 * polling, a profile changed in a dialog appears without any notification.
 */
#include "game/screens/main/MainScreen.h"

#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"
#include "game/screens/SceneUtil.h"
#include "game/screens/dialogs/EnsureDialog.h"
#include "game/screens/dialogs/InputDialog.h"
#include "game/screens/dialogs/MessageDialog.h"
#include "game/screens/dialogs/RewardDialog.h"
#include "game/screens/levels/LevelEntry.h"
#include "game/screens/main/ManagePlayerDialog.h"
#include "game/screens/main/ProfileMessages.h"

namespace vorn::game {

// Turns the zero-based progress into a one-based act and level. While the adventure is unfinished,
// 0 gives act 1 level 1, 9 gives act 1 level 10, and 23 gives act 3 level 4. Negative progress
// counts as 0.
MainScreen::AdventureSign MainScreen::SignOf(int adventureLevel) {
    // Handled apart because the division would otherwise step past the last level into an act that
    // does not exist.
    if (adventureLevel >= Player::kAdventureLevels) return {5, 10, true};
    int p = std::max(adventureLevel, 0);
    return {p / 10 + 1, p % 10 + 1, false};
}

int MainScreen::FreeTalentPoints(const Player& player) {
    // Each pointed node uses up one talent point.
    return player.talentPoint() - player.talantTree.pointedNodeCount();
}

void MainScreen::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("textCurrentPlayer", textCurrentPlayer);
    v.Field("textAct", textAct);
    v.Field("textLevel", textLevel);
    v.Field("textVersion", textVersion);
    v.Field("textAvailableTalentPoint", textAvailableTalentPoint);
    v.Field("imageTrophy", imageTrophy);
    v.Field("trophyGold", trophyGold);
    v.Field("trophyDiamond", trophyDiamond);
    v.Field("buttonChallenge", buttonChallenge);
    v.Field("buttonSurvival", buttonSurvival);
}

void MainScreen::Start() {
    // Every frame is 1/60 s already; there is no rate to ask for.
    if (textVersion) textVersion->SetText(GameText::Format(texts::kMainVersion, Application::Version()));
    // Skipped when a profile is already current, so coming back to this screen does not initialise
    // the manager again.
    if (!PlayerManager::CurrentPlayer()) {
        PlayerManager::Init();
        // Shows what the manager gathered during Init; taking the messages belongs right after it.
        ShowProfileMessages(PlayerManager::TakeMessages());
    }
    // Tested again because Init can end without a current profile, as when none has been created
    // yet.
    if (!PlayerManager::CurrentPlayer()) AskForFirstName();
}

// The answer goes to Action_CreatePlayer, which calls this again if there is still no profile, so
// the two form a loop that ends once one is current.
void MainScreen::AskForFirstName() {
    InputDialog::Show({GameText::Get(texts::kMainNewUser), GameText::Get(texts::kMainEnterName), "",
                       [this](const std::string& name) { Action_CreatePlayer(name); }, false});
}

void MainScreen::Update() {
    const Player* player = PlayerManager::CurrentPlayer();
    // Compared in place: nothing is copied in a frame without a change.
    if (!m_ShownAnything || player != m_ShownPlayer || (player && player->name != m_ShownName)) {
        m_ShownAnything = true;
        m_ShownPlayer = player;
        // Without a profile the manager's own current name is shown instead.
        m_ShownName = player ? player->name : PlayerManager::CurrentPlayerName();
        if (textCurrentPlayer) textCurrentPlayer->SetText(m_ShownName);
    }
    if (player) Refresh(*player);
}

// Called each frame with a profile. The remembered values belong to the widgets, not to a profile,
// so switching to a profile with equal progress rewrites nothing and is still correct.
void MainScreen::Refresh(const Player& player) {
    // m_ShownProgress starts at -1, so progress of 0 or more is written on the first call.
    if (player.adventureLevel != m_ShownProgress) {
        m_ShownProgress = player.adventureLevel;
        AdventureSign sign = SignOf(player.adventureLevel);
        if (textAct) textAct->SetText(std::to_string(sign.act));
        if (textLevel) textLevel->SetText(std::to_string(sign.level));
        if (imageTrophy) imageTrophy->sprite = sign.finished ? trophyDiamond : trophyGold;
        // Survival opens only with the finished adventure; the button follows the same flag as the
        // diamond trophy.
        if (buttonSurvival) buttonSurvival->SetInteractable(sign.finished);
    }
    int points = FreeTalentPoints(player);
    if (points != m_ShownPoints) {
        m_ShownPoints = points;
        if (textAvailableTalentPoint) {
            textAvailableTalentPoint->SetText(std::to_string(points));
            // The whole text object is hidden at 0 points or fewer.
            textAvailableTalentPoint->Owner().SetActive(points > 0);
        }
    }
}

void MainScreen::Action_CreatePlayer(const std::string& name) {
    ProfileResult result = PlayerManager::CreatePlayer(name);
    // Any message from the manager is shown before the name is asked for again, so the player
    // learns why a name was refused.
    if (!result.message.empty()) MessageDialog::Show({GameText::Get(texts::kMainHint), result.message});
    // The first profile cannot be refused away: the question comes back until a name is taken.
    if (!PlayerManager::CurrentPlayer()) AskForFirstName();
}

void MainScreen::OnClick_Adventure() {
    LoadScreen("Adventure");
}
void MainScreen::OnClick_Minigame() {
    LoadScreen("Minigame");
}
void MainScreen::OnClick_Challenge() {
    LoadScreen("Challenge");
}
void MainScreen::OnClick_Survival() {
    LoadScreen("Survival");
}
// On top, so leaving the store shows the main screen as it was.
void MainScreen::OnClick_Store() {
    SceneUtil::OpenScene("Store");
}
void MainScreen::OnClick_TalantTree() {
    LoadScreen("Talent");
}
void MainScreen::OnClick_Almanac() {
    // Opened through SceneUtil like the store, not through LoadScreen as the game modes are.
    SceneUtil::OpenScene("Almanac");
}
void MainScreen::OnClick_Help() {
    RewardDialog::OfferReward();
}
void MainScreen::OnClick_ManagePlayers() {
    ManagePlayerDialog::Show();
}

void MainScreen::OnClick_Trophy() {
    const Player* player = PlayerManager::CurrentPlayer();
    // The hint appears only while the adventure is unfinished; with a finished one, or without a
    // profile, the click does nothing.
    if (player && !SignOf(player->adventureLevel).finished)
        MessageDialog::Show({GameText::Get(texts::kMainHint), GameText::Get(texts::kMainTrophy)});
}

void MainScreen::OnClick_MessegeLocked(const std::string& name) {
    // The name is placed into the message text, so one handler serves several locked buttons.
    MessageDialog::Show({GameText::Get(texts::kMainLockedTitle), GameText::Format(texts::kMainLocked, name)});
}

// Nothing quits until the player confirms; the call to quit sits in the dialog's positive answer.
void MainScreen::OnClick_Quit() {
    EnsureDialog::Show({.title = GameText::Get(texts::kMainQuitTitle),
                        .content = GameText::Get(texts::kMainQuit),
                        .onPositiveClick = [] { Application::Quit(); }});
}

// Each handler is registered under a string, so a renamed method must keep its string for anything
// that looks it up by name.
VORN_REGISTER_COMPONENT(MainScreen, "Game::MainScreen", [](TypeBuilder<MainScreen>& t) {
    t.Method("OnClick_Adventure", &MainScreen::OnClick_Adventure);
    t.Method("OnClick_Minigame", &MainScreen::OnClick_Minigame);
    t.Method("OnClick_Challenge", &MainScreen::OnClick_Challenge);
    t.Method("OnClick_Survival", &MainScreen::OnClick_Survival);
    t.Method("OnClick_Store", &MainScreen::OnClick_Store);
    t.Method("OnClick_Almanac", &MainScreen::OnClick_Almanac);
    t.Method("OnClick_Help", &MainScreen::OnClick_Help);
    t.Method("OnClick_Trophy", &MainScreen::OnClick_Trophy);
    t.Method("OnClick_TalantTree", &MainScreen::OnClick_TalantTree);
    t.Method("OnClick_MessegeLocked", &MainScreen::OnClick_MessegeLocked);
    t.Method("OnClick_Quit", &MainScreen::OnClick_Quit);
    t.Method("OnClick_ManagePlayers", &MainScreen::OnClick_ManagePlayers);
});

}  // namespace vorn::game
