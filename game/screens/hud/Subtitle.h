#pragma once
// The one-line message at the bottom of the battle screen: why a plant cannot go there, what a
// minigame asks. A once-only message is shown the first time in a run of the program and never
// again. After its time the animator's "Disappearing" flag fades it out, and the end of that
// animation ("Event_AfterDisappear") hides it.
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleViews.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class Subtitle : public BaseWidget<Subtitle>, public MessageView {
    VORN_COMPONENT(Subtitle, BaseWidget<Subtitle>)
public:
    static constexpr float kDefaultTime = 3;
    static constexpr const char* kDisappearing = "Disappearing";

    Ref<Text> text;

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Awake() override;
    void Update() override;

    static void Show(const std::string& message, bool showOnce = false, float time = kDefaultTime);
    void ShowMessage(const std::string& message, bool showOnce, float time) override { Show(message, showOnce, time); }
    // The once-only messages shown so far in this run.
    static const std::set<std::string>& ShownMap();

    void Event_AfterDisappear();
    float RemainingTime() const { return m_RemainingTime; }

private:
    void Display(const std::string& message, float time);
    bool Disappearing() const;

    Ref<Animator> m_Animator;
    float m_RemainingTime = 0;
};

}  // namespace vorn::game
