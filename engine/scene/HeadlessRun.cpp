/*
 * Plays a scene for a set number of fixed steps and turns the outcome into an exit code. Run loads
 * the script first, then seeds the random source, puts the level in use and loads the scene, so a
 * failure in any of these returns before the first step. From there a ScriptPlayer hands each step
 * its scripted actions. Level records go through one process-wide handler, which has to be
 * registered before a level is asked for.
 */
#include "engine/scene/HeadlessRun.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/InputScript.h"
#include "engine/scene/ScriptedInput.h"

namespace vorn {

namespace {

// A function-local static is built on first use, so a handler can be registered during static
// initialization of another source file. There is one slot: a later registration replaces the
// earlier one.
HeadlessRun::LevelHandler& LevelHandlerSlot() {
    static HeadlessRun::LevelHandler handler;
    return handler;
}

// Plays a script into the frames: input and speed changes land before their frame is stepped;
// their log lines are written at that frame's start, so they carry its number and time.
class ScriptPlayer final : public EngineModule {
public:
    explicit ScriptPlayer(std::vector<ScriptAction> actions) : m_Actions(std::move(actions)) {}

    void BeforeFrame(int64_t frame) {
        // The list must be sorted by frame, since the loop stops at the first action still ahead.
        // With <= an action whose frame has already passed is played at the next call instead of
        // blocking those behind it.
        for (; m_Next < m_Actions.size() && m_Actions[m_Next].frame <= frame; ++m_Next) {
            const ScriptAction& a = m_Actions[m_Next];
            if (a.kind == ScriptAction::Kind::Speed) Time::SetTimeScale(a.speed);
            if (a.kind == ScriptAction::Kind::Input) ScriptedInput::Deliver(a.input);
            if (!a.logLine.empty())
                m_Lines.push_back(a.kind == ScriptAction::Kind::Input ? "input " + a.logLine : a.logLine);
        }
    }
    void OnFrameStart() override {
        for (const std::string& line : m_Lines) {
            // The first word becomes the event name and the remainder its detail: "input click
            // screen 960 540" logs event "input" with "click screen 960 540".
            size_t space = line.find(' ');
            Log::Event(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
        }
        m_Lines.clear();
    }

private:
    std::vector<ScriptAction> m_Actions;
    size_t m_Next = 0;
    std::vector<std::string> m_Lines;
};

}  // namespace

void HeadlessRun::SetLevelHandler(LevelHandler handler) {
    LevelHandlerSlot() = std::move(handler);
}

bool HeadlessRun::PutLevelInUse(Runtime& runtime, const std::string& levelPath, std::string& scene) {
    std::string problem;
    DataAsset* level = AssetCache::Of(runtime).Data(levelPath, &problem);
    if (!level) {
        Log::Error("level '" + levelPath + "': " + problem);
        return false;
    }
    if (!LevelHandlerSlot()) {
        Log::Error("level '" + levelPath + "': no game code takes level records");
        return false;
    }
    if (!LevelHandlerSlot()(*level, scene, problem)) {
        Log::Error("level '" + levelPath + "': " + problem);
        return false;
    }
    return true;
}

int HeadlessRun::Run(Runtime& runtime, const HeadlessRunOptions& options) {
    InputScript script;
    if (!options.scriptFile.empty()) {
        std::vector<std::string> errors;
        if (!InputScript::Load(options.scriptFile, script, errors)) {
            for (const std::string& e : errors) Log::Error(e);
            return 2;
        }
    }
    runtime.GameRandom().Seed(options.seed);
    AssetCache& cache = AssetCache::Of(runtime);
    std::string scene = options.scene;
    if (!options.level.empty()) {
        std::string levelScene;
        if (!PutLevelInUse(runtime, options.level, levelScene)) return 1;
        // A scene named in the options wins over the level's own, but the level is still put in
        // use.
        if (scene.empty()) scene = levelScene;
    }
    if (scene.empty()) {
        Log::Error("no scene to run: name one with --scene, or a level with --level");
        return 2;
    }
    Log::Event("run_start", "scene=" + scene + " seed=" + std::to_string(options.seed) +
                                " frames=" + std::to_string(options.frames));
    if (!runtime.LoadSceneNow(scene, false)) return 1;
    ScriptPlayer& player = runtime.AddModule<ScriptPlayer>(script.Actions());
    for (int64_t i = 0; i < options.frames; ++i) {
        // The step about to run gets the number after the current count. Actions later than the
        // last step are not played, so a click on the final frame gets no release.
        player.BeforeFrame(runtime.TimeData().frameCount + 1);
        runtime.Step(Time::kFixedStep);
    }
    Log::Event("run_end", "frames=" + std::to_string(options.frames));
    // Faults are counted after the last step, so a run that played to its end still returns 1 when
    // content was faulty.
    if (size_t faults = cache.Faults().Count(); faults > 0) {
        Log::Error(std::to_string(faults) + " content fault" + (faults == 1 ? "" : "s") + " (listed above)");
        return 1;
    }
    return 0;
}

int HeadlessRun::Run(const HeadlessRunOptions& options, const BootstrapOptions& start,
                     std::function<void(const std::string& line)> logSink) {
    std::unique_ptr<Runtime> runtime = Bootstrap::Start(start);
    // Attached once the runtime has started and before Run, so run_start reaches the sink.
    if (logSink) Log::SetEventSink(std::move(logSink));
    return Run(*runtime, options);
}

}  // namespace vorn
