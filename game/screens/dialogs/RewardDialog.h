#pragma once
// The daily reward: five diamonds once a full day has passed since the last. Receiving credits
// them and saves the profile at once (DailyReward::Grant); the five that fan out of the middle
// of the screen only show it, so none is credited twice by the scene's collect point.
#include "engine/scene/AssetRefs.h"
#include "game/screens/BaseDialog.h"

namespace vorn::game {

class RewardDialog;
using RewardDialogBase = BaseDialog<RewardDialog, NoContent>;

class RewardDialog : public RewardDialogBase {
    VORN_COMPONENT(RewardDialog, RewardDialogBase)
public:
    TemplateRef diamond;

    // The help button: the dialog when the reward is due, else the message that it was taken.
    static void OfferReward();

    void VisitFields(FieldVisitor& v) override;

    void OnClick_Receive();
    void SpawnFiveDiamond();
    void Action_AfterMoneyMove(Object& diamondObject);
    int givenCount() const { return m_GivenCount; }

private:
    int m_GivenCount = 0;
};

}  // namespace vorn::game
