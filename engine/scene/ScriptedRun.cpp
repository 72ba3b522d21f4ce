/*
 * Runs a scene frame by frame under a script. Begin takes seed, length, clock and window size from
 * the script's header, puts a level in use, loads the scene and adds the Player module. StepFrame
 * feeds the script's actions, then the autoplayer's input, ahead of each Runtime::Step. End logs
 * the frame count, writes the recording and turns faults and errors into the exit code. StepFrame
 * uses m_Player, which Begin sets in its last step, so it needs a Begin that returned 0.
 */
#include "engine/scene/ScriptedRun.h"

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/InputScript.h"
#include "engine/scene/RunRecorder.h"
#include "engine/scene/ScriptedInput.h"

namespace vorn {

namespace {

// The three slots are static locals, built on first use, so game code may register even during
// static initialisation. They belong to the process, not to a run or a runtime: a later
// registration replaces the earlier one for every run.
ScriptedRun::LevelHandler& LevelHandlerSlot() {
    static ScriptedRun::LevelHandler handler;
    return handler;
}

ScriptedRun::AutoplayerFactory& AutoplayerSlot() {
    static ScriptedRun::AutoplayerFactory factory;
    return factory;
}

ScriptedRun::ClockHandler& ClockSlot() {
    static ScriptedRun::ClockHandler handler;
    return handler;
}

}  // namespace

// Plays a script into the frames: input and speed changes land before their frame is stepped;
// their log lines are written at that frame's start, so they carry its number and time.
class ScriptedRun::Player final : public EngineModule {
public:
    Player(std::vector<ScriptAction> actions, RunRecorder* recorder)
        : m_Actions(std::move(actions)), m_Recorder(recorder) {}

    // Plays the actions due by `frame` and moves m_Next past them, which relies on the list being
    // sorted by frame. With actions at frames 1, 3 and 3, the call for frame 3 plays the last two.
    // The `<=` also catches actions whose frame has already gone by.
    void BeforeFrame(int64_t frame) {
        for (; m_Next < m_Actions.size() && m_Actions[m_Next].frame <= frame; ++m_Next) {
            const ScriptAction& a = m_Actions[m_Next];
            if (a.kind == ScriptAction::Kind::Speed) Time::SetTimeScale(a.speed);
            if (a.kind == ScriptAction::Kind::Input) ScriptedInput::Deliver(a.input);
            if (a.logLine.empty()) continue;
            std::string line = a.kind == ScriptAction::Kind::Input ? "input " + a.logLine : a.logLine;
            // The input itself reaches the recording through the input module.
            if (m_Recorder) m_Recorder->Command(a.kind == ScriptAction::Kind::Speed ? line : "echo " + line);
            m_Lines.push_back(std::move(line));
        }
    }
    void OnFrameStart() override {
        for (const std::string& line : m_Lines) {
            // The first word is the event's name and the rest its text: "input press" logs "input"
            // with "press". Without a space the whole line is the name.
            size_t space = line.find(' ');
            Log::Event(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
        }
        m_Lines.clear();
    }

private:
    std::vector<ScriptAction> m_Actions;
    RunRecorder* m_Recorder;
    // Index of the first action not yet played; it never moves back.
    size_t m_Next = 0;
    std::vector<std::string> m_Lines;
};

void ScriptedRun::SetLevelHandler(LevelHandler handler) {
    LevelHandlerSlot() = std::move(handler);
}

void ScriptedRun::SetAutoplayer(AutoplayerFactory factory) {
    AutoplayerSlot() = std::move(factory);
}

void ScriptedRun::SetClockHandler(ClockHandler handler) {
    ClockSlot() = std::move(handler);
}

bool ScriptedRun::PutLevelInUse(Runtime& runtime, const std::string& levelPath, int floor,
                                std::string& scene) {
    std::string problem;
    DataAsset* level = AssetCache::Of(runtime).Data(levelPath, &problem);
    if (!level) {
        Log::Error("level '" + levelPath + "': " + problem);
        return false;
    }
    // Checked after the record has loaded, so a bad path is reported as such even when no handler
    // is registered.
    if (!LevelHandlerSlot()) {
        Log::Error("level '" + levelPath + "': no game code takes level records");
        return false;
    }
    if (!LevelHandlerSlot()(*level, floor, scene, problem)) {
        Log::Error("level '" + levelPath + "': " + problem);
        return false;
    }
    return true;
}

ScriptedRun::ScriptedRun(Runtime& runtime, ScriptedRunOptions options)
    : m_Runtime(runtime), m_Options(std::move(options)) {}

// Defined here because destroying the unique_ptr needs the full RunRecorder type, which the header
// only declares.
ScriptedRun::~ScriptedRun() = default;

void ScriptedRun::PinClock(int64_t start) {
    if (!ClockSlot()) return;
    Runtime* runtime = &m_Runtime;
    // Time comes from the frame count at 60 frames a second, not from the real clock: with a start
    // of 1000, frame 90 reads 1001.5. The closure holds the runtime rather than this run, so it
    // doesn't depend on the run staying alive.
    ClockSlot()([runtime, start] {
        return static_cast<double>(start) + static_cast<double>(runtime->TimeData().frameCount) / 60.0;
    });
}

void ScriptedRun::UseRecordedSize(int width, int height) {
    // A window's scene loads before its window opens, then the window's display takes over:
    // a replay without a window does the same with a display of the recorded size.
    RenderModule* render = m_Runtime.GetModule<RenderModule>();
    // A real window keeps its own size; only a windowless display is replaced.
    if (!render || render->GetDisplay().HasWindow()) return;
    PixelSize size{width, height};
    if (render->OutputSize() == size) return;
    render->Use(std::make_unique<Display>(size), std::make_unique<NullRenderBackend>());
}

// Returns 2 when the request itself can't be met (a bad script, no scene named, no autoplayer) and
// 1 when the level or scene fails to load.
int ScriptedRun::Begin() {
    // The baseline for End, so errors logged before this run don't count against it.
    m_ErrorsBefore = Log::ErrorCount();
    InputScript script;
    if (!m_Options.scriptFile.empty()) {
        std::vector<std::string> errors;
        if (!InputScript::Load(m_Options.scriptFile, script, errors)) {
            for (const std::string& e : errors) Log::Error(e);
            return 2;
        }
    }
    const ScriptHeader& header = script.Header();
    // A seed in the script wins over the one in the options, and the recorder and run_start then
    // use it too.
    if (header.seed) m_Options.seed = *header.seed;
    if (header.frames) m_End = *header.frames;
    if (header.clock || !m_Options.recordFile.empty()) {
        using namespace std::chrono;
        // Read once, so that the pinned clock and the recorded header start from the same second.
        int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
        PinClock(header.clock ? *header.clock : now);
        if (!m_Options.recordFile.empty())
            m_Recorder = std::make_unique<RunRecorder>(m_Runtime, m_Options.recordFile, m_Options.seed,
                                                       header.clock ? *header.clock : now);
    }
    // Seeded before the level handler and the scene load, either of which may draw random numbers.
    m_Runtime.GameRandom().Seed(m_Options.seed);
    AssetCache::Of(m_Runtime);  // before the scene's modules: their order is part of a repeatable run
    std::string scene = m_Options.scene;
    if (!m_Options.level.empty()) {
        std::string levelScene;
        if (!PutLevelInUse(m_Runtime, m_Options.level, m_Options.floor, levelScene)) return 1;
        // A scene named in the options wins over the level's own.
        if (scene.empty()) scene = levelScene;
    }
    if (scene.empty()) {
        Log::Error("no scene to run: name one with --scene, or a level with --level");
        return 2;
    }
    if (m_Options.autoplay) {
        if (!AutoplayerSlot()) {
            Log::Error("no game code plays by itself here");
            return 2;
        }
        m_Driver = AutoplayerSlot()(m_Options.autoplayDeck);
    }
    // What the run starts from, once the level and the autoplayer's profile are in place.
    if (m_Recorder) m_Recorder->CaptureDataFolder();
    std::string frames = m_Options.frames < 0 ? "" : " frames=" + std::to_string(m_Options.frames);
    Log::Event("run_start", "scene=" + scene + " seed=" + std::to_string(m_Options.seed) + frames);
    if (!m_Runtime.LoadSceneNow(scene, false)) return 1;
    if (header.window) UseRecordedSize(header.window->first, header.window->second);
    // The runtime owns the player; m_Player is a plain pointer to it, and the player in turn holds
    // a plain pointer to the recorder.
    m_Player = &m_Runtime.AddModule<Player>(script.Actions(), m_Recorder.get());
    return 0;
}

// Whichever end comes first stops the run: a script of 300 frames with 100 asked for stops after
// 100.
bool ScriptedRun::Finished() const {
    if (m_Driver && m_Driver->Done()) return true;
    if (m_End >= 0 && m_FramesRun >= m_End) return true;
    return m_Options.frames >= 0 && m_FramesRun >= m_Options.frames;
}

void ScriptedRun::StepFrame() {
    int64_t frame = m_Runtime.TimeData().frameCount + 1;
    // Adds the window line and the focus listener once, after Begin may have replaced the display.
    if (m_Recorder && m_FramesRun == 0) m_Recorder->BeforeFirstFrame();
    m_Player->BeforeFrame(frame);
    if (m_Driver) m_Driver->BeforeFrame(frame);
    // Input has to be delivered before this call, as the input module queues it for the next frame
    // start.
    m_Runtime.Step();
    ++m_FramesRun;
}

int ScriptedRun::End() {
    Log::Event("run_end", "frames=" + std::to_string(m_FramesRun));
    if (m_Recorder) {
        std::string problem;
        bool written = m_Recorder->Write(m_FramesRun, problem);
        // Unhooks the watcher and the focus listener. The player's pointer to the recorder is dead
        // from here on, so no frame may be stepped after End.
        m_Recorder.reset();
        if (!written) {
            Log::Error(problem);
            return 1;
        }
    }
    if (size_t faults = AssetCache::Of(m_Runtime).Faults().Count(); faults > 0) {
        Log::Error(std::to_string(faults) + " content fault" + (faults == 1 ? "" : "s") + " (listed above)");
        return 1;
    }
    if (int errors = Log::ErrorCount() - m_ErrorsBefore; errors > 0) {
        Log::Error(std::to_string(errors) + " error" + (errors == 1 ? "" : "s") +
                   " during the run (listed above)");
        return 1;
    }
    return 0;
}

int ScriptedRun::Run(Runtime& runtime, const ScriptedRunOptions& options) {
    if (options.frames < 0 && options.scriptFile.empty()) {
        Log::Error("a headless run needs a number of frames");
        return 2;
    }
    ScriptedRun run(runtime, options);
    if (int code = run.Begin(); code != 0) return code;
    // A script may lack a length, which is known only after Begin has read it. Without this check
    // the loop below could run forever.
    if (!run.HasEnd()) {
        Log::Error("a headless run needs a number of frames, or a recorded script");
        return 2;
    }
    while (!run.Finished()) {
        run.StepFrame();
        runtime.Draw();
    }
    return run.End();
}

int ScriptedRun::Run(const ScriptedRunOptions& options, const BootstrapOptions& start,
                     std::function<void(const std::string& line)> logSink) {
    // Held here until Run returns, so the runtime outlives the ScriptedRun that refers to it.
    std::unique_ptr<Runtime> runtime = Bootstrap::Start(start);
    if (logSink) Log::SetEventSink(std::move(logSink));
    return Run(*runtime, options);
}

}  // namespace vorn
