#pragma once
// A scripted run: a scene (or a level record's scene) run frame by frame with a seed, timed input
// from a script and the run log. `vorn --headless` steps it as fast as it can; a window steps the
// same run at the pace of real time, so the same script and seed give the same log either way.
// Tests, balance checks and bug reports use it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vorn {

class DataAsset;
class RunRecorder;
class Runtime;
struct BootstrapOptions;

struct ScriptedRunOptions {
    std::string scene;   // may stay empty when a level names its scene
    std::string level;   // content path of a level record; empty for none
    int floor = 0;       // the floor asked of a level source that generates its floors; 0 for none
    int64_t frames = 0;  // negative: no end of its own (a window runs until it is closed)
    uint64_t seed = 1;
    std::string scriptFile;    // empty for none
    bool autoplay = false;     // input from the game's autoplayer as well (SetAutoplayer)
    std::string autoplayDeck;  // the autoplayer's packets by name, instead of its own rule
    std::string recordFile;    // every input of the run is written there as a script (RunRecorder)
};

// Input decided while the run goes, from what the screen shows (the game's autoplayer). It is
// asked before each frame, after the script's input for that frame, and may end the run.
class RunDriver {
public:
    virtual ~RunDriver() = default;
    virtual void BeforeFrame(int64_t frame) = 0;
    virtual bool Done() const = 0;
};

class ScriptedRun {
public:
    // Game code that takes level records registers here: it puts `level` in use and names the
    // scene it is played in (when the command line names none); `floor` is the run's floor (0 for
    // none), for a source that generates a record per floor. False, with a message, when the
    // record cannot be played.
    using LevelHandler =
        std::function<bool(DataAsset& level, int floor, std::string& scene, std::string& problem)>;
    static void SetLevelHandler(LevelHandler handler);
    // Puts the level record at `levelPath` in use through the handler and names its scene; false
    // after logging why.
    // Game code that plays levels registers here; a run with `autoplay` makes one driver.
    using AutoplayerFactory = std::function<std::unique_ptr<RunDriver>(const std::string& deck)>;
    static void SetAutoplayer(AutoplayerFactory factory);

    // Game code that reads the wall clock registers here. A recorded or replayed run pins the
    // clock to its start plus the game time gone, so the replay reads what the run read.
    using ClockHandler = std::function<void(std::function<double()> clock)>;
    static void SetClockHandler(ClockHandler handler);

    static bool PutLevelInUse(Runtime& runtime, const std::string& levelPath, int floor, std::string& scene);

    // Headless: begins, steps and draws every frame, ends. Returns the process exit code.
    static int Run(Runtime& runtime, const ScriptedRunOptions& options);
    // The same in a runtime of its own, started by the bootstrap (engine/scene/Bootstrap.h) and
    // gone when the run ends; a run log sink is attached to it when `logSink` is set.
    static int Run(const ScriptedRunOptions& options, const BootstrapOptions& start,
                   std::function<void(const std::string& line)> logSink = {});

    // `runtime` has its scene builders and modules installed.
    ScriptedRun(Runtime& runtime, ScriptedRunOptions options);
    ~ScriptedRun();
    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;

    // Reads the script, seeds the game's generator, puts the level in use, logs run_start and
    // loads the scene. 0, or the exit code after logging why (a bad script, an unknown scene or
    // level): the run must not be stepped then.
    int Begin();
    // Whether every frame asked for (or a recorded script's frames) has run.
    bool Finished() const;
    // One frame: the script's input and speed changes for it, then the frame, not drawn.
    void StepFrame();
    int64_t FramesRun() const { return m_FramesRun; }
    // Logs run_end with the frames run; the exit code, non-zero after any content fault or any
    // error logged since Begin.
    int End();

    // Whether the run ends by itself: frames asked for, or a recorded script's length.
    bool HasEnd() const { return m_Options.frames >= 0 || m_End >= 0; }

private:
    class Player;
    void PinClock(int64_t start);
    void UseRecordedSize(int width, int height);

    Runtime& m_Runtime;
    ScriptedRunOptions m_Options;
    Player* m_Player = nullptr;  // an engine module, owned by the runtime
    std::unique_ptr<RunDriver> m_Driver;
    std::unique_ptr<RunRecorder> m_Recorder;
    int64_t m_End = -1;  // a recorded script's length
    int64_t m_FramesRun = 0;
    int m_ErrorsBefore = 0;
};

}  // namespace vorn
