// Autoplayed levels headless on one core, as `vorn --headless --autoplay` plays them: the whole
// run from the scene's load to the result, timed on the wall clock, and put against the game time
// it played. The goal is a five-minute level in at most one second (300 times real time); the
// figure printed is the wall time per five minutes of game time, the median of three runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ScriptedRun.h"

namespace {

struct Played {
    double wallSeconds = 0;
    double gameSeconds = 0;
    std::string result;
};

Played Play(const std::string& level, uint64_t seed) {
    vorn::ScriptedRunOptions run;
    run.level = level;
    run.autoplay = true;
    run.frames = 60 * 60 * 30;  // far past any level
    run.seed = seed;
    Played played;
    auto sink = [&played](const std::string& line) {
        if (line.find(" autoplay ") != std::string::npos)
            played.result = line.substr(line.find(" autoplay ") + 1);
        if (size_t at = line.find(" run_end frames="); at != std::string::npos)
            played.gameSeconds = std::atof(line.c_str() + at + 16) / 60.0;
    };
    auto begin = std::chrono::steady_clock::now();
    {
        std::unique_ptr<vorn::Runtime> runtime = vorn::Bootstrap::Start({});
        vorn::Log::SetQuiet(true);
        vorn::Log::SetEventSink(sink);
        vorn::ScriptedRun::Run(*runtime, run);
    }
    played.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return played;
}

}  // namespace

int main() {
    // The autoplayer's profile goes into a folder of its own, as the command line gives it.
    std::string folder = (std::filesystem::temp_directory_path() / "vorn-autoplay-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    std::printf("autoplayed levels, wall time per 5 minutes of game time (goal: at most 1 s)\n");
    const char* const levels[] = {"levels/day/FrontYard4.json", "levels/day/FrontYard7.json"};
    for (const char* level : levels) {
        std::vector<Played> runs;
        for (int i = 0; i < 3; ++i) runs.push_back(Play(level, 7));
        std::sort(runs.begin(), runs.end(), [](const Played& a, const Played& b) {
            return a.wallSeconds / a.gameSeconds < b.wallSeconds / b.gameSeconds;
        });
        const Played& median = runs[1];
        double perFive = median.gameSeconds > 0 ? median.wallSeconds * 300 / median.gameSeconds : 0;
        std::printf("  %-28s %6.1f s of game time in %.3f s: %.3f s per 5 minutes (%.0fx real time)  %s\n",
                    level, median.gameSeconds, median.wallSeconds, perFive,
                    median.gameSeconds / median.wallSeconds, median.result.c_str());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
