// The world click region through scripted pointer input, and the UI hue rotator.
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Image.h"
#include "game/actors/effects/ClickController.h"
#include "game/actors/effects/ImageHueRotator.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

using game::ClickController;
using game::ImageHueRotator;

// Drives a click region with injected pointer events, which pass through the input module and the
// camera as world points turned into screen points.
class ClickControllerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        runtime->AddModule<RenderModule>();  // headless, 1920×1080: 90 pixels a unit
        runtime->AddModule<InputModule>();
        Object* cameraObject = Object::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        Object* button = Object::Create("LaunchButton");
        button->GetTransform().SetPosition(Vec3{2, 1, 0});
        click = button->AddComponent<ClickController>();
        // With the button at (2, 1) the region is centred on (2, 1.5) and spans 1.5 to 2.5 in x
        // and 1 to 2 in y.
        click->regionOffset = {0, 0.5f};
        click->regionSize = {1, 1};
        click->onClick += [this] { ++clicks; };
        Frames(1);
    }
    // Press at one world point, hold for some frames, release at another.
    void Gesture(Vec2 down, int heldFrames, Vec2 up) {
        Input::InjectPointerDown(Input::WorldToScreen(down));
        // One frame is added to the held frames for the press itself, so it is handled before the
        // release is injected.
        Frames(1 + heldFrames);
        Input::InjectPointerUp(Input::WorldToScreen(up));
        Frames(2);
    }

    ClickController* click = nullptr;
    int clicks = 0;
};

TEST_F(ClickControllerTest, AQuickStillReleaseInsideTheRegionClicks) {
    struct Case {
        const char* what;
        Vec2 down;
        int heldFrames;
        Vec2 up;
        int clicks;
    };
    // The cases change one condition at a time around this point. At 60 frames a second, 54 frames
    // are 0.9 s and 72 are 1.2 s. The slide of 0.6 starts and ends inside the region, so the
    // distance alone refuses it. The last case shows that the release point has to lie inside, not
    // the press.
    const Vec2 centre{2, 1.5f};
    for (const Case& c : {Case{"a tap", centre, 3, centre, 1}, Case{"held 0.9 s", centre, 54, centre, 1},
                          Case{"held 1.2 s", centre, 72, centre, 0},
                          Case{"slid 0.4", centre + Vec2(-0.2f, 0), 3, centre + Vec2(0.2f, 0), 1},
                          Case{"slid 0.6", centre + Vec2(-0.3f, 0), 3, centre + Vec2(0.3f, 0), 0},
                          Case{"released outside", {2, 0.9f}, 3, {2, 0.95f}, 0},
                          Case{"pressed outside, released inside", {2, 0.8f}, 3, {2, 1.1f}, 1}}) {
        clicks = 0;
        Gesture(c.down, c.heldFrames, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(ClickControllerTest, AReleaseWithoutAPressIsNoClick) {
    // Press and Release are called directly with chosen times, so the limit can be tested exactly:
    // 3.0 to 4.0 is refused, 5.0 to 5.9 accepted.
    EXPECT_FALSE(click->Release({2, 1.5f}, Time::Now()));
    click->Press({2, 1.5f}, 3.0);
    EXPECT_FALSE(click->Release({2, 1.5f}, 4.0)) << "a full second is too long";
    click->Press({2, 1.5f}, 5.0);
    EXPECT_TRUE(click->Release({2.4f, 1.5f}, 5.9));
    // Of the three releases only the last one raised onClick.
    EXPECT_EQ(clicks, 1);
}

class ImageHueRotatorTest : public CoreTest {};

TEST_F(ImageHueRotatorTest, TheImageGetsItsOwnMaterialWhoseHueRisesSixtyDegreesASecond) {
    auto shared = std::make_shared<Material>(Shader::Sprite, "materials/shared.json");
    Object* frame = Object::Create("RainbowFrame");
    auto* image = frame->AddComponent<Image>();
    // The shared material is set before the rotator is added, since the rotator makes its own copy
    // for the image as soon as it is added.
    image->material.Set(shared);
    auto* rotator = frame->AddComponent<ImageHueRotator>();
    ASSERT_NE(rotator->material(), nullptr);
    EXPECT_NE(rotator->material(), shared.get());
    EXPECT_EQ(image->material.Get(), rotator->material());

    Frames(30);  // half a second
    EXPECT_NEAR(rotator->material()->Hue(), 30, 1) << "in whole degrees";
    Frames(30);
    EXPECT_NEAR(rotator->material()->Hue(), 60, 1);
    // In all 362 frames have run, which is 362 degrees; wrapped round, the hue is about 2 and not
    // 362.
    Frames(60 * 5 + 2);
    EXPECT_GE(rotator->material()->Hue(), 0);
    EXPECT_LT(rotator->material()->Hue(), 5) << "round the circle after six seconds";
    // Other users of the shared material must not see the hue turn.
    EXPECT_EQ(shared->Hue(), 0);
}

}  // namespace
}  // namespace vorn::test
