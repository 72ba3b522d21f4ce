#include "game/screens/hud/HUD.h"

#include "game/battle/GeneralGameController.h"
#include "game/progression/PlayerManager.h"
#include "game/seeds/ConveyorBelt.h"
#include "game/seeds/SeedBank.h"
#include "game/seeds/SeedChooser.h"

namespace vorn::game {

void HUD::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("textLevelName", textLevelName);
    v.Field("textYourHouse", textYourHouse);
    v.Field("textZombieLevel", textZombieLevel);
}

void HUD::Awake() {
    Super::Awake();
    m_Animator = GetComponent<Animator>();
    // A level without seed bank has no choosing phase to show.
    if (const GeneralLevelAsset* level = GeneralGameController::UsingLevel()) {
        if (!level->showSeedBank) {
            SeedBank::SetIsEnabled(false);
            SeedChooser::SetIsEnabled(false);
        }
        if (!level->showConveyorBelt) ConveyorBelt::SetIsEnabled(false);
    }
}

void HUD::OnEnterLevel() {
    const LevelAsset* level = GameController::UsingLevel();
    if (!level) return;
    if (Text* text = textLevelName.Get()) text->SetText(level->name);
    if (Text* text = textZombieLevel.Get()) {
        text->Owner().SetActive(level->sceneLevel > 0);
        text->SetText("僵尸等级：" + std::to_string(level->sceneLevel));
    }
    if (Text* text = textYourHouse.Get()) text->SetText(PlayerManager::CurrentPlayerName() + "的房子");
}

void HUD::Raise(const char* flag) {
    Log::Event("hud.flag", flag);
    if (Animator* animator = m_Animator.Get()) animator->SetBool(flag, true);
}

VORN_REGISTER_COMPONENT(HUD, "HUD", [](TypeBuilder<HUD>& t) {
    t.Method("OnPrepare", &HUD::OnPrepare);
    t.Method("AfterPrepare", &HUD::AfterPrepare);
    t.Method("OnStart", &HUD::OnStart);
});

}  // namespace vorn::game
