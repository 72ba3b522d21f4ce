/*
 * Loads a scene from the fixture content and clicks its button and slider, to prove that methods
 * wired in scene data are found by name and called with the right arguments. The receiver's
 * methods write to the shared g_Heard, which SetUp empties before each test. The UI system belongs
 * to the running runtime, so a test fetches it and lays it out after loading the scene and before
 * its first Click.
 */
#include <gtest/gtest.h>

#include "engine/scene/ContentPaths.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

std::vector<std::string> g_Heard;

class UiReceiver : public Component {
    VORN_COMPONENT(UiReceiver, Component)
public:
    void OnClick_Start() { g_Heard.push_back("start"); }
    void OnClick_Level(int level) { g_Heard.push_back("level " + std::to_string(level)); }
    void OnSlide_Volume(float v) { g_Heard.push_back("volume " + std::to_string(static_cast<int>(v * 100))); }
};
// Scene files refer to the methods by these strings, so renaming one here breaks its wiring.
VORN_REGISTER_COMPONENT(UiReceiver, "Test::UiReceiver", [](TypeBuilder<UiReceiver>& t) {
    t.Method("OnClick_Start", &UiReceiver::OnClick_Start);
    t.Method("OnClick_Level", &UiReceiver::OnClick_Level);
    t.Method("OnSlide_Volume", &UiReceiver::OnSlide_Volume);
});

class SceneControlsTest : public CoreTest {
protected:
    BootstrapOptions Start() const override {
        BootstrapOptions options = CoreTest::Start();
        options.contentRoots = {std::string(VORN_TEST_DIR) + "/engine/ui/fixtures/content"};
        return options;
    }
    void SetUp() override {
        CoreTest::SetUp();
        g_Heard.clear();
    }
    // Takes screen pixels. Press and release go in as two separate ProcessInput calls, because a
    // click is only complete once the release follows the press.
    void Click(Vec2 screen) {
        PointerState p;
        p.position = screen;
        p.pressed = p.held = true;
        ui->ProcessInput(p, {});
        p.pressed = p.held = false;
        p.released = true;
        ui->ProcessInput(p, {});
    }
    UiSystem* ui = nullptr;
};

TEST_F(SceneControlsTest, ControlsFromSceneFilesCallTheirWiredMethods) {
    ASSERT_TRUE(runtime->LoadSceneNow("Buttons", false));
    ui = &UiSystem::Of(*runtime);
    ui->LayoutAll();
    Click({60, 60});  // inside the button 40 pixels in from the top-left corner
    // One click runs both wired calls in order, the second with the 3 stored in the scene.
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"start", "level 3"}));
    g_Heard.clear();
    // On a 400 pixel track centred at x = 960, this point is 300 pixels from the left end: 300 /
    // 400 = 0.75.
    Click({960 + 100, 540});  // three quarters along the slider in the middle
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"volume 75"}));
    auto* slider = runtime->FindObjectOfType<Slider>();
    ASSERT_TRUE(slider);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

}  // namespace
}  // namespace vorn::test
