/*
 * Sells one article to the current player. OnClick_Buy checks the money and asks, and
 * Action_EnsureBuy checks again and carries out the purchase. costDiamond picks the purse in both
 * steps, while itemName is the key that marks the article as owned and name is the text shown to
 * the player.
 */
#include "game/screens/store/StoreItem.h"

#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"
#include "game/screens/dialogs/EnsureDialog.h"
#include "game/screens/dialogs/MessageDialog.h"

namespace vorn::game {

namespace {
void Tell(const std::string& text) {
    MessageDialog::Show({GameText::Get(texts::kMoneyTitle), text});
}
}  // namespace

void StoreItem::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("name", name);
    v.Field("itemName", itemName);
    v.Field("description", description);
    // A negative prize would pass the money test, and subtracting it would add money.
    v.Field("prize", prize, {.nonNegative = true});
    v.Field("costDiamond", costDiamond);
}

void StoreItem::Start() {
    Super::Start();
    const Player* player = PlayerManager::CurrentPlayer();
    // Without a profile the article stays visible, but OnClick_Buy then does nothing.
    if (!player || !player->ItemPurchased(itemName)) return;
    Log::Event("store.owned", itemName);
    Owner().SetActive(false);
}

void StoreItem::OnClick_Buy() {
    const Player* player = PlayerManager::CurrentPlayer();
    if (!player) return;
    const int owned = costDiamond ? player->diamondCount : player->coinCount;
    // An equal amount is enough: at prize 100, 99 is refused and 100 leaves 0.
    if (owned < prize) {
        Tell(GameText::Get(costDiamond ? texts::kStoreNoDiamonds : texts::kStoreNoCoins));
        return;
    }
    EnsureDialogContent question;
    question.title = GameText::Get(texts::kMoneyTitle);
    question.content = GameText::Format(texts::kStoreEnsureBuy, name);
    // The answer comes later, so the callback reaches the article through the Ref and does nothing
    // if Get() returns null.
    Ref<StoreItem> self(this);
    question.onPositiveClick = [self] {
        if (StoreItem* item = self.Get()) item->Action_EnsureBuy();
    };
    EnsureDialog::Show(question);
}

void StoreItem::Action_EnsureBuy() {
    Player* player = PlayerManager::CurrentPlayer();
    if (!player) return;
    // A reference, so the subtraction changes the player's own count.
    int& money = costDiamond ? player->diamondCount : player->coinCount;
    // Asked again: the money may have changed while the question was up.
    if (money < prize || player->ItemPurchased(itemName)) return;
    money -= prize;
    player->AddPurchasedItem(itemName);
    // Comes after both the payment and the key, so the saved profile holds the two together.
    PlayerManager::SaveCurrentPlayer();
    Log::Event("store.bought",
               itemName + " price=" + std::to_string(prize) + (costDiamond ? " diamonds" : " coins"));
    Tell(GameText::Get(texts::kStoreBought));
    Owner().SetActive(false);
}

void StoreItem::OnClick_Description() {
    MessageDialog::Show({name, description});
}

VORN_REGISTER_COMPONENT(StoreItem, "Game::StoreItem", [](TypeBuilder<StoreItem>& t) {
    t.Method("OnClick_Buy", &StoreItem::OnClick_Buy);
    t.Method("OnClick_Description", &StoreItem::OnClick_Description);
    t.Method("Action_EnsureBuy", &StoreItem::Action_EnsureBuy);
});

}  // namespace vorn::game
