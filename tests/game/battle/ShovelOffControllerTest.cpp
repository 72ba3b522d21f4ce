// The shovel digs up the topmost plant of the pressed cell, one per pick.
#include <gtest/gtest.h>

#include "PlantingSceneFixture.h"
#include "game/lawn/Fx.h"

namespace vorn::test {
namespace {

using game::PlantType;

class ShovelOffControllerTest : public PlantingSceneTest {
protected:
    void Shovel(Vec2i cell) {
        bank->OnClick();
        ASSERT_TRUE(shovelling->Enabled());
        PressCell(cell);
        EXPECT_FALSE(game::ShovelBank::ShovelPicked()) << "the shovel goes back after every press";
        EXPECT_FALSE(shovelling->Enabled());
    }
    int Dirt() const {
        int n = 0;
        for (game::Fx* fx : runtime->FindObjectsOfType<game::Fx>())
            n += fx->Owner().Name().starts_with("Dirt");
        return n;
    }
};

TEST_F(ShovelOffControllerTest, TheShellGoesFirstThenThePlantThenThePad) {
    const Vec2i pond{3, 1};
    Place("Lilypad", pond);
    Place("WallNut", pond);
    Place("Pumpkin", pond);
    Ref<game::Plant> shell(PlantIn(pond, PlantType::Armor)), nut(PlantIn(pond, PlantType::Normal)),
        pad(PlantIn(pond, PlantType::Pallet));
    ASSERT_TRUE(shell && nut && pad);

    Shovel(pond);
    EXPECT_GT(shell->shineTime, 0) << "it flashes before it goes";
    EXPECT_EQ(PlantIn(pond, PlantType::Armor), nullptr) << "off the lawn at once";
    Frames(6);
    EXPECT_FALSE(shell);
    EXPECT_TRUE(nut && pad);
    EXPECT_EQ(Sounds("shovel"), 1);
    EXPECT_EQ(Dirt(), 0) << "no dirt on water";

    // Picked again while the nut still flashes: the pad is next, not the nut again.
    Shovel(pond);
    Shovel(pond);
    Frames(6);
    EXPECT_FALSE(nut);
    EXPECT_FALSE(pad);
    EXPECT_EQ(Events("shovel.removed"), 3);

    // A press with nothing to dig, or off the lawn, only puts the shovel back.
    Shovel(pond);
    bank->OnClick();
    Press(Base(0, 0) + Vec2{-2, 0});
    EXPECT_FALSE(shovelling->Enabled());
    EXPECT_EQ(Events("shovel.removed"), 3);
}

TEST_F(ShovelOffControllerTest, ItDigsOnlyThePlantCampAndLeavesDirtOnSoil) {
    game::Plant* hypnotised = Place("WallNut", {4, 2});
    hypnotised->camp = game::Camp::ZOMBIE;
    Shovel({4, 2});
    EXPECT_EQ(Events("shovel.removed"), 0);
    Place("WallNut", {5, 2});
    Shovel({5, 2});
    EXPECT_EQ(Events("shovel.removed"), 1);
    EXPECT_EQ(Dirt(), 1);
}

}  // namespace
}  // namespace vorn::test
