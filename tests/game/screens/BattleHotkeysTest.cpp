// The battle's keys press what a click would press, and nothing where a click would do nothing.
#include "engine/input/Input.h"
#include "game/actors/pickups/Sun.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/battle/seeds/ShovelBank.h"
#include "game/screens/hud/BattleHotkeys.h"

namespace vorn::test {
namespace {

using game::BattleState;

// Builds a battle with three packets whose buttons lead to the same handlers a click would reach.
// Tests inject keys and then look at the selection, the shovel, the bank or the count of menu
// presses.
class BattleHotkeysTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        level->initialSun = 60;
        level->disablePacketSelectWarn = true;
        // Runs while the scene is built, when the packets exist, so it has to be assigned before
        // BuildScene below.
        addToScene = [this] {
            // One name per packet, indexed by the loop, so the number given to BuildScene must not
            // exceed the three names here. The slow plant sits in the middle to give a packet that
            // is still cooling.
            const char* plants[] = {"Cheap", "Slow", "Cheap"};
            for (size_t i = 0; i < packets.size(); ++i) {
                packets[i]->plant.SetPath(std::string("templates/plants/") + plants[i] + ".json");
                Button* button = packets[i]->Owner().AddComponent<Button>();
                // The handler keeps a Ref instead of the raw pointer, so a click after the packet
                // is gone does nothing.
                Ref<game::SeedPacket> packet(packets[i]);
                button->onClick += [packet] {
                    if (packet) packet->OnClick();
                };
            }
            Object* shovelObject = Object::Create("ShovelBank");
            shovel = shovelObject->AddComponent<game::ShovelBank>();
            shovel->shovel = Object::Create("Shovel", &shovelObject->GetTransform());
            Button* shovelButton = shovelObject->AddComponent<Button>();
            shovelButton->onClick += [this] { shovel->OnClick(); };
            Button* menu = Object::Create("MenuButton")->AddComponent<Button>();
            // Counts presses instead of opening a menu, so a test can tell whether Escape reached
            // the button.
            menu->onClick += [this] { ++menuPresses; };
            keys = Object::Create("Hotkeys")->AddComponent<game::BattleHotkeys>();
            keys->shovelButton = shovelButton;
            keys->menuButton = menu;
        };
        BuildScene(3);
    }
    // Runs two frames after the key, so the caller can check the outcome right away.
    void Press(vorn::Key key) {
        Input::InjectKey(key);
        runtime->StepFrames(2);
    }

    game::ShovelBank* shovel = nullptr;
    game::BattleHotkeys* keys = nullptr;
    int menuPresses = 0;
};

TEST_F(BattleHotkeysTest, NumberKeysArmBankPacketsInOrderOnlyWhereAClickWould) {
    ToBattle();
    Press(Key::Digit1);
    EXPECT_EQ(selection->selectedPacket(), packets[0]);
    Press(Key::Digit1);
    EXPECT_EQ(selection->selectedPacket(), nullptr) << "a second press disarms, as a second click";
    Press(Key::Digit2);
    EXPECT_EQ(selection->selectedPacket(), nullptr) << "the second is cooling";
    Press(Key::Digit3);
    EXPECT_EQ(selection->selectedPacket(), packets[2]);
    // The bank has three packets, so the ninth key finds none and must leave the third one armed.
    Press(Key::Digit9);
    EXPECT_EQ(selection->selectedPacket(), packets[2]) << "no ninth packet";
}

TEST_F(BattleHotkeysTest, SPicksTheShovelAndEscapeOrARightClickDropsWhatIsHeld) {
    ToBattle();
    Press(Key::S);
    EXPECT_TRUE(game::ShovelBank::ShovelPicked());
    // Escape has two uses, and dropping what is held comes first; the menu count of 0 shows that
    // one press does not do both.
    Press(Key::Escape);
    EXPECT_FALSE(game::ShovelBank::ShovelPicked());
    EXPECT_EQ(menuPresses, 0) << "Escape dropped the shovel only";
    Press(Key::Digit1);
    ASSERT_EQ(selection->selectedPacket(), packets[0]);
    // Checks the other way to drop a held packet: a secondary click.
    Input::InjectSecondaryClick({400, 400});
    runtime->StepFrames(1);
    EXPECT_EQ(selection->selectedPacket(), nullptr);
    Press(Key::Escape);
    EXPECT_EQ(menuPresses, 1) << "with nothing held Escape opens the menu";
}

TEST_F(BattleHotkeysTest, BeforeTheBattleNumberKeysTakePacketsOutOfTheBankLikeClicks) {
    ASSERT_TRUE(RunUntil([&] { return controller->State() == BattleState::Choosing; }));
    ChooseAll();
    // While plants are still being chosen the key takes the second packet out, and the third moves
    // up from index 2 to index 1.
    Press(Key::Digit2);
    EXPECT_FALSE(packets[1]->inSeedBank);
    EXPECT_EQ(bank->Item(1), packets[2]);
}

}  // namespace
}  // namespace vorn::test
