// The camera keeps a half-height of 6 units: wider windows see more width up to 21:9, and
// screen and world positions map both ways at every shape. Outside 4:3 to 21:9 the picture is
// a centred rectangle with bars, and the mapping follows it.
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

// The expected half-width is 6 times the aspect ratio, held between 8 (4:3) and 14 (21:9). At 2:1
// that gives 12; a square window stays at 8.
struct AspectCase {
    const char* what;
    PixelSize size;
    float halfWidth;
    SDL_Rect picture;  // where the picture lies on the output
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AspectCase for failures to show the case's name.
void PrintTo(const AspectCase& c, std::ostream* os) {
    *os << c.what;
}

class CameraAspect : public CoreTest, public ::testing::WithParamInterface<AspectCase> {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the next line already uses the runtime.
        CoreTest::SetUp();
        render = &runtime->AddModule<RenderModule>();
        render->Use(std::make_unique<Display>(GetParam().size), std::make_unique<NullRenderBackend>());
        Object* o = Object::Create("Main Camera");
        o->SetTag("MainCamera");
        // Away from the origin on both axes, so a mapping that ignored the camera's position would
        // miss the expected corners.
        o->GetTransform().SetPosition({3, -1, -10});
        camera = o->AddComponent<Camera>();
    }
    RenderModule* render = nullptr;
    Camera* camera = nullptr;
};

TEST_P(CameraAspect, ScreenToWorldKeepsTheHeight) {
    const AspectCase& c = GetParam();
    const SDL_Rect area = render->Picture();
    EXPECT_EQ(area.x, c.picture.x);
    EXPECT_EQ(area.y, c.picture.y);
    EXPECT_EQ(area.w, c.picture.w);
    EXPECT_EQ(area.h, c.picture.h);
    // Corners are taken from the picture and not from the window: in the 800 x 800 case the
    // top-left one is (0, 100).
    float x = static_cast<float>(area.x), y = static_cast<float>(area.y);
    float w = static_cast<float>(area.w), h = static_cast<float>(area.h);
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_NEAR(camera->HalfWidth(), c.halfWidth, 0.01f);
    Vec2 topLeft = camera->ScreenToWorld({x, y});
    Vec2 bottomRight = camera->ScreenToWorld({x + w, y + h});
    EXPECT_NEAR(topLeft.x, 3 - c.halfWidth, 0.01f);
    // Screen y grows downwards and world y upwards, so the top edge is at -1 + 6 = 5 and the
    // bottom edge at -7.
    EXPECT_NEAR(topLeft.y, -1 + 6, 1e-4f);
    EXPECT_NEAR(bottomRight.x, 3 + c.halfWidth, 0.01f);
    EXPECT_NEAR(bottomRight.y, -1 - 6, 1e-4f);
    Vec2 centre = camera->ScreenToWorld({x + w / 2, y + h / 2});
    EXPECT_NEAR(centre.x, 3, 1e-4f);
    EXPECT_NEAR(centre.y, -1, 1e-4f);
    Vec2 there{4.5f, 2.25f};
    // The round trip catches an error in either direction, even for a point that is neither a
    // corner nor the centre.
    Vec2 back = camera->ScreenToWorld(camera->WorldToScreen(there));
    EXPECT_NEAR(back.x, there.x, 1e-4f);
    EXPECT_NEAR(back.y, there.y, 1e-4f);
}

// The bars share what the clamped shape leaves over. An 800 x 800 window at 4:3 gives a height of
// 600 and bars of 100; 1600 x 500 at 21:9 gives a width of about 1167 and a left bar of 216, the
// half pixel dropped.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CameraAspect,
    ::testing::Values(AspectCase{"16:9", {1920, 1080}, 6 * 16.0f / 9.0f, {0, 0, 1920, 1080}},
                      AspectCase{"4:3", {1024, 768}, 8, {0, 0, 1024, 768}},
                      AspectCase{"2:1", {2000, 1000}, 12, {0, 0, 2000, 1000}},
                      AspectCase{"21:9", {2520, 1080}, 14, {0, 0, 2520, 1080}},
                      AspectCase{"small 16:9 window", {1066, 600}, 6 * 1066.0f / 600.0f, {0, 0, 1066, 600}},
                      AspectCase{"square: bars above and below", {800, 800}, 8, {0, 100, 800, 600}},
                      AspectCase{"tall: bars above and below", {600, 1000}, 8, {0, 275, 600, 450}},
                      AspectCase{"wide: bars left and right", {1600, 500}, 14, {216, 0, 1167, 500}},
                      AspectCase{"just past 21:9", {2560, 1080}, 14, {20, 0, 2520, 1080}}));

TEST(CameraTest, ResizingTheWindowKeepsTheHeightAndChangesTheWidth) {
    Runtime runtime;
    runtime.CreateScene("Test");
    auto& render = runtime.AddModule<RenderModule>();
    Camera* camera = Object::Create("Camera")->AddComponent<Camera>();
    // No display was passed in, so this relies on the module's default one being 16:9.
    EXPECT_NEAR(camera->HalfWidth(), 6 * 16.0f / 9.0f, 1e-4f);
    ASSERT_EQ(Display::Main(), &render.GetDisplay());
    Display::Main()->SetWindowed(1200, 900);
    EXPECT_EQ(render.OutputSize(), (PixelSize{1200, 900}));
    EXPECT_NEAR(camera->HalfWidth(), 8, 1e-4f);
    EXPECT_NEAR(camera->ScreenToWorld({0, 0}).y, 6, 1e-4f);
}

TEST(CameraTest, MainCameraPrefersTheTagAndFollowsEnabling) {
    Runtime runtime;
    runtime.CreateScene("Test");
    runtime.AddModule<RenderModule>();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* other = Object::Create("Other")->AddComponent<Camera>();
    // Without a tagged camera, an enabled untagged one serves as the main camera.
    EXPECT_EQ(Camera::Main(), other);
    Object* o = Object::Create("Main");
    o->SetTag("MainCamera");
    Camera* main = o->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    // Disabling must take effect at once: no frame runs before the next lookup falls back to the
    // untagged camera.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), other);
    Destroy(&other->Owner());
    // The destroyed object is given a frame to go. The tagged camera is still disabled, so no
    // candidate is left and the lookup gives null.
    runtime.StepFrames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace vorn::test
