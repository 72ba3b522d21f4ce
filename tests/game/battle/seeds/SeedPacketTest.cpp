// Seed packets in the bank: the initial cooldown and its talents, the shade, price and sun,
// the inert start toast, free packets, the shovel put back, and the imitater's copy.
#include "engine/ui/Image.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/Imitater.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/battle/seeds/ImitterPacket.h"
#include "game/battle/seeds/ShovelBank.h"
#include "game/battle/seeds/Talent_PacketReplacer.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::test {
namespace {

using game::BattleState;
using game::SeedPacket;

// Watches packets through what the player sees: Ready reads whether the button can be pressed, and
// Shade how much of the cooldown image is filled. Build gives each packet a plant, a button that
// clicks it and a shade, then runs prepare for whatever a test adds. Both views are brought up to
// date by frames, so a change to the sun or the phase is followed by a step before it is read.
class SeedPacketTest : public BattleSceneTest {
protected:
    void Build(const std::vector<std::string>& plants) {
        addToScene = [this, plants] {
            for (size_t i = 0; i < plants.size(); ++i) {
                packets[i]->plant.SetPath("templates/plants/" + plants[i] + ".json");
                Button* button = packets[i]->Owner().AddComponent<Button>();
                // The handler holds a Ref and tests it, so a press does nothing once the packet is
                // gone.
                Ref<SeedPacket> packet(packets[i]);
                button->onClick += [packet] {
                    if (packet) packet->OnClick();
                };
                Object* shade = Object::Create("Shade", &packets[i]->GetTransform());
                packets[i]->imageCdMask = shade->AddComponent<Image>();
            }
            // Comes after the plants, buttons and shades, so a test can replace what was set
            // above.
            if (prepare) prepare();
        };
        BuildScene(static_cast<int>(plants.size()));
    }
    bool Ready(const SeedPacket* packet) const { return packet->GetComponent<Button>()->Interactable(); }
    float Shade(const SeedPacket* packet) const { return packet->imageCdMask->GetFillAmount(); }

    std::function<void()> prepare;
};

TEST_F(SeedPacketTest, LongCooldownsBeginTheBattleCoolingLessTheTalents) {
    struct Case {
        const char* plant;
        float cooldownReduction, initialReduction;
        float plantCD, coolTime;
    };
    // The two talents act on different numbers. A reduction of 0.2 makes the cooldown 10.5 * 0.8 =
    // 8.4 but leaves the first wait at 10.5; an initial reduction of 0.5 makes the first wait 5.25
    // and leaves the cooldown alone.
    const Case cases[] = {
        {"Cheap", 0, 0, 10, 0},           // 10 s starts ready
        {"Slow", 0, 0, 10.5f, 10.5f},     // 10.5 s starts cooling
        {"Slow", 0, 0.5f, 10.5f, 5.25f},  // the initial-cooldown talent halves the wait
        {"Slow", 0.2f, 0, 8.4f, 10.5f},   // the cooldown talent shortens later waits only
    };
    bool first = true;
    for (const Case& c : cases) {
        // Each case needs a new scene and player. The framework has already set up the first and
        // will tear down the last, so only the changes between cases are done by hand.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        auto player = std::make_shared<game::Player>();
        player->talantTree.cooldownReduction = c.cooldownReduction;
        player->talantTree.initialCooldownReduction = c.initialReduction;
        // Must come before Build, because the talents are applied as the packets start.
        game::PlayerManager::SetCurrentPlayer(player);
        Build({c.plant});
        runtime->StepFrames(1);
        EXPECT_FLOAT_EQ(packets[0]->plantCD, c.plantCD) << c.plant << " " << c.initialReduction;
        EXPECT_FLOAT_EQ(packets[0]->coolTime(), c.coolTime) << c.plant << " " << c.initialReduction;
    }
}

TEST_F(SeedPacketTest, ALevelWithoutSeedBankGivesNoInitialCooldown) {
    level->showSeedBank = false;
    auto player = std::make_shared<game::Player>();
    player->talantTree.cooldownReduction = 0.5f;
    game::PlayerManager::SetCurrentPlayer(player);
    Build({"Slow"});
    // The cooldown is set by hand and InitializeCd called directly, so the result does not depend
    // on what start did. Had the talent been applied, 10.5 would have become 5.25.
    packets[0]->plantCD = 10.5f;
    packets[0]->InitializeCd();
    EXPECT_FLOAT_EQ(packets[0]->coolTime(), 0);
    EXPECT_FLOAT_EQ(packets[0]->plantCD, 10.5f) << "no talent either";
}

TEST_F(SeedPacketTest, TheShadeCountsDownAndTheButtonWaitsForCooldownAndSun) {
    // 40 is below both prices, 50 for Cheap and 100 for Slow, so neither can be ready at first.
    level->initialSun = 40;
    Build({"Slow", "Cheap"});
    ToBattle();
    SeedPacket* slow = packets[0];
    SeedPacket* cheap = packets[1];
    runtime->StepFrames(1);
    EXPECT_FALSE(Ready(slow));
    EXPECT_NEAR(Shade(slow), 1, 0.01f);
    EXPECT_FALSE(Ready(cheap)) << "40 sun for a price of 50";
    EXPECT_FLOAT_EQ(Shade(cheap), 0);
    game::Sun::SetValue(50);
    // Setting the counter does not touch the button; the packet looks at the sun in its own frame.
    EXPECT_FALSE(Ready(cheap));
    runtime->StepFrames(1);
    EXPECT_TRUE(Ready(cheap)) << "the frame after the counter reaches 50";
    // 5.25 s is half of the 10.5 s cooldown, so half of the shade is left. The 5.3 s further on go
    // just past its end.
    Seconds(5.25);
    EXPECT_NEAR(Shade(slow), 0.5f, 0.01f);
    // Plenty of sun, so that only the cooldown can still hold the button back.
    game::Sun::SetValue(500);
    Seconds(5.3);
    EXPECT_TRUE(Ready(slow));
    EXPECT_FLOAT_EQ(Shade(slow), 0);
}

TEST_F(SeedPacketTest, APacketWithoutCooldownNeverShadesAndOnlyWaitsForSun) {
    prepare = [this] {
        // A cooldown of -1 stands for none. Slow's own is 10.5 s, so start must not write the
        // plant's value over it.
        packets[0]->plantCD = -1;
        Object::Create("Grid")->AddComponent<game::GridSystem>();
    };
    // Exactly one planting's worth. The counter is at 0 afterwards, so the button is off for want
    // of sun and not because of a cooldown.
    level->initialSun = 100;
    Build({"Slow"});
    ToBattle();
    runtime->StepFrames(1);
    EXPECT_FLOAT_EQ(packets[0]->plantCD, -1) << "kept through start";
    EXPECT_TRUE(Ready(packets[0]));
    ASSERT_NE(packets[0]->Plant(game::Vec2i{0, 0}), nullptr);
    runtime->StepFrames(1);
    EXPECT_FLOAT_EQ(Shade(packets[0]), 0);
    EXPECT_FALSE(Ready(packets[0])) << "the sun is spent";
    game::Sun::SetValue(100);
    runtime->StepFrames(1);
    // One frame after planting, a cooldown of 10.5 s would still be running, so being ready shows
    // that none was started.
    EXPECT_TRUE(Ready(packets[0])) << "no cooldown after planting";
}

TEST_F(SeedPacketTest, PacketsInTheBankAreInertWhileTheStartToastShows) {
    Build({"Cheap"});
    ASSERT_TRUE(RunUntil([&] { return controller->State() == BattleState::Choosing; }));
    ChooseAll();
    runtime->StepFrames(1);
    EXPECT_TRUE(Ready(packets[0])) << "in the chooser phase a click takes it back";
    // Keeps the start from stopping at a question, as a bank with only this plant could raise one.
    level->disablePacketSelectWarn = true;
    chooser->OnClick_StartBattle();
    runtime->StepFrames(1);
    // Checked twice: here, right after the start is pressed and before the toast is waited for,
    // and again once the toast is up.
    EXPECT_FALSE(Ready(packets[0]));
    ASSERT_TRUE(RunUntil([&] { return game::StartToast::IsEnabled(); }));
    EXPECT_FALSE(Ready(packets[0]));
}

TEST_F(SeedPacketTest, ClickingAPacketPutsThePickedShovelBack) {
    game::ShovelBank* shovel = nullptr;
    // Captures by reference to hand the shovel bank out to the test; the local outlives the
    // lambda's run inside Build.
    prepare = [&] {
        Object* bankObject = Object::Create("ShovelBank");
        shovel = bankObject->AddComponent<game::ShovelBank>();
        shovel->shovel = Object::Create("Shovel", &bankObject->GetTransform());
    };
    Build({"Cheap"});
    ToBattle();
    shovel->OnClick();
    ASSERT_TRUE(game::ShovelBank::ShovelPicked());
    packets[0]->OnClick();
    EXPECT_FALSE(game::ShovelBank::ShovelPicked());
    // One click does both things: the shovel goes back and the packet is selected.
    EXPECT_EQ(selection->selectedPacket(), packets[0]);
}

TEST_F(SeedPacketTest, RefreshReadsTheNewPlantOrClearsWithoutOne) {
    Build({"Cheap"});
    runtime->StepFrames(1);
    EXPECT_EQ(packets[0]->price(), 50);
    packets[0]->plant.SetPath("templates/plants/Slow.json");
    // The packet has already read Cheap, so it is told to read again after the path changes. The
    // last check needs 0 and not 100: a template without a plant must clear the old price.
    packets[0]->Refresh();
    EXPECT_EQ(packets[0]->price(), 100);
    packets[0]->plant.SetPath("templates/Weak.json");  // a zombie: no plant on it
    packets[0]->Refresh();
    EXPECT_EQ(packets[0]->price(), 0);
}

TEST_F(SeedPacketTest, TheImitaterCopiesThePacketBeforeItAndForgetsItWhenTakenOut) {
    prepare = [this] {
        packets[1]->plant.SetPath("templates/plants/Imitater.json");
        packets[0]->imageIco = Object::Create("Icon0", &packets[0]->GetTransform())->AddComponent<Image>();
        packets[1]->imageIco = Object::Create("Icon1", &packets[1]->GetTransform())->AddComponent<Image>();
        // The imitater gets an icon of its own, so the end of the test can tell a restored icon
        // from a cleared one.
        packets[1]->imageIco->sprite.SetPath("pictures/own.svg");
        packets[1]->Owner().AddComponent<game::ImitterPacket>();
    };
    Build({"Slow", "Cheap"});
    ASSERT_TRUE(RunUntil([&] { return controller->State() == BattleState::Choosing; }));
    runtime->StepFrames(1);
    Button* imitaterButton = packets[1]->GetComponent<Button>();
    // The bank is still empty here, so there is no packet before it to copy.
    EXPECT_FALSE(imitaterButton->Interactable()) << "never the first packet";
    packets[0]->OnClick();
    // The bank refuses clicks while a packet flies, so the imitater can be pressed only after the
    // first has landed.
    RunUntil([&] { return !bank->Flying(); });
    EXPECT_TRUE(imitaterButton->Interactable());
    imitaterButton->Press();
    ASSERT_TRUE(packets[1]->inSeedBank);
    // Price and cooldown are Slow's, and the first wait is the full 10.5 s, as for a long cooldown
    // of its own.
    EXPECT_EQ(packets[1]->price(), 100);
    EXPECT_FLOAT_EQ(packets[1]->plantCD, 10.5f);
    EXPECT_FLOAT_EQ(packets[1]->coolTime(), 10.5f);
    // The icon is compared with the one on the plant's template, not with the image of the copied
    // packet.
    EXPECT_EQ(packets[1]->ico().Path(), packets[0]->plant.Get()->GetComponent<game::Plant>()->ico.Path());
    EXPECT_EQ(game::Imitater::ImitatingPlant(), packets[0]->plant.Get());
    RunUntil([&] { return !bank->Flying(); });
    // Taking it out has to undo the whole copy: the price, the icon and the plant that Imitater
    // holds for everyone.
    imitaterButton->Press();
    EXPECT_FALSE(packets[1]->inSeedBank);
    EXPECT_EQ(packets[1]->price(), 0);
    EXPECT_EQ(packets[1]->ico().Path(), "pictures/own.svg");
    EXPECT_EQ(game::Imitater::ImitatingPlant(), nullptr);
}

TEST_F(SeedPacketTest, TheReplacerTalentSwapsThePlantOnlyWhenItsNodeIsOn) {
    // The same scene is built with the node off and then on, so the swap can come only from the
    // talent. The second round needs a fresh setup.
    for (bool enabled : {false, true}) {
        if (enabled) {
            TearDown();
            SetUp();
        }
        auto player = std::make_shared<game::Player>();
        // The node is pointed as stun_grenade.S while the replacer below names only stun_grenade.
        if (enabled) player->talantTree.PointNode("stun_grenade.S");
        game::PlayerManager::SetCurrentPlayer(player);
        prepare = [this] {
            auto* replacer = packets[0]->Owner().AddComponent<game::Talent_PacketReplacer>();
            replacer->packet = packets[0];
            replacer->plant.SetPath("templates/plants/Slow.json");
            replacer->talent = "stun_grenade";
        };
        Build({"Cheap"});
        runtime->StepFrames(1);
        // 100 is Slow's price and 50 Cheap's. With the path below it, this shows that the packet
        // has read the new plant and not just been given its path.
        EXPECT_EQ(packets[0]->price(), enabled ? 100 : 50) << enabled;
        EXPECT_EQ(packets[0]->plant.Path(),
                  enabled ? "templates/plants/Slow.json" : "templates/plants/Cheap.json");
    }
}

}  // namespace
}  // namespace vorn::test
