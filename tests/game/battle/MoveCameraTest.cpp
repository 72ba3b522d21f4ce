/*
 * Checks the sideways shift of the camera for different screen shapes and its pans between the
 * battle and preview positions. The shift is first tested as a plain function of the aspect ratio,
 * then on a real camera whose display is resized while it runs. Pans are timed by counting frames,
 * 60 to the second.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "game/battle/MoveCamera.h"
#include "support/CoreFixture.h"

namespace vorn::game {
namespace {

// Between 2:1 and 21:9 the shift fades evenly: the halfway ratio of about 2.167 gets half of −4/3,
// which is −2/3. A ratio of 3 lies beyond the range and stays at 0.
TEST(MoveCameraOffset, NarrowAndWideScreensMoveLeftAndTheDesignShapeStays) {
    struct Case {
        float aspect, offset;
    };
    // Past 2:1 the shift returns to 0 at 21:9, the widest picture.
    for (Case c : {Case{4.0f / 3, -4.0f / 3}, Case{2, -4.0f / 3}, Case{16.0f / 9, 0}, Case{1920.0f / 1080, 0},
                   Case{2 + (21.0f / 9 - 2) / 2, -2.0f / 3}, Case{21.0f / 9, 0}, Case{3, 0}})
        EXPECT_NEAR(MoveCamera::AspectOffset(c.aspect), c.offset, 1e-5) << "aspect " << c.aspect;
}

class MoveCameraTest : public test::CoreTest {
protected:
    // The display and its null backend exist before the camera is made. The given x becomes the
    // battle position, and previewX is set before the first frame, in which the shift is applied
    // to both.
    MoveCamera* MakeCamera(PixelSize screen, float x, float previewX) {
        auto& render = runtime->AddModule<RenderModule>();
        render.Use(std::make_unique<Display>(screen), std::make_unique<NullRenderBackend>(screen));
        Object* o = Object::Create("Main Camera");
        o->SetTag("MainCamera");
        o->GetTransform().SetPosition({x, 0, -10});
        o->AddComponent<Camera>();
        auto* pan = o->AddComponent<MoveCamera>();
        pan->previewX = previewX;
        return pan;
    }
};

TEST_F(MoveCameraTest, ANarrowScreenShiftsBothPositionsAtStart) {
    MoveCamera* pan = MakeCamera({1440, 1080}, 1, 9);
    Frames(1);
    EXPECT_NEAR(pan->previewX, 9 - 4.0f / 3, 1e-5);
    EXPECT_NEAR(pan->defaultX(), 1 - 4.0f / 3, 1e-5);
    EXPECT_NEAR(pan->GetTransform().Position().x, 1 - 4.0f / 3, 1e-5);
}

TEST_F(MoveCameraTest, AResizedScreenShiftsBothPositionsAgainWithoutAddingUp) {
    // Starts at 16:9 with no shift, so 1 and 9 are the plain positions. Each step is measured from
    // them: the second narrow shift in a row still gives 1 − 4/3, not a further 4/3 less.
    MoveCamera* pan = MakeCamera({1920, 1080}, 1, 9);
    Frames(1);
    EXPECT_NEAR(pan->defaultX(), 1, 1e-5);
    struct Step {
        PixelSize screen;
        float offset;
    };
    // 800x800 draws a 4:3 picture between bars; back at 16:9 everything is where it began.
    for (Step step : {Step{{800, 800}, -4.0f / 3}, Step{{2000, 1000}, -4.0f / 3}, Step{{2520, 1080}, 0},
                      Step{{1440, 1080}, -4.0f / 3}, Step{{1920, 1080}, 0}}) {
        SCOPED_TRACE(step.screen.w);
        Display::Main()->SetWindowed(step.screen.w, step.screen.h);
        Frames(1);
        EXPECT_NEAR(pan->previewX, 9 + step.offset, 1e-4);
        EXPECT_NEAR(pan->defaultX(), 1 + step.offset, 1e-4);
        EXPECT_NEAR(pan->GetTransform().Position().x, 1 + step.offset, 1e-4);
    }
    pan->MoveToPreview();
    // The target moves from 9 to about 7.67 while the pan is under way. Two seconds are ample for
    // 8 units at 8 a second.
    Display::Main()->SetWindowed(1440, 1080);
    Frames(120);
    EXPECT_NEAR(pan->GetTransform().Position().x, 9 - 4.0f / 3, 1e-4) << "a resize during a pan";
}

TEST_F(MoveCameraTest, PansAtEightUnitsASecondAndCallsBackOnlyAtThePreview) {
    MoveCamera* pan = MakeCamera({1920, 1080}, 0, 4);
    int calls = 0;
    pan->afterMove = [&] { ++calls; };
    Frames(1);
    pan->MoveToPreview();
    Frames(30);
    EXPECT_NEAR(pan->GetTransform().Position().x, 4, 1e-4) << "half a second at 8 per second";
    Frames(2);
    EXPECT_FLOAT_EQ(pan->GetTransform().Position().x, 4) << "stops exactly there";
    EXPECT_EQ(calls, 1);
    pan->MoveToDefault();
    // A quarter of a second covers 2 of the 4 units, so the camera is near x = 2 when the pan
    // turns round.
    Frames(15);
    pan->MoveToPreview();  // a pan right stops the pan left halfway
    EXPECT_FALSE(pan->movingToDefault());
    Frames(40);
    EXPECT_FLOAT_EQ(pan->GetTransform().Position().x, 4);
    EXPECT_EQ(calls, 2) << "the callback stays set";
    pan->MoveToDefault();
    Frames(40);
    EXPECT_FLOAT_EQ(pan->GetTransform().Position().x, 0);
    EXPECT_EQ(calls, 2) << "no callback at the battle position";
}

}  // namespace
}  // namespace vorn::game
