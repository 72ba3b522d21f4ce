/*
 * Checks what a lawn object works out from its position during a frame: its row, its altitude
 * above that row's ground line, and the place and scale of its shadow. The fixture sets up a grid
 * and an effects provider before the objects are made. The shadow is a separate object that
 * follows its owner and is destroyed with it. Without a grid there is no ground line to measure
 * from, and the row stays as it was set.
 */
#include <gtest/gtest.h>

#include "game/lawn/VornObject.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::VornObject;

class VornObjectTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        grid = MakeGrid();
        effects = MakeEffects();
    }
    VornObject* Make(Vec3 at, float shadowSize = 1, Vec3 scale = {1, 1, 1}) {
        runtime->BeginBuild();
        Object* o = Object::Create("Thing");
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetLocalScale(scale);
        auto* v = o->AddComponent<VornObject>();
        // Set before the build ends, so the size is in place when the object starts to run.
        v->shadowSize = shadowSize;
        runtime->EndBuild();
        return v;
    }
    game::GridSystem* grid = nullptr;
    game::FxProvider* effects = nullptr;
};

TEST_F(VornObjectTest, AltitudeAndShadowPlacement) {
    const float ground = grid->GetBaseY(2);
    const float x = Base(4, 2).x;
    // The shadow's scale is shadowSize times the size of the x scale, divided by 1 + 0.275 *
    // altitude. At 0.5 up that is 1.5 / 1.1375, about 1.32; with an x scale of -2 it doubles and
    // stays positive, so mirroring does not flip the shadow.
    struct Case {
        const char* what;
        float above;
        Vec3 scale;
        float altitude;
        bool onGroundLine;  // else at the object's own position
        float shadowScale;
    } cases[] = {
        {"standing", 0, {1, 1, 1}, 0, false, 1.5f},
        {"a hair above reads 0", 0.00005f, {1, 1, 1}, 0, false, 1.5f},
        {"half a unit up", 0.5f, {1, 1, 1}, 0.5f, true, 1.5f / (1 + 0.275f * 0.5f)},
        {"mirrored and doubled", 0.5f, {-2, 1, 1}, 0.5f, true, 1.5f * 2 / (1 + 0.275f * 0.5f)},
        {"below its ground line", -0.15f, {1, 1, 1}, 0, false, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VornObject* thing = Make({x, ground + c.above, 0.25f}, 1.5f, c.scale);
        Frames(1);
        EXPECT_FLOAT_EQ(thing->altitude(), c.altitude);
        Object* shadow = thing->shadow();
        ASSERT_NE(shadow, nullptr);
        Vec3 at = shadow->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, x);
        // In the air the shadow drops to the ground line at z = 0. At altitude 0, which includes
        // an object below its ground line, it sits at the object's own position and keeps its z.
        if (c.onGroundLine) {
            EXPECT_FLOAT_EQ(at.y, ground);
            EXPECT_FLOAT_EQ(at.z, 0);
        } else {
            EXPECT_FLOAT_EQ(at.y, ground + c.above);
            EXPECT_FLOAT_EQ(at.z, 0.25f);
        }
        Vec3 s = shadow->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(s.x, c.shadowScale);
        EXPECT_FLOAT_EQ(s.y, c.shadowScale);
        EXPECT_FLOAT_EQ(s.z, c.shadowScale);
        Destroy(&thing->Owner());
        Frames(1);
    }
}

TEST_F(VornObjectTest, TheShadowFollowsAndGoesWithItsObject) {
    VornObject* thing = Make({Base(1, 1).x, grid->GetBaseY(1), 0});
    Frames(1);
    // Held as a Ref, so that it can be asked after the owner is destroyed whether the shadow is
    // still there.
    Ref<Object> shadow = thing->shadow();
    ASSERT_TRUE(shadow);
    thing->GetTransform().SetPosition(Vec3(Base(3, 1), 0));
    Frames(1);
    EXPECT_FLOAT_EQ(shadow->GetTransform().Position().x, Base(3, 1).x);
    Destroy(&thing->Owner());
    Frames(1);
    EXPECT_FALSE(shadow.IsAlive());
}

TEST_F(VornObjectTest, NoShadowWithoutASize) {
    size_t before = runtime->LiveComponentCount();
    // The object hangs one unit above the ground line, so the size of 0 alone keeps the shadow
    // away.
    VornObject* thing = Make({Base(1, 1).x, grid->GetBaseY(1) + 1, 0}, 0);
    Frames(2);
    EXPECT_EQ(thing->shadow(), nullptr);
    EXPECT_EQ(runtime->LiveComponentCount(), before + 1) << "nothing but the object itself was made";
}

TEST_F(VornObjectTest, WritingANegativeAltitudeStoresZero) {
    VornObject* thing = Make({0, 0, 0}, 0);
    // No frame runs in this test, so the values read back are those the setter stored, not ones
    // worked out from the position. Tiny heights count as ground as well: 0.00009 becomes 0 while
    // 0.0002 is kept.
    thing->altitude(-2);
    EXPECT_EQ(thing->altitude(), 0);
    thing->altitude(0.00009f);
    EXPECT_EQ(thing->altitude(), 0);
    thing->altitude(0.0002f);
    EXPECT_FLOAT_EQ(thing->altitude(), 0.0002f);
}

TEST_F(VornObjectTest, WithoutAGridTheRowIsKept) {
    Destroy(&grid->Owner());
    Frames(1);
    // With a grid, y = -100 would be clamped to the last row, 4; the row 3 written below survives
    // because there is none.
    VornObject* thing = Make({0, -100, 0}, 0);
    thing->row(3);
    Frames(1);
    EXPECT_EQ(thing->row(), 3);
    EXPECT_EQ(thing->altitude(), 0);
}

}  // namespace
}  // namespace vorn::test
