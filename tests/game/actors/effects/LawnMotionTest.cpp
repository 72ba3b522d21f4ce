// Things that move or change by themselves on the lawn: the returning shot, the crater.
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/effects/Crater.h"
#include "game/actors/effects/ProjectileReturnController.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::Crater;
using game::GridSystem;
using game::ProjectileReturnController;

class LawnMotionTest : public LawnTest {};

TEST_F(LawnMotionTest, AReturningShotTurnsOnceAtTheRightEdgeAndGoesWhenBackAtItsStart) {
    GridSystem* grid = MakeGrid();  // right edge 5.8
    ProjectileReturnController* back =
        Build<ProjectileReturnController>("Boomerang", {-1, 0}, {}, [](Object& o) {
            // At 6 units a second a frame covers 0.1 units, which sets the tolerances below. From
            // -1 to 5.8 takes about 68 frames and the way back as many, well within the loop's
            // 300.
            o.AddComponent<Rigidbody>()->SetVelocity({6, 0});
            o.AddComponent<CircleCollider>()->SetTrigger(true);
        });
    Ref<Object> shot(&back->Owner());
    float furthest = -100;
    int turns = 0;
    float lastVelocity = 6;
    for (int i = 0; i < 300 && shot; ++i) {
        Frames(1);
        // The shot may be destroyed within the frame just run, so it is checked again before it is
        // used.
        if (!shot) break;
        furthest = std::max(furthest, shot->GetTransform().Position().x);
        float v = shot->GetComponent<Rigidbody>()->Velocity().x;
        // Adds one whenever the sign of the horizontal speed differs from the frame before; a shot
        // that jittered at the edge would count more than one turn.
        turns += (v > 0) != (lastVelocity > 0);
        lastVelocity = v;
        EXPECT_GT(shot->GetTransform().Position().x, -1.0f - 0.11f) << "never far past its start";
    }
    EXPECT_FALSE(shot);
    EXPECT_EQ(turns, 1);
    // It must reach the edge before turning, and may overshoot by less than two frames of flight.
    EXPECT_GE(furthest, grid->right());
    EXPECT_LT(furthest, grid->right() + 0.2f);
}

TEST_F(LawnMotionTest, ACraterFadesAfterAMinuteAndFreesItsCellAfterTwo) {
    GridSystem* grid = MakeGrid();
    game::FxProvider* fx = MakeEffects();
    ASSERT_NE(fx, nullptr);
    Ref<Object> crater(fx->CreateCrater(Base(3, 2) + Vec2(0.2f, 0.3f)));
    ASSERT_TRUE(crater);
    auto* fading = crater->GetComponent<Crater>();
    ASSERT_NE(fading, nullptr);
    // The path is copied before any time passes, to compare with after the picture has changed.
    std::string fresh = crater->GetComponentInChildren<SpriteRenderer>()->picture.Path();
    EXPECT_FALSE(grid->Cell(3, 2)->isEmpty());

    // The checks fall on both sides of each limit: 59 s and 60.5 s for the fading, then 119.5 s
    // and 121 s for the removal.
    Frames(60 * 59);
    EXPECT_FALSE(fading->faded());
    Frames(90);
    EXPECT_TRUE(fading->faded());
    EXPECT_NE(crater->GetComponentInChildren<SpriteRenderer>()->picture.Path(), fresh);
    EXPECT_EQ(crater->GetComponentInChildren<SpriteRenderer>()->picture.Path(), fading->fading.Path());
    Frames(60 * 59);
    EXPECT_TRUE(crater);
    Frames(90);
    EXPECT_FALSE(crater);
    // Once the crater is destroyed the cell counts as empty again, with no separate call to free
    // it.
    EXPECT_TRUE(grid->Cell(3, 2)->isEmpty());
}

}  // namespace
}  // namespace vorn::test
