/*
 * Joins the battle to its display: titles, phase flags for the animator, panels the level does
 * without, and the click block. Focus is watched between OnEnable and OnDisable, and losing it
 * opens a pause dialog only in a running battle. The block and the mark that a result holds it are
 * separate: SetBlockClicks does not look at the mark, so a caller about to unblock has to ask
 * BlockHeldByResult first.
 */
#include "game/screens/hud/HUD.h"

#include "game/battle/GameController.h"
#include "game/battle/GeneralGameController.h"
#include "game/battle/seeds/ConveyorBelt.h"
#include "game/battle/seeds/SeedBank.h"
#include "game/battle/seeds/SeedChooser.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"
#include "game/screens/hud/PauseDialog.h"
#include "game/screens/hud/WinToast.h"

namespace vorn::game {

void HUD::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("textLevelName", textLevelName);
    v.Field("textYourHouse", textYourHouse);
    v.Field("textZombieLevel", textZombieLevel);
    v.Field("blockingBoard", blockingBoard);
    v.Field("pauseDialog", pauseDialog);
}

void HUD::OnCreated() {
    Super::OnCreated();
    SceneSingleton<CourseView>::Register(*this);
    SceneSingleton<ClickBlockView>::Register(*this);
}

void HUD::Awake() {
    Super::Awake();
    m_Animator = GetComponent<Animator>();
    ApplyLevelOptions();
}

void HUD::ApplyLevelOptions() {
    const GeneralLevelAsset* level = GeneralGameController::UsingLevel();
    if (!level) return;
    // The sun counter sits on the seed bank's panel and goes with it.
    if (!level->showSeedBank) {
        SeedBank::SetIsEnabled(false);
        SeedChooser::SetIsEnabled(false);
    }
    if (!level->showConveyorBelt) ConveyorBelt::SetIsEnabled(false);
}

void HUD::OnEnable() {
    // Remembered so that OnDisable can tell whether the handle still belongs to the main display.
    m_FocusSource = Display::Main();
    if (!m_FocusSource) return;
    // The listener keeps a Ref instead of a bare this, so a call that finds the HUD gone does
    // nothing.
    Ref<HUD> self(this);
    m_FocusHandle = m_FocusSource->FocusChanged.Add([self](bool focused) {
        if (HUD* hud = self.Get()) hud->OnFocusChanged(focused);
    });
}

void HUD::OnDisable() {
    // The display may have been replaced since; the old one took its listeners with it.
    if (m_FocusSource && m_FocusSource == Display::Main()) m_FocusSource->FocusChanged.Remove(m_FocusHandle);
    m_FocusSource = nullptr;
}

void HUD::OnFocusChanged(bool focused) {
    // Nothing to pause when focus returns, outside a battle, with time already stopped, or once
    // the win toast is up. At time scale 2 a lost focus opens the dialog; at 0 it does not, so no
    // pause dialog is added over a battle that is already stopped.
    if (focused || !GeneralGameController::IsBattling() || Time::TimeScale() <= 0 || WinToast::IsEnabled())
        return;
    // A dialog object assigned to the field takes precedence over the general one.
    if (pauseDialog)
        pauseDialog->SetActive(true);
    else
        PauseDialog::Show();
    Log::Event("hud.paused_in_background");
}

void HUD::OnEnterLevel() {
    const LevelAsset* level = GameController::UsingLevel();
    if (!level) return;
    if (Text* text = textLevelName.Get()) text->SetText(level->name);
    if (Text* text = textZombieLevel.Get()) {
        // A sceneLevel of 0 or less hides the line; its text is still set, but not seen.
        text->Owner().SetActive(level->sceneLevel > 0);
        text->SetText(GameText::Format(texts::kHudZombieLevel, std::to_string(level->sceneLevel)));
    }
    // Without a profile there is no one's house to name.
    if (Text* text = textYourHouse.Get())
        text->SetText(PlayerManager::CurrentPlayer()
                          ? GameText::Format(texts::kHudYourHouse, PlayerManager::CurrentPlayerName())
                          : "");
}

void HUD::Raise(const char* flag) {
    Log::Event("hud.flag", flag);
    // This class only raises flags and does not lower them, so the animator's transitions have to
    // cope with an earlier phase's flag.
    if (Animator* animator = m_Animator.Get()) animator->SetBool(flag, true);
}

bool HUD::BlockClicks() const {
    // Without a board this is false, and WinToast::Update then ignores pointer releases.
    return blockingBoard && blockingBoard->ActiveSelf();
}

void HUD::SetBlockClicks(bool block) {
    if (blockingBoard) blockingBoard->SetActive(block);
}

void HUD::HoldBlockForResult() {
    m_BlockHeldByResult = true;
    SetBlockClicks(true);
}

void HUD::HideAll() {
    // The animator shows the battle's buttons in its states; stopped, it brings nothing back.
    if (Animator* animator = m_Animator.Get()) animator->SetEnabled(false);
    // The HUD's own object is not deactivated here, so its focus listener stays; after a defeat
    // the time scale of 0 makes OnFocusChanged return early.
    for (const auto& child : Owner().Children()) child->SetActive(false);
}

VORN_REGISTER_COMPONENT(HUD, "Game::HUD", [](TypeBuilder<HUD>& t) {
    t.Method("OnPrepare", &HUD::OnPrepare);
    t.Method("AfterPrepare", &HUD::AfterPrepare);
    t.Method("OnStart", &HUD::OnStart);
    t.Method("HideAll", &HUD::HideAll);
});

}  // namespace vorn::game
