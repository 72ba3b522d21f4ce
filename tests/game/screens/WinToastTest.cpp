/*
 * Checks the toast shown after a won battle, with its parts built by hand in place of the shipped
 * scene. It either presents an award plant as a seed packet or releases coins, turning unused
 * mowers into coins too, and a click on it gathers the suns left on the lawn. The animation events
 * are called directly, then frames are stepped until the pickups have flown to their collect
 * points and been credited.
 */
#include "engine/ui/Text.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/pickups/Money.h"
#include "game/actors/pickups/MoneyProvider.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/pickups/SunBank.h"
#include "game/actors/plants/Plant.h"
#include "game/battle/BattleContext.h"
#include "game/battle/LawnMower.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/hud/WinToast.h"
#include "support/UiFixture.h"

namespace vorn::game {
namespace {

class WinToastTest : public test::UiTest {};

TEST_F(WinToastTest, AnAwardPlantShowsItsPacketIconAndPriceInsteadOfThePicture) {
    // The plant is a template, not an object in play; price and icon are read from its Plant
    // component.
    Object* plantTemplate = runtime->CreateTemplateObject("Peashooter");
    auto* plant = plantTemplate->AddComponent<Plant>();
    plant->price = 100;
    plant->ico.SetPath("pictures/plants/peashooter_ico.svg");

    auto* toast = Box<RectTransform>("WinToast", {0, 0}, {400, 400})->Owner().AddComponent<WinToast>();
    Object* packet = &Box<RectTransform>("SeedPacket", {0, 0}, {120, 160}, &toast->Owner())->Owner();
    // Hidden at the start, so the check below proves that SetAwardPlant turns the packet on.
    packet->SetActive(false);
    toast->objectSeedPacket = packet;
    toast->imagePlantIco = Box("PlantIco", {0, 18}, {96, 96}, packet);
    toast->textPlantPrice = Box<Text>("Price", {0, -58}, {110, 36}, packet);
    toast->imageIco = Box("Ico", {0, 0}, {200, 200}, &toast->Owner());

    toast->SetAwardPlant(plantTemplate);
    EXPECT_EQ(toast->awardPlant(), plantTemplate);
    EXPECT_TRUE(packet->ActiveSelf());
    EXPECT_EQ(toast->textPlantPrice->GetText(), "100");
    EXPECT_EQ(toast->imagePlantIco->sprite.Path(), "pictures/plants/peashooter_ico.svg");
    EXPECT_FALSE(toast->imageIco->Owner().ActiveSelf());
    EXPECT_TRUE(toast->imageIco->sprite.Empty());
}

TEST_F(WinToastTest, ItsClickCollectsEverySunLyingOnTheLawnOnce) {
    Object::Create("Battle")->AddComponent<BattleContext>();
    auto* bank = Object::Create("SunBank")->AddComponent<SunBank>();
    bank->collectPoint = Object::Create("CollectPoint");
    // The sun count is shared static state, so it is set to zero to make the final 75 exact.
    Sun::SetValue(0);
    std::vector<Ref<Object>> suns;
    for (float x : {-3.0f, 0.0f, 4.0f}) {
        Object* o = Object::Create("Sun");
        o->GetTransform().SetPosition({x, -2, 0});
        o->AddComponent<Sun>()->price = 25;
        // The resting height equals the sun's own y, so it lies still from the start instead of
        // falling.
        o->AddComponent<DropController>()->dropY = -2;  // lying; it would go after 2 s
        suns.emplace_back(o);
    }
    auto* toast = Object::Create("WinToast")->AddComponent<WinToast>();
    runtime->StepFrames(1);
    toast->OnClick();
    // If the same suns could be collected twice, the total would be 150 instead of 3 * 25 = 75.
    toast->OnClick();  // a second click collects nothing more
    runtime->StepFrames(60 * 3);
    // The Refs turn false once their objects are destroyed, which a raw pointer could not show.
    for (const Ref<Object>& sun : suns) EXPECT_FALSE(sun);
    EXPECT_EQ(Sun::Value(), 75);
}

TEST_F(WinToastTest, WithoutAnAwardPlantItReleasesFiveCoinsAndTurnsUnusedMowersIntoCoins) {
    auto player = std::make_shared<Player>();
    // Coins are credited to the current player, so one has to be set before any are released; the
    // local pointer is kept to read the count.
    PlayerManager::SetCurrentPlayer(player);
    auto* money = Object::Create("Money")->AddComponent<MoneyProvider>();
    money->sliverCoin.SetPath("templates/money/SilverCoin.json");
    money->goldCoin.SetPath("templates/money/GoldCoin.json");
    money->lawnMowerPuff.SetPath("templates/money/MowerPuff.json");
    money->collectPoint = Object::Create("CollectPoint");
    std::vector<Ref<Object>> mowers;
    for (float y : {1.0f, -1.0f, -3.0f}) {
        Object* o = Object::Create("Mower");
        o->GetTransform().SetPosition({-8, y, 0});
        o->AddComponent<LawnMower>();
        mowers.emplace_back(o);
    }
    mowers[2]->GetComponent<LawnMower>()->trigged(true);  // set off: it stays a mower
    auto* toast = Object::Create("WinToast")->AddComponent<WinToast>();
    toast->awardType = WinToast::kGoldCoins;
    runtime->StepFrames(1);
    toast->Event_AfterRaise();
    toast->Event_AfterLightsGrow();
    // Destroyed objects go at the end of a frame, so one step is needed before the mowers can be
    // seen to be gone.
    runtime->StepFrames(1);
    EXPECT_FALSE(mowers[0]);
    EXPECT_FALSE(mowers[1]);
    EXPECT_TRUE(mowers[2]);
    runtime->StepFrames(60 * 3);
    // 5 * 50 + 2 * 10 makes 270. The third mower was set off and adds nothing.
    EXPECT_EQ(player->coinCount, 5 * 50 + 2 * 10) << "five gold coins and two silver ones";

    // With an award plant the toast shows the packet and releases nothing.
    player->coinCount = 0;
    // The template has no Plant component and no packet parts are wired to the toast; having an
    // award plant at all is what stops the coins.
    toast->SetAwardPlant(runtime->CreateTemplateObject("Plant"));
    toast->Event_AfterRaise();
    runtime->StepFrames(60 * 3);
    EXPECT_EQ(player->coinCount, 0);
    // The current player outlives the test's runtime, so it is cleared to keep this profile out of
    // later tests.
    PlayerManager::SetCurrentPlayer(nullptr);
}

}  // namespace
}  // namespace vorn::game
