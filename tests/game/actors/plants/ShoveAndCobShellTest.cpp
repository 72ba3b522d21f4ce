/*
 * Fires shove shots at planted rows and drops a cob shell on a group of creatures, then reads the
 * grid cells, positions and lost hp. A shove starts with a hit, holds the free cell while the
 * plants slide, and ends with the plants registered in their new cells or destroyed. The frame
 * counts matter: some checks must fall in the middle of a slide or a fall, others after it has
 * ended.
 */
#include <gtest/gtest.h>

#include "game/actors/plants/CobCannon.h"
#include "game/actors/plants/CobShell.h"
#include "game/actors/plants/KnockBackProjectile.h"
#include "game/actors/plants/PlantCell.h"
#include "game/actors/projectiles/ProjectileFixture.h"

namespace vorn::test {
namespace {

using game::Camp;
using game::KnockBackProjectile;
using game::Plant;

class ShoveAndCobShellTest : public ProjectileTest {
protected:
    // Null stands for a missing cell as well as for a cell without a normal plant.
    Plant* At(int x, int y) {
        game::VornGrid* cell = game::GridSystem::Current()->Cell(x, y);
        return cell ? game::PlantIn(*cell, game::PlantType::Normal) : nullptr;
    }
    // A zombie's shove shot flying left at the plant in that cell.
    void ShoveShot(int x, int y) {
        // Starts 1.5 to the right of the plant and flies left, so it meets that plant before the
        // ones behind it.
        Shot<KnockBackProjectile>(Lane(x, y) + Vec2{1.5f, 0}, {-1, 0}, Camp::ZOMBIE);
    }
};

TEST_F(ShoveAndCobShellTest, AShoveMovesTheRowBehindItOneCellAndOffTheLawn) {
    MakeLawn();
    // Row 2 is full from column 2 down to column 0.
    Plant* p0 = TestPlant(Base(0, 2));
    Plant* p1 = TestPlant(Base(1, 2));
    Plant* p2 = TestPlant(Base(2, 2));
    // Row 3 has a free cell at column 2 behind its two plants.
    Plant* q3 = TestPlant(Base(3, 3));
    Plant* q4 = TestPlant(Base(4, 3));
    // A Ref reads null once its object is destroyed, which the raw plant pointer can't show.
    Ref<Object> p0Object = &p0->Owner();
    Frames(1);
    ShoveShot(2, 2);
    ShoveShot(4, 3);
    // Twelve frames, 0.2 s, are enough for the shots to hit but not for the slide to end, so the
    // hold can still be seen.
    Frames(12);
    game::VornGrid* free = game::GridSystem::Current()->Cell(2, 3);
    ASSERT_NE(free->obstacle.Get(), nullptr) << "the free cell is held while plants slide in";
    EXPECT_EQ(free->obstacle->Tag(), KnockBackProjectile::kHoldTag);
    Frames(40);
    EXPECT_EQ(p0Object.Get(), nullptr) << "pushed off the lawn";
    EXPECT_EQ(At(0, 2), p1);
    EXPECT_EQ(At(1, 2), p2);
    EXPECT_EQ(At(2, 2), nullptr);
    EXPECT_FLOAT_EQ(X(*p2), Base(1, 2).x);
    EXPECT_EQ(At(2, 3), q3);
    EXPECT_EQ(At(3, 3), q4);
    EXPECT_EQ(At(4, 3), nullptr);
    EXPECT_EQ(free->obstacle.Get(), nullptr) << "the hold is gone";
    // The controller that slides a plant takes itself off at the end, leaving the plant free to be
    // shoved again.
    EXPECT_EQ(p1->GetComponent<KnockBackProjectile::BackController>(), nullptr);
    EXPECT_LT(p2->hp(), p2->maxHp) << "the shot's hit came first";
}

TEST_F(ShoveAndCobShellTest, TombstonesAndCobCannonsCrushShovedPlants) {
    MakeLawn();
    Object* stone = Object::Create("Tombstone");
    stone->SetTag(KnockBackProjectile::BackController::kTombstoneTag);
    stone->GetTransform().SetPosition(Base(1, 4));
    auto* box = stone->AddComponent<BoxCollider>();
    box->SetSize({0.8f, 1});
    // Half of the height 1 is 0.5, so the box stands with its lower edge on the cell's base line.
    box->SetOffset({0, 0.5f});
    // The stone is a bare object, so its cell has to be told about it by hand.
    game::GridSystem::Current()->Cell(1, 4)->obstacle = stone;
    Plant* crushed = TestPlant(Base(2, 4));
    Ref<Object> crushedObject = &crushed->Owner();
    // A cob cannon is never shoved, and the plant shoved into it is crushed.
    Build<game::CobCannon>("Cannon", Base(0, 1), {}, [](Object& o) {
        auto* b = o.AddComponent<BoxCollider>();
        b->SetTrigger(true);
        b->SetSize({0.8f, 1.1f});
        b->SetOffset({0, 0.55f});
    });
    Plant* beside = TestPlant(Base(1, 1));
    Ref<Object> besideObject = &beside->Owner();
    Frames(1);
    ShoveShot(2, 4);
    ShoveShot(1, 1);
    Frames(60);
    EXPECT_EQ(crushedObject.Get(), nullptr) << "into the tombstone";
    EXPECT_EQ(besideObject.Get(), nullptr) << "into the cannon";
    // At finds the cannon only if it still fills the normal plant slot of its cell, so this checks
    // the grid as well as the position.
    EXPECT_FLOAT_EQ(X(*At(0, 1)), Base(0, 1).x) << "the cannon stays";
}

TEST_F(ShoveAndCobShellTest, ACobShellFallsOnItsTargetAndBlastsTheZombiesRoundIt) {
    MakeLawn();
    const Vec2 target = Base(4, 0);
    game::Creature* hit = Target(target);
    // One column and one row off the target, a corner of the 3 × 3 blast. The next creature is two
    // columns away and just outside it.
    game::Creature* below = Target(Base(5, 1));
    game::Creature* far = Target(Base(6, 0));
    // Stands inside the blast, so only its camp can spare it.
    game::Creature* plant = Target(Base(3, 0), Camp::PLANT);
    auto* shell = Build<game::CobShell>("Shell", Base(0, 3) + Vec2{0, 4}, [&](game::CobShell& s) {
        s.targetPosition = target;
        s.damage = game::Damage::ONE * 300;
        s.explosion.SetPath("templates/fx/PeaSplat.json");
        s.shadowSize = 1;
    });
    Ref<Object> shellObject = &shell->Owner();
    shell->GetTransform().SetRotation(game::CobShell::kLaunchRotation);
    Frames(60);
    EXPECT_FALSE(shell->shadow()->ActiveSelf()) << "no shadow while it rises";
    // The shell was launched above row 3, yet its row is already that of its target.
    EXPECT_EQ(shell->GetRow(), 0);
    Frames(70);
    // After 130 frames the shell has fallen for 10 frames at 10 a second from a height of 20: 20 -
    // 1.67 = 18.33. The margin of 0.2 is little more than one frame of fall.
    EXPECT_NEAR(shell->GetTransform().Position().y, TestGeometry().GetBaseY(0) + 20 - 10 * 10 / 60.0f, 0.2f);
    EXPECT_FLOAT_EQ(shell->GetTransform().Rotation(), game::CobShell::kFallRotation);
    EXPECT_TRUE(shell->shadow()->ActiveSelf());
    EXPECT_FLOAT_EQ(Lost(*hit), 0);
    // The remaining 18.33 at 10 a second takes another 110 frames.
    Frames(110);
    EXPECT_EQ(shellObject.Get(), nullptr);
    EXPECT_FLOAT_EQ(Lost(*hit), 300);
    EXPECT_FLOAT_EQ(Lost(*below), 300) << "the blast covers 3 × 3 cells";
    EXPECT_FLOAT_EQ(Lost(*far), 0);
    EXPECT_FLOAT_EQ(Lost(*plant), 0) << "plants are spared";
}

}  // namespace
}  // namespace vorn::test
