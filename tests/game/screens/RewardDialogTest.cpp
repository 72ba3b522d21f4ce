// The daily reward dialog with the shipped template: each diamond is credited once, even where
// the scene's collect point takes the flying ones in, and a second request the same day is told no.
#include "engine/scene/AssetRefs.h"
#include "engine/ui/Text.h"
#include "game/actors/pickups/CoinBank.h"
#include "game/rules/profiles/DailyReward.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/profiles/TimeUtil.h"
#include "game/screens/dialogs/MessageDialog.h"
#include "game/screens/dialogs/RewardDialog.h"
#include "support/TempDataFolder.h"

namespace vorn::game {
namespace {

class RewardDialogTest : public vorn::testing::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        Log::SetQuiet(true);
        PlayerManager::Init();
        ASSERT_TRUE(PlayerManager::CreatePlayer("丁"));
        TimeUtil::SetClock([] { return 2'200'000'000.0; });  // past 2038
        for (const char* path :
             {"templates/ui/dialogs/MessageDialog.json", "templates/ui/dialogs/RewardDialog.json"}) {
            TemplateRef dialog;
            dialog.SetPath(path);
            ASSERT_NE(dialog.Get(), nullptr) << path;
            Runtime::Current().Instantiate(*dialog.Get(), {});
        }
        // The main screen's coin bank: a collect point the diamonds fly to.
        auto* bank = Object::Create("CoinBank")->AddComponent<CoinBank>();
        Object* point = Object::Create("Point");
        point->GetTransform().SetPosition({-6, 4, 0});
        bank->collectPoint = point;
        Runtime::Current().StepFrames(1);
    }
};

TEST_F(RewardDialogTest, FiveDiamondsAreCreditedOnceAndTheDayIsThenTaken) {
    RewardDialog::OfferReward();
    RewardDialog* dialog = RewardDialog::Current();
    ASSERT_TRUE(dialog && dialog->Owner().ActiveInHierarchy());
    dialog->OnClick_Receive();
    EXPECT_EQ(PlayerManager::CurrentPlayer()->diamondCount, 5) << "credited when received";
    EXPECT_EQ(DailyReward::LastRewardDiamondTime(), 2'200'000'000);
    Runtime::Current().StepFrames(60 * 4);  // the fan and the flight to the coin bank
    EXPECT_EQ(dialog->givenCount(), 5);
    EXPECT_EQ(PlayerManager::CurrentPlayer()->diamondCount, 5) << "not again on arrival";
    EXPECT_EQ(PlayerManager::LoadPlayer("丁")->diamondCount, 5) << "saved";

    RewardDialog::OfferReward();
    EXPECT_FALSE(dialog->Owner().ActiveInHierarchy());
    ASSERT_TRUE(MessageDialog::Current()->Owner().ActiveInHierarchy());
    EXPECT_EQ(MessageDialog::Current()->textContent->GetText(), "您24小时内已经领取过了!");
}

}  // namespace
}  // namespace vorn::game
