// The bowling nuts rolling on a lawn of known geometry: their clip drives them, zombies turn
// them into other rows, the lawn's edges turn them back, the exploding one blasts a 3×3 area.
#include "engine/anim/ClipModule.h"
#include "engine/anim/MovieClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/plants/Bowling.h"
#include "game/actors/plants/BowlingSteering.h"
#include "game/actors/plants/ExplosiveBowling.h"
#include "game/actors/plants/Plant.h"
#include "game/bench/BenchZombie.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::BenchZombie;
using game::Bowling;
using game::Camp;
using game::Element;
using game::ExplosiveBowling;
using game::GridSystem;
using game::Plant;

// A ball part that turns and a ground marker that slides back 0.05 a frame: 12 frames at 24
// per second, so the nut rolls 0.6 units each half second loop (plus the seam nudge).
std::shared_ptr<ClipAsset> RollClip() {
    auto a = std::make_shared<ClipAsset>();
    a->path = "test/bowling_nut.clip";
    a->parts = {{"Ball", -1, {}}, {"Ground", -1, {}}};
    const int length = 12;
    a->sequences.push_back({"Roll", 0, length - 1, 24, true, 0});
    for (int f = 0; f <= length; ++f) {
        ClipPose ball;
        ball.rotation = -30.0f * static_cast<float>(f);
        ClipPose ground;
        // After the 12 frames of a loop the marker stands at -0.6, which is the distance the nut
        // rolls forward.
        ground.position = {-0.05f * static_cast<float>(f), 0};
        // Each frame's poses go in the order of `parts`, first Ball, then Ground.
        a->poses.push_back(ball);
        a->poses.push_back(ground);
    }
    a->frameCount = length;
    a->BuildDrawOrder();
    return a;
}

class BowlingTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        ClipModule::Of(*runtime);
        grid = MakeGrid();
    }

    // Makes a nut of either kind: the Plant part gives it row and health, T rolls it and deals the
    // damage. Clip, body, collider and Plant are added before T within one build.
    template <class T = Bowling>
    T* MakeNut(Vec2 at, float damage = 100) {
        T* ball = nullptr;
        runtime->BeginBuild();
        Object* o = Object::Create("Nut");
        o->GetTransform().SetPosition(at);
        o->AddComponent<MovieClip>()->SetAsset(RollClip());
        o->AddComponent<Rigidbody>();
        o->AddComponent<CircleCollider>()->SetRadius(0.35f);
        o->GetComponent<CircleCollider>()->SetTrigger(true);
        Plant* plant = o->AddComponent<Plant>();
        plant->shadowSize = 0;
        plant->canOverlap = true;
        plant->edible = false;
        ball = o->AddComponent<T>();
        // Must match the part name in RollClip, as the nut takes its movement from that part.
        ball->moveReferenceObject = "Ground";
        ball->damage[Element::Physical] = damage;
        runtime->EndBuild();
        return ball;
    }

    // The first function sets the zombie's fields, the second gives the object its collider.
    BenchZombie* MakeZombie(Vec2 at, float hp = 1000) {
        return Build<BenchZombie>(
            "Zombie", at,
            [&](BenchZombie& z) {
                z.shadowSize = 0;
                z.camp = Camp::ZOMBIE;
                z.maxHp = hp;
            },
            [](Object& o) {
                auto* box = o.AddComponent<BoxCollider>();
                box->SetSize({0.5f, 1.6f});
                // Half the box's height, so the box stands on the zombie's base point and reaches
                // 1.6 up from it.
                box->SetOffset({0, 0.8f});
            });
    }

    GridSystem* grid = nullptr;
};

TEST_F(BowlingTest, TheClipRollsTheNutRightAndItLeavesTwoUnitsPastTheLawn) {
    Bowling* ball = MakeNut(Base(0, 2));
    Ref<Object> nut(&ball->Owner());
    Frames(1);
    EXPECT_TRUE(ball->nut()->lockHp);
    float start = nut->GetTransform().Position().x;
    Frames(60);
    float moved = nut->GetTransform().Position().x - start;
    // Two loops of 0.6 in a second, less the first step, plus two nudges.
    EXPECT_NEAR(moved, 1.2f + 2 * Bowling::kLoopNudge, 0.1f);
    EXPECT_FLOAT_EQ(nut->GetTransform().Position().y, Base(0, 2).y) << "rolling straight";
    // At about 1.2 units a second this is over 14 units more, enough to cross the lawn and the two
    // units past it.
    Frames(60 * 12);
    EXPECT_FALSE(nut) << "gone past the lawn";
}

TEST_F(BowlingTest, AHitTurnsTheNutIntoAnotherRowAndTheTopEdgeTurnsItBack) {
    Bowling* ball = MakeNut(Base(0, 2));
    Ref<Object> nut(&ball->Owner());
    BenchZombie* first = MakeZombie(Base(2, 2));
    // It stands at column 1, so the nut meets it before `first`. The colliders may touch, and only
    // the row tells that it must not be hit.
    BenchZombie* below = MakeZombie(Base(1, 3) + Vec2(0.6f, 0));  // reaches up into row 2's lane
    Random::Game().Script({0.2});                                 // rolling straight: up
    float maxY = -100;
    int rowAfterHit = -1;
    // Steps one frame at a time to catch the highest point and the first row change. It ends when
    // the nut heads down or is gone, or after ten seconds.
    for (int i = 0; i < 600 && nut; ++i) {
        Frames(1);
        if (!nut) break;
        maxY = std::max(maxY, nut->GetTransform().Position().y);
        // Recorded once, and only after `first` has lost health, so the row change is known to
        // follow the hit.
        if (rowAfterHit < 0 && first->hp() < first->maxHp && ball->nut()->row() != 2)
            rowAfterHit = ball->nut()->row();
        if (ball->speedY() < 0) break;  // turned at the top
    }
    EXPECT_FLOAT_EQ(first->hp(), 900) << "one hit, not one per frame of contact";
    EXPECT_FLOAT_EQ(below->hp(), below->maxHp) << "a zombie of the row below is not hit";
    EXPECT_EQ(rowAfterHit, 1) << "up into the row above";
    EXPECT_EQ(ball->speedY(), -1);
    float top = grid->top();
    // The nut turns on the first frame it is inside the margin, so its highest point may differ
    // from the line by a frame's movement; 0.05 allows for that.
    EXPECT_GE(maxY, top - game::BowlingSteering::kEdgeMargin - 0.05f);
    EXPECT_LE(maxY, top - game::BowlingSteering::kEdgeMargin + 0.05f)
        << "turned within half a unit of the top";
}

TEST_F(BowlingTest, InTheTopRowAHitSendsTheNutDown) {
    Bowling* ball = MakeNut(Base(0, 0));
    ball->speedY(0);
    BenchZombie* zombie = MakeZombie(Base(2, 0));
    Random::Game().Script({0.2});  // would pick up, but the top row only goes down
    // Stops at the first lost health, so the direction is read right after the hit and before an
    // edge could change it.
    for (int i = 0; i < 200 && zombie->hp() == zombie->maxHp; ++i) Frames(1);
    EXPECT_LT(zombie->hp(), zombie->maxHp);
    EXPECT_EQ(ball->speedY(), -1);
}

TEST_F(BowlingTest, TheExplodingNutBlastsTheZombiesWithinOneRowAndGoes) {
    // The damage is 500 against 1000 health, so the zombies hit survive and can be read after the
    // blast.
    ExplosiveBowling* ball = MakeNut<ExplosiveBowling>(Base(0, 2), 500);
    Ref<Object> nut(&ball->Owner());
    BenchZombie* target = MakeZombie(Base(3, 2));
    // One row from the target and caught by the blast. The next one is two rows away and the last
    // three columns away, so both keep full health.
    BenchZombie* above = MakeZombie(Base(3, 1));
    BenchZombie* twoAbove = MakeZombie(Base(3, 0));
    BenchZombie* farRight = MakeZombie(Base(6, 2));
    for (int i = 0; i < 300 && nut; ++i) Frames(1);
    EXPECT_FALSE(nut);
    EXPECT_FLOAT_EQ(target->hp(), 500);
    EXPECT_FLOAT_EQ(above->hp(), 500);
    EXPECT_FLOAT_EQ(twoAbove->hp(), 1000);
    EXPECT_FLOAT_EQ(farRight->hp(), 1000);
}

}  // namespace
}  // namespace vorn::test
