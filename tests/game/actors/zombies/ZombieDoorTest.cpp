/*
 * Checks which hits a door zombie's door takes and how its arms change once the door is gone. Each
 * hit carries a source that reports a side and whether it is a fume, or has no source at all; the
 * door's defense, the zombie's hit points and its slowing and poisoning then show where the hit
 * went.
 */
#include <gtest/gtest.h>

#include "game/actors/zombies/DoorZombie.h"
#include "game/actors/zombies/ZombieDoor.h"
#include "game/actors/zombies/ZombieFixture.h"

namespace vorn::test {
namespace {

using game::Damage;
using game::Element;

// Reports a fixed side and fume flag as the source of a hit. The sign of x is what matters to the
// door: -1 is the front and 1 the back.
struct Holder : game::IDamageHolder {
    Vec2 side;
    bool fume = false;
    Holder(Vec2 s, bool f) : side(s), fume(f) {}
    Vec2 GetDamagePosition() const override { return side; }
    bool IsFume() const override { return fume; }
};

class ZombieDoorTest : public ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        MakeLawn();
    }
};

// A hit that slows and poisons; the door either takes it (and those with it) or lets it by.
TEST_F(ZombieDoorTest, TheDoorStopsFrontalHitsWithTheirSlowingAndPoisoningAndLetsTheRestPass) {
    struct Case {
        const char* what;
        bool hasHolder;
        Vec2 side;
        bool fume, continuous;
        // Expected result. The door lets by a hit whose source is behind, has no side or is a
        // fume; without a source, a continuous hit passes and a single blast is stopped.
        bool blocked;
    } cases[] = {
        {"a pea from the front", true, {-1, 0}, false, false, true},
        {"a blow from behind", true, {1, 0}, false, false, false},
        {"a fume from the front", true, {-1, 0}, true, false, false},
        {"a blow from no side", true, {0, 0}, false, false, false},
        {"from above: not the back", true, {0, 1}, false, false, true},
        {"continuous, no holder", false, {}, false, true, false},
        {"a blast: no holder, not continuous", false, {}, false, false, true},
    };
    int row = 0;
    for (const Case& c : cases) {
        auto* zombie = SpawnAs<game::DoorZombie>("templates/zombies/DoorZombie.json", Base(6, row++ % 5));
        ASSERT_NE(zombie, nullptr);
        Frames(1);
        game::Armor* door = zombie->door.Get();
        ASSERT_TRUE(door && dynamic_cast<game::ZombieDoor*>(door)) << c.what;
        Damage hit;
        // Three elements in one hit show that it is not split: a stopped hit must neither hurt,
        // slow nor poison, and a passing one must do all three without touching the door.
        hit[Element::Physical] = 20;
        hit[Element::Cold] = 5;
        hit[Element::Poison] = 10;
        hit.isContinous = c.continuous;
        Holder holder(c.side, c.fume);
        const float hp = zombie->hp();
        zombie->OnGetDamage(hit, c.hasHolder ? &holder : nullptr);
        EXPECT_EQ(door->defense() < door->maxDefense, c.blocked) << c.what;
        EXPECT_EQ(zombie->hp() < hp, !c.blocked) << c.what;
        EXPECT_EQ(zombie->abnormalTimes.slow > 0, !c.blocked) << c.what;
        EXPECT_EQ(zombie->IsPoisoned(), !c.blocked) << c.what;
        Destroy(&zombie->Owner());
        Frames(1);
    }
}

TEST_F(ZombieDoorTest, ItHoldsTheDoorWhileWalkingAndLosesAnArmOnlyWithoutIt) {
    auto* zombie = SpawnAs<game::DoorZombie>("templates/zombies/DoorZombie.json", Base(6, 1));
    ASSERT_NE(zombie, nullptr);
    Frames(2);
    MovieClip* clip = zombie->movieClip();
    // The clip has two arms for the same place: the zombie's own and the one holding the door. One
    // is shown at a time, and the door decides which.
    ClipPart own = clip->FindPart("ArmFront");
    ClipPart holding = clip->FindPart("DoorArm");
    EXPECT_TRUE(holding.IsVisible());
    EXPECT_FALSE(own.IsVisible());
    EXPECT_FALSE(zombie->willDropArmOnHalfHp());
    Holder front({-1, 0}, false);
    // The hit must be large enough to spend the door yet leave the zombie alive, since the arm
    // checks below need a living zombie.
    zombie->OnGetDamage(Damage::ONE * 1200, &front);  // through the door, a little into it
    Frames(1);
    EXPECT_TRUE(zombie->door->spent());
    EXPECT_TRUE(zombie->isAlive());
    EXPECT_TRUE(own.IsVisible());
    EXPECT_FALSE(holding.IsVisible());
    EXPECT_TRUE(zombie->willDropArmOnHalfHp());
}

}  // namespace
}  // namespace vorn::test
