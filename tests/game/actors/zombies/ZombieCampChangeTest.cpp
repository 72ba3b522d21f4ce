/*
 * Turns a zombie to the plants' side through HypnoShroom and checks what it takes over.
 * ControlZombie is called on a zombie in the middle of eating, so camp, facing, meal, colour,
 * damage attributes and health all show in one pass. The second test calls AttributeToSummoned
 * alone, which separates the attribute transfer from the change of camp.
 */
#include <gtest/gtest.h>

#include "game/actors/plants/HypnoShroom.h"
#include "game/actors/zombies/ZombieFixture.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::test {
namespace {

using game::Camp;
using game::HypnoShroom;

class ZombieCampChangeTest : public ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        MakeLawn();
    }
};

TEST_F(ZombieCampChangeTest, AControlledZombieTurnsDropsItsMealAndTakesTheSummonersAttributes) {
    auto player = std::make_shared<game::Player>();
    player->talantTree.friendZombieHealthBonus = 0.5f;
    player->talantTree.friendZombieHealthAddition = 10;
    game::PlayerManager::SetCurrentPlayer(player);
    game::Plant* summoner = TestPlant(Base(3, 2));
    summoner->attribute.damageMultiple[game::Element::Fire] = 2;
    summoner->attribute.damageAddition[game::Element::Physical] = 5;
    game::BasicZombie* zombie = Zombie(Base(3, 2) + Vec2{1.2f, 0});
    // The zombie needs time to walk up and bite; without a meal in progress, the later check that
    // the target is dropped would prove nothing.
    for (int i = 0; i < 600 && !zombie->attackTarget; ++i) Frames(1);
    ASSERT_EQ(zombie->attackTarget.Get(), summoner) << "it is eating the summoner";
    zombie->attribute.damageAddition[game::Element::Physical] = 3;
    const float maxHp = zombie->maxHp;
    // Halving the hit points sets them apart from the maximum, so a refill or a scaling along with
    // maxHp would be noticed.
    zombie->hp(maxHp / 2);

    HypnoShroom::ControlZombie(*summoner, *zombie);

    EXPECT_EQ(zombie->camp, Camp::PLANT);
    EXPECT_LT(zombie->GetTransform().LocalScale().x, 0) << "faces right";
    EXPECT_EQ(zombie->attackTarget.Get(), nullptr);
    EXPECT_FLOAT_EQ(zombie->initialColor.g, 0);
    EXPECT_FLOAT_EQ(zombie->initialColor.b, 0.5f);
    EXPECT_FLOAT_EQ(zombie->attribute.damageMultiple[game::Element::Fire], 2);
    EXPECT_FLOAT_EQ(zombie->attribute.damageAddition[game::Element::Physical], 8)
        << "its own plus the summoner's";
    // The percentage applies before the flat addition: a maximum of 200 becomes 200 * 1.5 + 10 =
    // 310, while the current 100 stays 100.
    EXPECT_FLOAT_EQ(zombie->maxHp, maxHp * 1.5f + 10);
    EXPECT_FLOAT_EQ(zombie->hp(), maxHp / 2) << "hit points stay";
    EXPECT_EQ(game::Zombie::AliveZombieCampCount(), 0);

    // Facing is the sign of the x scale, so a second mirroring would turn the zombie back to the
    // left.
    const float turnedScale = zombie->GetTransform().LocalScale().x;
    zombie->JoinPlantCamp(HypnoShroom::kHypnotisedColor);
    EXPECT_FLOAT_EQ(zombie->GetTransform().LocalScale().x, turnedScale) << "a turned zombie stays turned";
}

TEST_F(ZombieCampChangeTest, WithoutAProfileOnlyTheDamageIsHandedOver) {
    game::Plant* summoner = TestPlant(Base(2, 1));
    summoner->attribute.damageScale = 3;  // not handed over
    game::BasicZombie* zombie = Zombie(Base(6, 1));
    Frames(1);
    const float maxHp = zombie->maxHp;
    HypnoShroom::AttributeToSummoned(*summoner, *zombie);
    EXPECT_FLOAT_EQ(zombie->maxHp, maxHp);
    EXPECT_FLOAT_EQ(zombie->attribute.damageScale, 1);
    EXPECT_EQ(zombie->camp, Camp::ZOMBIE) << "the hand-over alone changes no camp";
}

}  // namespace
}  // namespace vorn::test
