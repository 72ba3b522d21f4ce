/*
 * Checks when a zombie's body leaves the lawn and from where it may attack. Each case uses a fresh
 * row, sets the zombie's flags, camp or speed before its first frame, then runs a few frames and
 * looks at the result. Bodies are watched through a Ref, which turns false once the object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "game/actors/zombies/ZombieFixture.h"
#include "game/lawn/GridSystem.h"

namespace vorn::test {
namespace {

using game::Damage;
using game::Element;

class ZombieDeathTest : public ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        MakeLawn();
    }
};

TEST_F(ZombieDeathTest, TheBodyStaysForItsDeathUnlessItHasNoneOrBurnsToAsh) {
    struct Case {
        const char* what;
        bool dieWithoutBody, immuneCharring;
        Element blow;
        bool bodyStays;
    } cases[] = {
        {"a plain kill plays the death", false, false, Element::Physical, true},
        {"no body: gone at once", true, false, Element::Physical, false},
        {"burnt: gone, ash left", false, false, Element::Fire, false},
        {"immune to charring: dies with its body", false, true, Element::Fire, true},
    };
    int row = 0;
    for (const Case& c : cases) {
        game::BasicZombie* zombie = Zombie(Base(6, row++ % 5));
        ASSERT_NE(zombie, nullptr);
        zombie->dieWithoutBody = c.dieWithoutBody;
        zombie->immuneCharring = c.immuneCharring;
        Frames(1);
        Ref<Object> body(&zombie->Owner());
        Damage blow;
        // Ten times the maximum, dealt in a single element, kills in one blow and leaves no doubt
        // whether fire did it.
        blow[c.blow] = zombie->maxHp * 10;
        zombie->OnGetDamage(blow, nullptr);
        Frames(1);
        // One frame after the blow, a body that plays its death is still present, while the others
        // are already destroyed.
        EXPECT_EQ(static_cast<bool>(body), c.bodyStays) << c.what;
    }
}

TEST_F(ZombieDeathTest, AFriendlyZombieLeavesOnlyBeyondThreeUnitsRightOfTheLawn) {
    const float right = game::GridSystem::Current()->right();
    struct Case {
        game::Camp camp;
        float beyond;
        bool stays;
    };
    int row = 0;
    // 2.9 and 3.1 lie on either side of the limit of 3 units. The last case shows that the limit
    // does not apply to the zombie camp at the same distance.
    for (Case c : {Case{game::Camp::PLANT, 2.9f, true}, Case{game::Camp::PLANT, 3.1f, false},
                   Case{game::Camp::ZOMBIE, 3.1f, true}}) {
        game::BasicZombie* zombie = Zombie({right + c.beyond, Base(0, row++).y});
        ASSERT_NE(zombie, nullptr);
        zombie->attribute.speedScale = 0;  // stands where it is put
        zombie->ChangeCamp(c.camp);
        Ref<Object> body(&zombie->Owner());
        Frames(2);
        EXPECT_EQ(static_cast<bool>(body), c.stays) << c.beyond;
    }
}

TEST_F(ZombieDeathTest, AZombieTakesNoTargetUntilWithinHalfAUnitOfTheLawnsRightEdge) {
    const float right = game::GridSystem::Current()->right();
    int row = 0;
    for (auto [beyond, bites] : {std::pair{0.7f, false}, std::pair{0.3f, true}}) {
        const float y = Base(0, row++).y;
        // The plant stands 0.4 to the left of the zombie in both cases, so they differ just in the
        // distance from the edge: 0.7 is beyond the half unit, 0.3 within it.
        game::Plant* plant = TestPlant({right + beyond - 0.4f, y});
        game::BasicZombie* zombie = Zombie({right + beyond, y});
        ASSERT_TRUE(plant && zombie);
        zombie->attribute.speedScale = 0;  // stands where it is put, touching the plant
        Frames(30);
        EXPECT_EQ(zombie->attackTarget.Get() == plant, bites) << beyond;
    }
}

}  // namespace
}  // namespace vorn::test
