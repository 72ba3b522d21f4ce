/*
 * Damages a newspaper zombie from the front and follows its clip from Walk through Gasp to
 * Walk_NoPaper. Reader spawns the zombie, OnGetDamage delivers the hits, and a frame is run before
 * the gasp state is read. One test wears the paper down first, the other kills zombie and paper
 * together.
 */
#include <gtest/gtest.h>

#include "game/actors/creatures/Armor.h"
#include "game/actors/zombies/PaperZombie.h"
#include "game/actors/zombies/ZombieFixture.h"

namespace vorn::test {
namespace {

using game::Damage;

// A bare damage source that reports the left side, the same value a plant shot flying right gives.
struct Front : game::IDamageHolder {
    Vec2 GetDamagePosition() const override { return {-1, 0}; }
};

class PaperZombieTest : public ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        MakeLawn();
    }
    game::PaperZombie* Reader(int row) {
        auto* zombie = SpawnAs<game::PaperZombie>("templates/zombies/PaperZombie.json", Base(6, row));
        Frames(1);
        return zombie;
    }
    Front front;
};

TEST_F(PaperZombieTest, ItGaspsOnceWhenAHitLeavesItAliveWithoutPaperThenWalksMadAndFaster) {
    game::PaperZombie* zombie = Reader(1);
    ASSERT_NE(zombie, nullptr);
    game::Armor* paper = zombie->paper.Get();
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(zombie->movieClip()->State(), "Walk");
    const float readingSpeed = zombie->GetMoveSpeed();

    // This leaves the paper one point of defence, so the next hit of 20 is sure to finish it.
    zombie->OnGetDamage(Damage::ONE * (paper->maxDefense - 1), &front);
    Frames(1);
    EXPECT_FALSE(zombie->gasped()) << "paper left";
    zombie->OnGetDamage(Damage::ONE * 20, &front);  // the paper goes, the zombie stays
    Frames(1);
    EXPECT_TRUE(zombie->gasped());
    EXPECT_EQ(zombie->movieClip()->State(), "Gasp");
    EXPECT_EQ(zombie->GetMoveSpeed(), 0) << "it stands while it gasps";
    EXPECT_EQ(Logged("sound.start rarrgh"), 1);
    zombie->OnGetDamage(Damage::ONE * 5, &front);
    EXPECT_EQ(Logged("sound.start rarrgh"), 1) << "once only";

    for (int i = 0; i < 240 && zombie->movieClip()->State() == "Gasp"; ++i) Frames(1);
    EXPECT_EQ(zombie->movieClip()->State(), "Walk_NoPaper");
    MovieClip* clip = zombie->movieClip();
    EXPECT_EQ(clip->PartPicture(clip->PartIndex("Head")),
              clip->Asset()->FindPicture(game::PaperZombie::kMadHead));
    EXPECT_GT(zombie->GetMoveSpeed(), readingSpeed);
    const float x = X(*zombie);
    Frames(120);
    EXPECT_LT(X(*zombie), x - 1) << "the mad walk covers ground";
}

TEST_F(PaperZombieTest, AHitThatKillsItThroughThePaperBringsNoGasp) {
    game::PaperZombie* zombie = Reader(2);
    ASSERT_NE(zombie, nullptr);
    // One hit larger than paper and body together: the zombie is never alive without its paper,
    // which is the condition for the gasp.
    zombie->OnGetDamage(Damage::ONE * 5000, &front);
    Frames(1);
    EXPECT_FALSE(zombie->gasped());
    EXPECT_EQ(Logged("sound.start rarrgh"), 0);
}

}  // namespace
}  // namespace vorn::test
