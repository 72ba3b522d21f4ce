#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ScriptedRun.h"
#include "engine/scene/SceneFiles.h"

namespace vorn::test {
namespace {

class DemoContentTest : public ::testing::Test {
protected:
    // A whole scripted run of the shipped demo in a runtime of its own, as the game starts one.
    std::vector<std::string> Run(uint64_t seed, int& exitCode) {
        std::vector<std::string> log;
        ScriptedRunOptions options;
        options.scene = "Demo";
        options.frames = 400;
        options.seed = seed;
        options.scriptFile = std::string(VORN_TEST_DIR) + "/game/demo/demo_script.txt";
        exitCode = ScriptedRun::Run(options, BootstrapOptions{},
                                    [&log](const std::string& line) { log.push_back(line); });
        return log;
    }
};

// The same check as `vorn --check-content`, over the shipped content.
TEST_F(DemoContentTest, ShippedContentPassesTheCheck) {
    ContentCheckReport report = ContentCheck::Run();
    std::string all;
    for (auto& f : report.faults.All()) all += f.Describe() + "\n";
    EXPECT_TRUE(report.Passed()) << all;
    EXPECT_GE(report.scenes, 1);
    EXPECT_GE(report.templates, 2);
    EXPECT_GE(report.dataAssets, 1);
}

TEST_F(DemoContentTest, ScriptedRunLogIsTheSameForTheSameSeed) {
    int firstCode = -1, secondCode = -1, otherCode = -1;
    std::vector<std::string> first = Run(7, firstCode);
    std::vector<std::string> second = Run(7, secondCode);
    std::vector<std::string> other = Run(8, otherCode);
    EXPECT_EQ(firstCode, 0);
    EXPECT_EQ(secondCode, 0);
    EXPECT_EQ(otherCode, 0);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other) << "the seed drives where drifters appear";
    auto count = [&](const std::string& what) {
        return std::count_if(first.begin(), first.end(),
                             [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    // 10 s of game time (200 frames at speed 1, 200 at speed 2): the beacon fires at 3, 6 and 9 s
    // and its callback list bursts three big drifters each time.
    EXPECT_EQ(count(" beacon Beacon"), 3);
    EXPECT_EQ(count(" spawn BigDrifter"), 9);
    EXPECT_EQ(count(" input click"), 1);
    EXPECT_EQ(count(" speed 2"), 1);
}

}  // namespace
}  // namespace vorn::test
