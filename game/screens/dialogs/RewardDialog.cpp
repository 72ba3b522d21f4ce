/*
 * Offers the daily reward, grants it on receipt and then plays a fan of diamonds for show. The
 * grant comes before the fan, so the credit does not depend on the animation finishing.
 */
#include "game/screens/dialogs/RewardDialog.h"

#include "game/actors/pickups/Money.h"
#include "game/actors/pickups/MoneyProvider.h"
#include "game/rules/profiles/DailyReward.h"
#include "game/rules/text/GameText.h"
#include "game/screens/dialogs/MessageDialog.h"

namespace vorn::game {

void RewardDialog::OfferReward() {
    if (DailyReward::Due())
        Show();
    else
        MessageDialog::Show({GameText::Get(texts::kMoneyTitle), GameText::Get(texts::kMoneyRewardTaken)});
}

void RewardDialog::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("diamond", diamond);
}

void RewardDialog::OnClick_Receive() {
    // Hidden first: the dialog is inactive from here on, and the fan lives in the scene.
    Hide();
    // A refused grant ends here, and no diamonds appear for a reward that was not given.
    if (!DailyReward::Grant()) return;
    SpawnFiveDiamond();
}

void RewardDialog::SpawnFiveDiamond() {
    m_GivenCount = 0;
    // The callback checks a Ref instead of keeping a bare this, as the dialog may be gone when a
    // diamond arrives.
    Ref<RewardDialog> self(this);
    MoneyProvider::SpawnFan(diamond, {0, 0}, [self](Object& made) {
        if (RewardDialog* dialog = self.Get()) dialog->Action_AfterMoneyMove(made);
    });
}

void RewardDialog::Action_AfterMoneyMove(Object& diamondObject) {
    if (auto* money = diamondObject.GetComponent<Money>()) {
        // Must precede OnClick, or collecting the diamond would use its normal price.
        money->price = 0;  // credited when received
        money->OnClick();
    }
    ++m_GivenCount;
}

VORN_REGISTER_COMPONENT(RewardDialog, "Game::RewardDialog", [](TypeBuilder<RewardDialog>& t) {
    t.Method("OnClick_Receive", &RewardDialog::OnClick_Receive);
});

}  // namespace vorn::game
