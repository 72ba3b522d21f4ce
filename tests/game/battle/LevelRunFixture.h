#pragma once
// A shipped level played headless as `vorn --headless --level PATH --frames N` plays it, with the
// runtime left standing afterwards so a test can look at what the run left on the lawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ScriptedRun.h"

namespace vorn::test {

class LevelRunTest : public ::testing::Test {
protected:
    explicit LevelRunTest(std::string level) : m_Level(std::move(level)) {}

    void SetUp() override {
        runtime = Bootstrap::Start({});
        Log::SetQuiet(true);
    }
    void TearDown() override { runtime.reset(); }
    void Run(int frames) {
        ScriptedRunOptions options;
        options.level = m_Level;
        options.frames = frames;
        ASSERT_EQ(ScriptedRun::Run(*runtime, options), 0);
    }

    std::unique_ptr<Runtime> runtime;

private:
    std::string m_Level;
};

}  // namespace vorn::test
