#pragma once
// The side panel of the talent screen: the summed bonuses of the working copy, the points in
// all, allocated and free, the level and its experience bar. It slides in and out.
#include "engine/anim/Animator.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/actors/effects/ProgressBar.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class TalentPanel : public BaseWidget<TalentPanel> {
    VORN_COMPONENT(TalentPanel, BaseWidget<TalentPanel>)
public:
    Ref<Text> textAttributes;
    Ref<Text> textTotalPoint;
    Ref<Text> textPointedPoint;
    Ref<Text> textLevel;
    Ref<ProgressBar> expBar;
    Ref<Text> textAvailablePoint;
    Ref<Animator> animator;

    void VisitFields(FieldVisitor& v) override;

    int totalPoint() const { return m_TotalPoint; }
    int pointedPoint() const { return m_PointedPoint; }
    int availablePoint() const { return m_TotalPoint - m_PointedPoint; }
    bool showing() const { return m_Showing; }
    void SetTotalPoint(int n);
    void SetPointedPoint(int n);
    void SetLevel(int n);
    void SetLevelUpProgress(float p);
    // Shows the working copy of the screen's tree.
    void Refresh();
    void OnClick_ShowOrHide();

private:
    void ShowAvailablePoint();
    Outline* Glow();

    Ref<Outline> m_Outline;
    bool m_Showing = false;
    int m_TotalPoint = 0;
    int m_PointedPoint = 0;
};

}  // namespace vorn::game
