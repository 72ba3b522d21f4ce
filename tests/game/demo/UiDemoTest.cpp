/*
 * Plays a pointer and typing script against the demo scene for 100 frames, then checks where each
 * control ended up. The runtime is started here and handed to the run, so its objects can still be
 * inspected once the run returns. Event lines are collected on the side and counted after the
 * runtime is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ScriptedRun.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace vorn::test {
namespace {

// The demo's interface driven by a script, the way a player would use it with the mouse.
TEST(UiDemoTest, ScriptedPointerAndTypingOperateTheDemoControls) {
    // Kept outside the block because the event sink refers to it and the last check reads it after
    // the runtime has ended.
    std::vector<std::string> log;
    {
        std::unique_ptr<Runtime> started = Bootstrap::Start({});
        Runtime& runtime = *started;
        Log::SetEventSink([&log](const std::string& line) { log.push_back(line); });
        ScriptedRunOptions options;
        options.scene = "Demo";
        options.frames = 100;
        options.scriptFile = std::string(VORN_TEST_DIR) + "/game/demo/ui_script.txt";
        ASSERT_EQ(ScriptedRun::Run(runtime, options), 0);

        auto* field = runtime.FindObjectOfType<InputField>();
        // Each lookup is asserted before use, so a missing control ends the test instead of being
        // dereferenced.
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetText(), "小明小红");
        EXPECT_FALSE(field->IsFocused()) << "Return ends the edit";
        auto* toggle = runtime.FindObjectOfType<Toggle>();
        ASSERT_TRUE(toggle);
        EXPECT_FALSE(toggle->IsOn());
        auto* slider = runtime.FindObjectOfType<Slider>();
        ASSERT_TRUE(slider);
        EXPECT_GT(slider->Value(), 0.8f);
        auto* scroll = runtime.FindObjectOfType<ScrollView>();
        ASSERT_TRUE(scroll);
        EXPECT_GT(scroll->HorizontalNormalizedPosition(), 0.5f);
        Object* holder = runtime.FindObject("PanelHolder");
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->GetComponent<Animator>()->CurrentStateName(), "Shown");
    }
    // An exact count also catches a panel shown twice, which the final animator state alone would
    // not reveal.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& l) { return l.find(" ui.panel show") != std::string::npos; }),
        1);
}

}  // namespace
}  // namespace vorn::test
