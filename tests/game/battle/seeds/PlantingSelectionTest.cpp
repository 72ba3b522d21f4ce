// The seed pieces that start a planting or a shovelling: the packet's Plant, the selection that
// runs the planting system, the shovel button that runs the shovel system.
#include <gtest/gtest.h>

#include "../PlantingSceneFixture.h"
#include "game/lawn/Fx.h"

namespace vorn::test {
namespace {

class PlantingSelectionTest : public PlantingSceneTest {
protected:
    int FxNamed(const std::string& name) const {
        int n = 0;
        for (game::Fx* fx : runtime->FindObjectsOfType<game::Fx>()) n += fx->Owner().Name().starts_with(name);
        return n;
    }
};

TEST_F(PlantingSelectionTest, APacketReadsItsPlantAndPlantingPaysCoolsSplashesAndClearsTheSelection) {
    EXPECT_EQ(packet->price(), 50);
    EXPECT_FLOAT_EQ(packet->plantCD, 30);
    struct Case {
        Vec2i cell;
        const char* splash;
    };
    int sun = 300;
    game::Sun::SetValue(sun);
    for (Case c : {Case{{2, 0}, "Dirt"}, Case{{4, 1}, "WaterDrop"}}) {
        selection->SetSelectedPacket(packet);
        int splashes = FxNamed(c.splash);
        Object* made = packet->Plant(c.cell);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetTransform().Position().xy(), Base(c.cell.x, c.cell.y));
        EXPECT_EQ(game::Sun::Value(), sun -= 50);
        EXPECT_FLOAT_EQ(packet->coolTime(), 30);
        EXPECT_EQ(FxNamed(c.splash), splashes + 1) << c.splash;
        EXPECT_EQ(selection->selectedPacket(), nullptr);
        EXPECT_FALSE(planting->Enabled());
        Frames(1);
        EXPECT_EQ(made->GetComponent<game::Plant>(),
                  (*game::GridSystem::Current()->Cell(c.cell))[game::PlantType::Normal])
            << "the new plant holds its cell";
    }

    // The counter stops at 0; a free packet costs nothing and is used up.
    game::Sun::SetValue(20);
    packet->Plant({5, 2});
    EXPECT_EQ(game::Sun::Value(), 0);
    packet->isFree(true);
    game::Sun::SetValue(20);
    packet->Plant({6, 2});
    EXPECT_EQ(game::Sun::Value(), 20);
    Frames(1);
    EXPECT_TRUE(runtime->FindObjectsOfType<game::SeedPacket>().empty());
}

TEST_F(PlantingSelectionTest, TheSelectionRunsThePlantingSystemAndTheShovelButtonTheShovelSystem) {
    EXPECT_FALSE(planting->Enabled());
    EXPECT_FALSE(shovelling->Enabled());
    EXPECT_FALSE(selection->Owner().ActiveSelf()) << "no frame without a packet";

    selection->SetSelectedPacket(packet);
    EXPECT_TRUE(planting->Enabled());
    EXPECT_TRUE(selection->Owner().ActiveSelf());
    EXPECT_EQ(selection->GetTransform().Position().xy(), (Vec2{3, 5}));

    // Picking up the shovel drops the selection; a click on a packet puts the shovel back.
    bank->OnClick();
    EXPECT_TRUE(game::ShovelBank::ShovelPicked());
    EXPECT_TRUE(shovelling->Enabled());
    EXPECT_FALSE(bank->shovel->ActiveSelf());
    EXPECT_EQ(selection->selectedPacket(), nullptr);
    EXPECT_FALSE(planting->Enabled());
    packet->OnClick();
    EXPECT_FALSE(game::ShovelBank::ShovelPicked());
    EXPECT_FALSE(shovelling->Enabled());
    EXPECT_TRUE(bank->shovel->ActiveSelf());
    bank->OnClick();
    bank->OnClick();
    EXPECT_FALSE(shovelling->Enabled()) << "a second click puts it back";

    // An armed packet that is destroyed drops the selection by itself.
    selection->SetSelectedPacket(packet);
    Destroy(&packet->Owner());
    Frames(2);
    EXPECT_FALSE(planting->Enabled());
    EXPECT_FALSE(selection->Owner().ActiveSelf());
}

}  // namespace
}  // namespace vorn::test
