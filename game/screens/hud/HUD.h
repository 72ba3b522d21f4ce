#pragma once
// First slice of the battle HUD: the level titles and the three animator flags the course of
// the battle raises ("OnPrepare" brings in the chooser, "AfterPrepare" takes it away, "OnStart"
// shows the battle bar), and the hiding of the seed bank, chooser and belt a level goes without.
// The HUD issue adds the blocking board, the sun counter and shovel, and the pause dialog.
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/screens/BaseWidget.h"

namespace vorn::game {

class HUD : public BaseWidget<HUD> {
    VORN_COMPONENT(HUD, BaseWidget<HUD>)
public:
    Ref<Text> textLevelName;
    Ref<Text> textYourHouse;
    Ref<Text> textZombieLevel;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    // The titles of the level in use and the profile's house.
    void OnEnterLevel();
    void OnPrepare() { Raise("OnPrepare"); }
    void AfterPrepare() { Raise("AfterPrepare"); }
    void OnStart() { Raise("OnStart"); }

private:
    void Raise(const char* flag);

    Ref<Animator> m_Animator;
};

}  // namespace vorn::game
