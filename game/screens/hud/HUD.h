#pragma once
// The battle's head-up display: the level titles, the animation that brings the seed chooser in
// and out ("OnPrepare" brings in the chooser, "AfterPrepare" takes it away, "OnStart" shows the
// battle bar), and the board that swallows clicks on the lawn while a dialog or the battle's
// result is shown.
#include "engine/anim/Animator.h"
#include "engine/render/Display.h"
#include "engine/ui/Text.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/battle/BattleViews.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class HUD : public BaseWidget<HUD>, public CourseView, public ClickBlockView {
    VORN_COMPONENT(HUD, BaseWidget<HUD>)
public:
    Ref<Text> textLevelName;
    Ref<Text> textYourHouse;
    Ref<Text> textZombieLevel;
    Ref<Object> blockingBoard;
    Ref<Object> pauseDialog;

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The titles of the level in use and the profile's house.
    void OnEnterLevel() override;
    void OnPrepare() override { Raise("OnPrepare"); }
    void AfterPrepare() override { Raise("AfterPrepare"); }
    void OnStart() override { Raise("OnStart"); }

    // Whether the lawn is blocked from taking clicks.
    bool BlockClicks() const;
    bool BlocksLawnClicks() const override { return BlockClicks(); }
    void SetBlockClicks(bool block);
    // The win toast and the defeat block the lawn until the scene ends; closing a dialog then
    // leaves the block in place.
    void HoldBlockForResult();
    bool BlockHeldByResult() const { return m_BlockHeldByResult; }

    // Deactivates every direct child (the defeat).
    void HideAll();

    // The program went to the background (or came back).
    void OnFocusChanged(bool focused);

private:
    void Raise(const char* flag);
    // Hides the panels the level in use does without.
    void ApplyLevelOptions();

    Ref<Animator> m_Animator;
    bool m_BlockHeldByResult = false;
    Display* m_FocusSource = nullptr;
    uint64_t m_FocusHandle = 0;
};

}  // namespace vorn::game
