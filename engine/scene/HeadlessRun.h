#pragma once
// A scripted headless run: a scene (or a level record's scene) run for a number of frames at a
// fixed 1/60 s, with a seed, timed input from a script and the run log. Tests, balance checks
// and bug reports use it; `vorn --headless` is its command line.
#include <cstdint>
#include <functional>
#include <string>

namespace vorn {

class DataAsset;
class Runtime;
struct BootstrapOptions;

struct HeadlessRunOptions {
    std::string scene;  // may stay empty when a level names its scene
    std::string level;  // content path of a level record; empty for none
    int64_t frames = 0;
    uint64_t seed = 1;
    std::string scriptFile;  // empty for none
};

class HeadlessRun {
public:
    // Game code that takes level records registers here: it puts `level` in use and names the
    // scene it is played in (when the command line names none). False, with a message, when the
    // record cannot be played.
    using LevelHandler = std::function<bool(DataAsset& level, std::string& scene, std::string& problem)>;
    static void SetLevelHandler(LevelHandler handler);
    // Puts the level record at `levelPath` in use through the handler and names its scene; false
    // after logging why. Window runs use it too.
    static bool PutLevelInUse(Runtime& runtime, const std::string& levelPath, std::string& scene);

    // Runs in `runtime` (scene builders and modules already installed). Returns the process exit
    // code: 0, or non-zero after logging why (a bad script, an unknown scene or level, any
    // content fault).
    static int Run(Runtime& runtime, const HeadlessRunOptions& options);
    // The same in a runtime of its own, started by the bootstrap (engine/scene/Bootstrap.h) and
    // gone when the run ends; a run log sink is attached to it when `logSink` is set.
    static int Run(const HeadlessRunOptions& options, const BootstrapOptions& start,
                   std::function<void(const std::string& line)> logSink = {});
};

}  // namespace vorn
