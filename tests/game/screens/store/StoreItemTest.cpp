// Buying in the store with the shipped dialogs: the price met exactly, money short, the
// article hidden once bought and on the next opening.
#include "engine/scene/AssetRefs.h"
#include "engine/ui/Text.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/dialogs/EnsureDialog.h"
#include "game/screens/dialogs/MessageDialog.h"
#include "game/screens/store/StoreItem.h"
#include "support/TempDataFolder.h"

namespace vorn::game {
namespace {

// Drives the store's buying path through the real dialog templates, loaded from their JSON files.
// SetUp needs its order: the base class makes the data folder and starts the runtime, then the
// profile is made in that folder, then both dialogs are built and woken by one frame. Article
// makes a fresh item, and the tests click it, answer EnsureDialog and read the result from the
// player, the item's active state and MessageDialog.
class StoreItemTest : public vorn::testing::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        Log::SetQuiet(true);
        PlayerManager::Init();
        ASSERT_TRUE(PlayerManager::CreatePlayer("丙"));
        player = PlayerManager::CurrentPlayer();
        for (const char* path :
             {"templates/ui/dialogs/MessageDialog.json", "templates/ui/dialogs/EnsureDialog.json"}) {
            TemplateRef dialog;
            dialog.SetPath(path);
            ASSERT_NE(dialog.Get(), nullptr) << path;
            Runtime::Current().Instantiate(*dialog.Get(), {});
        }
        Runtime::Current().StepFrames(1);
    }

    StoreItem* Article(bool costDiamond, int prize, const char* key = "torchwood") {
        auto* item = Object::Create("Article")->AddComponent<StoreItem>();
        item->name = "燃木墩";
        item->itemName = key;
        item->prize = prize;
        item->costDiamond = costDiamond;
        // The fields are set after AddComponent, so the item can only act on its key in this
        // frame; an owned article is already hidden when Article returns.
        Runtime::Current().StepFrames(1);
        return item;
    }
    // A dialog that does not exist counts as not shown, and so does one under an inactive parent.
    static bool Shown(Component* dialog) { return dialog && dialog->Owner().ActiveInHierarchy(); }
    static std::string Message() { return MessageDialog::Current()->textContent->GetText(); }

    Player* player = nullptr;
};

TEST_F(StoreItemTest, BuyingAtExactlyThePriceLeavesNothingAndHidesTheArticle) {
    for (bool diamonds : {false, true}) {
        // Without this the diamond pass would start with "torchwood" already owned from the coin
        // pass.
        player->purchasedItemDict = {};
        // The other purse is empty, so paying from the wrong one cannot succeed.
        player->coinCount = diamonds ? 0 : 750;
        player->diamondCount = diamonds ? 20 : 0;
        StoreItem* item = Article(diamonds, diamonds ? 20 : 750);
        item->OnClick_Buy();
        ASSERT_TRUE(Shown(EnsureDialog::Current())) << "asks first";
        EXPECT_EQ(EnsureDialog::Current()->textContent->GetText(), "您确定要购买燃木墩吗?");
        EnsureDialog::Current()->OnClick_Positive();
        Runtime::Current().StepFrames(1);
        EXPECT_EQ(player->coinCount, 0);
        EXPECT_EQ(player->diamondCount, 0);
        EXPECT_TRUE(player->ItemPurchased("torchwood"));
        EXPECT_FALSE(item->Owner().ActiveSelf());
        EXPECT_EQ(Message(), "购买成功!");
        MessageDialog::Hide();
    }
    // Saved at once: the profile read back owns the article.
    std::shared_ptr<Player> saved = PlayerManager::LoadPlayer("丙");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->ItemPurchased("torchwood"));
}

TEST_F(StoreItemTest, MoneyShortOfThePriceChangesNothing) {
    struct Case {
        bool diamonds;
        const char* message;
    };
    for (Case c : {Case{false, "您的金币不足!"}, Case{true, "您的钻石不足!"}}) {
        // Both purses are one short of their price: 749 against 750 coins, 19 against 20 diamonds.
        player->coinCount = 749;
        player->diamondCount = 19;
        StoreItem* item = Article(c.diamonds, c.diamonds ? 20 : 750);
        item->OnClick_Buy();
        // The refusal comes before the question, so there is nothing to confirm.
        EXPECT_FALSE(Shown(EnsureDialog::Current()));
        ASSERT_TRUE(Shown(MessageDialog::Current()));
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(player->coinCount, 749);
        EXPECT_EQ(player->diamondCount, 19);
        EXPECT_FALSE(player->ItemPurchased("torchwood"));
        EXPECT_TRUE(item->Owner().ActiveSelf());
        // Hidden again so that the next pass has to show the dialog itself.
        MessageDialog::Hide();
    }
}

TEST_F(StoreItemTest, ABoughtArticleIsHiddenWhenTheStoreOpens) {
    player->AddPurchasedItem("torchwood");
    EXPECT_FALSE(Article(false, 750)->Owner().ActiveSelf());
    // Both articles carry the same display name, so hiding must go by itemName.
    EXPECT_TRUE(Article(false, 750, "something_else")->Owner().ActiveSelf());
}

}  // namespace
}  // namespace vorn::game
