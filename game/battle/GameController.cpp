#include "game/battle/GameController.h"

#include "game/progression/PlayerManager.h"
#include "game/screens/hud/WinToast.h"

namespace vorn::game {

namespace {
StaticSlot<std::shared_ptr<LevelAsset>> s_UsingLevel;
}

LevelAsset* GameController::UsingLevel() {
    return s_UsingLevel->get();
}

void GameController::SetUsingLevel(LevelAsset* level) {
    // Not owned: an empty owner with the asset's address.
    s_UsingLevel = std::shared_ptr<LevelAsset>(std::shared_ptr<LevelAsset>(), level);
}

void GameController::SetUsingLevel(std::shared_ptr<LevelAsset> level) {
    s_UsingLevel = std::move(level);
}

void GameController::CheckLevelFinish() {
    // Zombies removed while a battle is left or restarted must never declare a win.
    if (Runtime* runtime = Runtime::TryCurrent(); runtime && runtime->IsTearingDown()) return;
    if (!UsingLevel() || !WinToast::Current()) return;
    GameController* controller = Current();
    if (!controller || controller->m_LevelFinished || controller->m_LevelFailed ||
        !controller->LevelFinished())
        return;
    WinToast::SetIsEnabled(true);
    controller->m_LevelFinished = true;
    Log::Event("battle.win", UsingLevel()->name);
}

bool GameController::DeclareDefeat() {
    GameController* controller = Current();
    if (!controller) return false;
    if (controller->m_LevelFailed) return true;
    if (controller->m_LevelFinished) return false;
    controller->m_LevelFailed = true;
    Log::Event("battle.defeat", UsingLevel() ? UsingLevel()->name : std::string());
    return true;
}

void GameController::Start() {
    SetAward();
}

void GameController::SetAward() {
    const LevelAsset* level = UsingLevel();
    WinToast* toast = WinToast::Current();
    const Player* player = PlayerManager::CurrentPlayer();
    if (!level || !toast) return;
    if (!player) {
        Log::Warn("no profile in use: the win toast shows no award");
        return;
    }
    const std::string& type = level->type;
    if (type == LevelType::kAdventure) {
        if (level->id < player->adventureLevel) return;
        if (Object* plant = level->winPlant.Get())
            toast->SetAwardPlant(plant);
        else if (!level->awardSprite.Empty())
            toast->SetAwardSprite(level->awardSprite);
        else
            toast->awardType = WinToast::kGoldCoins;
    } else if (type == LevelType::kMinigame) {
        if (!player->MinigameCompleted(level->id)) toast->awardType = WinToast::kGoldCoins;
    } else if (type == LevelType::kChallenge) {
        if (level->id < player->GetChallengeLevel(level->group)) return;
        toast->SetAwardSprite(level->awardSprite);
        toast->awardType = WinToast::kGoldCoins;
    } else if (type == LevelType::kSurvival) {
        if (player->GetSurvivalLevel(level->id) < level->sceneLevel) toast->awardType = WinToast::kGoldCoins;
    }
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
    ProfileResult saved = PlayerManager::SaveCurrentPlayer();
    if (!saved) Log::Error("the won level could not be saved: " + saved.message);
    Log::Event("battle.saved", saved ? "ok" : "failed");
}

VORN_REGISTER_COMPONENT_PLAIN(GameController, "GameController");

}  // namespace vorn::game
