/*
 * Kills a flag zombie with a single hit of 1000 points and checks that the flag part of its clip,
 * visible while it lived, is hidden two frames later, read through the same part handle.
 */
#include <gtest/gtest.h>

#include "game/actors/zombies/FlagZombie.h"
#include "game/actors/zombies/ZombieFixture.h"

namespace vorn::test {
namespace {

class FlagZombieTest : public ZombieTest {};

TEST_F(FlagZombieTest, TheFlagGoesDownWithItsBearer) {
    MakeLawn();
    auto* zombie = SpawnAs<game::FlagZombie>("templates/zombies/FlagZombie.json", Base(6, 1));
    ASSERT_NE(zombie, nullptr);
    Frames(2);
    ClipPart flag = zombie->movieClip()->FindPart("Flag");
    ASSERT_TRUE(flag);
    EXPECT_TRUE(flag.IsVisible());
    zombie->OnGetDamage(game::Damage::ONE * 1000, nullptr);
    Frames(2);
    EXPECT_FALSE(zombie->isAlive());
    EXPECT_FALSE(flag.IsVisible());
}

}  // namespace
}  // namespace vorn::test
