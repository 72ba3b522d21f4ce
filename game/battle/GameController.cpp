/*
 * Settles how a battle ends and what the profile keeps of it. Zombie and plant code reaches the
 * controller through the watcher roles registered at creation, while the static checks look up the
 * current controller on each call. The two flags m_LevelFinished and m_LevelFailed exclude each
 * other: whichever is set first blocks the other. SetAward compares the level with the profile
 * when the scene starts, so it must run before SavePlayer raises that same progress.
 */
#include "game/battle/GameController.h"

#include "game/actors/zombies/Zombie.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleViews.h"
#include "game/battle/ZombieSpawner.h"
#include "game/rules/SceneSingleton.h"
#include "game/rules/levels/LevelInUse.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

LevelAsset* GameController::UsingLevel() {
    return LevelInUse::Get();
}

void GameController::SetUsingLevel(LevelAsset* level) {
    LevelInUse::Set(level);
}

void GameController::SetUsingLevel(std::shared_ptr<LevelAsset> level) {
    LevelInUse::Set(std::move(level));
}

// The flags are tested before the virtual LevelFinished, so a decided battle no longer asks its
// rules. Without a win toast in the scene no win is declared here at all, and m_LevelFinished
// stays false.
void GameController::CheckLevelFinish() {
    // Zombies removed while a battle is left or restarted must never declare a win.
    if (Runtime* runtime = Runtime::TryCurrent(); runtime && runtime->IsTearingDown()) return;
    WinView* view = SceneSingleton<WinView>::Get();
    if (!UsingLevel() || !view) return;
    GameController* controller = Current();
    if (!controller || controller->m_LevelFinished || controller->m_LevelFailed ||
        !controller->LevelFinished())
        return;
    view->ShowWin();
    controller->m_LevelFinished = true;
    Log::Event("battle.win", UsingLevel()->name);
}

// The lost flag is tested before the won flag, so a second zombie walking in still gets true, but
// only the first one logs the defeat. After a win the answer is false and nothing changes.
bool GameController::DeclareDefeat() {
    GameController* controller = Current();
    if (!controller) return false;
    if (controller->m_LevelFailed) return true;
    if (controller->m_LevelFinished) return false;
    controller->m_LevelFailed = true;
    Log::Event("battle.defeat", UsingLevel() ? UsingLevel()->name : std::string());
    return true;
}

void GameController::OnCreated() {
    Super::OnCreated();
    SceneSingleton<ZombieWatcher>::Register(*this);
    SceneSingleton<PlantWatcher>::Register(*this);
}

void GameController::Awake() {
    Super::Awake();
    // Derived controllers reach the spawner through this reference while they load the level, so
    // their own Awake has to call this one first.
    m_Context = &BattleContext::Of(Owner());
}

bool GameController::ScheduleOver() const {
    // Before the battle the progress clock has not started, whatever the schedule.
    const ZombieSpawner* spawning = spawner();
    // The base BattleRunning returns false, so a controller that does not override it never
    // reports the schedule as over. Reaching the duration exactly already counts.
    return BattleRunning() && spawning && spawning->progressBarTime() >= spawning->duration;
}

// The experience is only added to the profile in memory here; SavePlayer is what asks for the
// profile to be saved. A zombie of strength 3 with a drop scale of 2 adds 6.
void GameController::OnZombieKilled(Zombie& zombie) {
    if (Player* player = PlayerManager::CurrentPlayer())
        player->exp += zombie.strength * zombie.expDropScale();
}

void GameController::Start() {
    SetAward();
}

void GameController::SetAward() {
    const LevelAsset* level = UsingLevel();
    WinView* view = SceneSingleton<WinView>::Get();
    const Player* player = PlayerManager::CurrentPlayer();
    if (!level || !view) return;
    if (!player) {
        Log::Warn("no profile in use: the win toast shows no award");
        return;
    }
    LevelAward award;
    const std::string& type = level->type;
    if (type == LevelType::kAdventure) {
        // adventureLevel is the next level to win. With 5 stored, level 5 goes on to an award,
        // while level 4 is a replay and returns before SetAward reaches the toast, which then
        // keeps its own content.
        if (level->id < player->adventureLevel) return;
        // One award is chosen in this order: the plant, then the picture, and coins only when the
        // level has neither.
        if (Object* plant = level->winPlant.Get()) {
            award.plant = plant;
        } else if (!level->awardSprite.Empty()) {
            award.showSprite = true;
            award.sprite = level->awardSprite;
        } else {
            award.coins = LevelAward::kGoldCoins;
        }
    } else if (type == LevelType::kMinigame) {
        // A minigame completed before still hands over an award with nothing set, unlike a
        // replayed adventure or challenge level, which returns early.
        if (!player->MinigameCompleted(level->id)) award.coins = LevelAward::kGoldCoins;
    } else if (type == LevelType::kChallenge) {
        if (level->id < player->GetChallengeLevel(level->group)) return;
        award.showSprite = true;
        award.sprite = level->awardSprite;
        award.coins = LevelAward::kGoldCoins;
    } else if (type == LevelType::kSurvival) {
        // Survival progress holds the highest sceneLevel reached for this id. With 3 stored,
        // winning sceneLevel 4 gives coins and winning 3 again does not.
        if (player->GetSurvivalLevel(level->id) < level->sceneLevel) award.coins = LevelAward::kGoldCoins;
    }
    view->SetAward(award);
}

void GameController::SavePlayer() {
    const LevelAsset* level = UsingLevel();
    Player* player = PlayerManager::CurrentPlayer();
    if (!level || !player) {
        Log::Warn("no level or no profile in use: nothing to save");
        return;
    }
    const std::string& type = level->type;
    if (type == LevelType::kAdventure) {
        // Progress is only ever raised. Winning level 5 stores 6 as the next level, and replaying
        // level 2 afterwards compares 6 with 3 and leaves it alone.
        if (player->adventureLevel < level->id + 1) player->adventureLevel = level->id + 1;
    } else if (type == LevelType::kMinigame) {
        player->AddCompletedMinigame(level->id);
    } else if (type == LevelType::kChallenge) {
        if (player->GetChallengeLevel(level->group) < level->id + 1)
            player->SetChallengeLevel(level->group, level->id + 1);
    } else if (type == LevelType::kSurvival) {
        if (player->GetSurvivalLevel(level->id) < level->sceneLevel)
            player->SetSurvivalLevel(level->id, level->sceneLevel);
    }
    // The save runs even when no branch raised anything. A failure is only logged, and the
    // progress raised above stays in the loaded profile.
    ProfileResult saved = PlayerManager::SaveCurrentPlayer();
    if (!saved) Log::Error("the won level could not be saved: " + saved.message);
    Log::Event("battle.saved", saved ? "ok" : "failed");
}

VORN_REGISTER_COMPONENT_PLAIN(GameController, "Game::GameController");

}  // namespace vorn::game
