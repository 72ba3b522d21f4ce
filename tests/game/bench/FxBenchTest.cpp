// The shipped effect bench, run headless as `vorn --headless --scene FxBench` would: every named
// effect is made and every named sound starts.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioModule.h"
#include "engine/core/Core.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ScriptedRun.h"
#include "engine/scene/SceneFiles.h"

namespace vorn::test {
namespace {

// The run happens in an inner block and its log is examined afterwards, when the runtime is
// already gone. The vectors and the exit code therefore live outside that block.
TEST(FxBenchTest, EveryNamedEffectAndSoundPlays) {
    std::vector<std::string> log;
    std::vector<std::string> errors;
    // Starts at a failing value, so only a run that returns 0 passes.
    int exitCode = -1;
    {
        std::unique_ptr<Runtime> runtime = Bootstrap::Start({});
        Log::SetEventSink([&log](const std::string& line) { log.push_back(line); });
        Log::SetQuiet(true);
        Log::SetMessageSink([&errors](const std::string& line) { errors.push_back(line); });
        ScriptedRunOptions options;
        options.scene = "FxBench";
        options.frames = 150;
        exitCode = ScriptedRun::Run(*runtime, options);
    }

    EXPECT_EQ(exitCode, 0);
    // Matches the end of a line, because the text before the event may vary. The size check comes
    // first, as the unsigned subtraction would wrap on a shorter line. For "bench.effect Spark",
    // 18 characters, a line of 30 is compared from index 12; a line ending in "bench.effect
    // ElectricSpark" does not match.
    auto has = [&](const std::string& what) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            return l.size() >= what.size() && l.compare(l.size() - what.size(), what.size(), what) == 0;
        });
    };
    for (const char* effect : {"Spark", "ElectricSpark", "Dirt", "WaterDrop"})
        EXPECT_TRUE(has(std::string("bench.effect ") + effect)) << effect;
    for (const char* sound : {"shoot", "iron_hit", "limbs_pop", "chomp"})
        EXPECT_TRUE(has(std::string("sound.start ") + sound + " sound")) << sound;
    std::string all;
    for (auto& e : errors) all += e + "\n";
    EXPECT_TRUE(errors.empty()) << all;
}

}  // namespace
}  // namespace vorn::test
