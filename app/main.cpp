// The vorn executable: a window, or a headless run; both run frames of exactly 1/60 s.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ErrorBox.h"
#include "engine/core/Core.h"
#include "engine/core/DrawCap.h"
#include "engine/core/FramePacer.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/InputScript.h"
#include "engine/scene/ScriptedRun.h"
#include "game/rules/profiles/Settings.h"

namespace {

using vorn::app::Options;

// Set for a window run: its failures are also shown in a message box.
vorn::app::ErrorBox* s_ErrorBox = nullptr;

int Fail(const std::string& message) {
    std::fprintf(stderr, "vorn: %s (see --help)\n", message.c_str());
    if (s_ErrorBox) s_ErrorBox->Show(message);
    return 2;
}

// A window run that ends in failure shows why before it exits.
int Shown(int code) {
    if (code != 0 && s_ErrorBox) s_ErrorBox->Show("the run failed (exit code " + std::to_string(code) + ")");
    return code;
}

// Runs the frames real time asks for, then draws once and sleeps until the next one is owed.
// The frames are those of a headless run; only this loop and the drawing read the clock.
int RunWindow(vorn::Runtime& runtime, vorn::ScriptedRun& run, bool keepWindowed) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return Fail(std::string("SDL: ") + SDL_GetError());
    auto& render = *runtime.GetModule<vorn::RenderModule>();
    auto& input = *runtime.GetModule<vorn::InputModule>();
    std::string error;
    vorn::WindowOptions window;
    window.width = vorn::game::Settings::kWindowSize.width;
    window.height = vorn::game::Settings::kWindowSize.height;
    if (!render.OpenWindow(window, error)) return Fail(error);
    vorn::game::Settings::ApplyScreenModeAtStart(keepWindowed);
    input.ConnectToSdl();
    vorn::Display& display = render.GetDisplay();
    vorn::FramePacer pacer;
    // Without vsync nothing waits for the screen: drawing is held to its refresh rate.
    double refreshHz = 0;
    if (!render.Backend().PresentsWithVsync()) {
        SDL_DisplayMode mode{};
        refreshHz = SDL_GetWindowDisplayMode(display.Window(), &mode) == 0 && mode.refresh_rate > 0
                        ? mode.refresh_rate
                        : 60;
    }
    vorn::DrawCap drawCap(refreshHz);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running && !run.Finished()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
            display.HandleEvent(event);
            input.HandleSdlEvent(event);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        int frames = pacer.Advance(elapsed);
        drawCap.Pass(elapsed);
        last = now;
        for (int i = 0; i < frames && running && !run.Finished(); ++i) {
            run.StepFrame();
            if (vorn::Application::QuitRequested()) running = false;
        }
        if (frames > 0 && drawCap.Allow()) runtime.Draw();
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        double wait = pacer.UntilNextFrame() - spent;
        if (running && wait > 0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000)));
    }
    return 0;
}

// The data folder of an autoplayed or replayed run: made fresh (a replay's holds the files its
// script recorded), so the profile it plays with is its own and no player's progress is
// touched; gone when the run ends.
class RunDataFolder {
public:
    bool Make(std::string& problem) {
        if (!m_Path.empty()) return true;
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-run-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            problem = "cannot make a data folder for the run under " + pattern;
            return false;
        }
        m_Path = pattern;
        setenv("XDG_DATA_HOME", m_Path.c_str(), 1);
        return true;
    }
    // `relative` is a data-folder path the script's check let through.
    bool Write(const std::string& relative, const std::string& bytes, std::string& problem) {
        // Where the platform puts the data folder under XDG_DATA_HOME.
        std::filesystem::path file = m_Path / "Vorn" / "Vorn" / relative;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) problem = "cannot write the recorded file " + file.string();
        return static_cast<bool>(out);
    }
    ~RunDataFolder() {
        std::error_code ignored;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ignored);
    }

private:
    std::filesystem::path m_Path;
};

// A recorded script's header decides what the run starts from; false with a message when it
// does not fit the command line. A script that does not read is left to the run to report.
bool StartFromRecording(const Options& options, RunDataFolder& folder, std::string& problem) {
    if (options.script.empty()) return true;
    vorn::InputScript script;
    std::vector<std::string> ignored;
    if (!vorn::InputScript::Load(options.script, script, ignored)) return true;
    const vorn::ScriptHeader& header = script.Header();
    if (options.headless && options.frames < 0 && !header.frames) {
        problem = "--headless needs --frames N (or a recorded script, which knows its length)";
        return false;
    }
    if (!header.present) return true;
    if (options.seedGiven && header.seed && *header.seed != options.seed) {
        problem = "the script was recorded with seed " + std::to_string(*header.seed) + ", not " +
                  std::to_string(options.seed);
        return false;
    }
    if (!folder.Make(problem)) return false;
    for (const auto& [relative, bytes] : header.files)
        if (!folder.Write(relative, bytes, problem)) return false;
    return true;
}

// --check-content: every fault on its own line, then a summary.
int CheckContent() {
    // A folder that is not there holds no faults, but nothing was checked either.
    for (const std::filesystem::path& root : vorn::ContentPaths::Roots()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) {
            std::printf("content check: the content folder %s does not exist\n", root.string().c_str());
            return 1;
        }
    }
    vorn::ContentCheckReport report = vorn::ContentCheck::Run();
    for (const vorn::ContentFault& fault : report.faults.All()) std::printf("%s\n", fault.Describe().c_str());
    std::printf("content check: %d scenes, %d templates, %d data assets, %zu fault%s\n", report.scenes,
                report.templates, report.dataAssets, report.faults.Count(),
                report.faults.Count() == 1 ? "" : "s");
    return report.Passed() ? 0 : 1;
}

// A run log that did not reach its file (a full disk) fails the run.
int LogWritten(const Options& options, std::ofstream& logFile, int code) {
    bool toStdout = options.log == "-";
    if (std::fflush(stdout) != 0 || (toStdout && std::ferror(stdout)))
        return code != 0 ? code : Fail("cannot write the log to standard output");
    if (logFile.is_open()) {
        logFile.flush();
        if (!logFile) return code != 0 ? code : Fail("cannot write the log file '" + options.log + "'");
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!vorn::app::ParseCommandLine(argc, argv, options, error)) return Fail(error);
    if (options.help) {
        vorn::app::PrintHelp();
        return 0;
    }
    vorn::app::ErrorBox errorBox;
    if (!options.headless && !options.checkContent) s_ErrorBox = &errorBox;
    std::error_code ignored;
    if (!options.contentDir.empty() && !std::filesystem::is_directory(options.contentDir, ignored))
        return Fail("no content folder at '" + options.contentDir + "'");
    RunDataFolder runData;
    {
        std::string problem;
        if (options.autoplay && !runData.Make(problem)) return Fail(problem);
        if (!StartFromRecording(options, runData, problem)) return Fail(problem);
    }
    vorn::BootstrapOptions start;
    // The content check plays nothing, so it opens no sound device.
    start.headless = options.headless || options.checkContent;
    // Headless runs draw nothing, except the one frame a screenshot asks for.
    start.drawEveryFrame = !options.headless;
    start.devRun = options.dev;
    start.contentDir = options.contentDir;
    // Opened before the runtime, so the lines its teardown writes still reach the file.
    std::ofstream logFile;
    if (!options.checkContent && !options.log.empty() && options.log != "-") {
        logFile.open(options.log, std::ios::out | std::ios::trunc);
        if (!logFile) return Fail("cannot write the log file '" + options.log + "'");
    }
    std::unique_ptr<vorn::Runtime> started = vorn::Bootstrap::Start(start);
    vorn::Runtime& runtime = *started;
    if (options.checkContent) return CheckContent();
    if (s_ErrorBox)
        vorn::Log::SetMessageSink([&errorBox](const std::string& line) { errorBox.Collect(line); });

    if (options.log == "-")
        vorn::Log::SetEventSink([](const std::string& line) { std::printf("%s\n", line.c_str()); });
    else if (!options.log.empty())
        vorn::Log::SetEventSink([&logFile](const std::string& line) { logFile << line << '\n'; });

    auto& render = *runtime.GetModule<vorn::RenderModule>();
    vorn::ScriptedRunOptions run;
    run.scene = options.scene;
    run.level = options.survival.empty() ? options.level : options.survival;
    run.floor = static_cast<int>(options.floor);
    run.frames = options.frames;
    run.seed = options.seed;
    run.scriptFile = options.script;
    run.autoplay = options.autoplay;
    run.autoplayDeck = options.deck;
    run.recordFile = options.record;
    if (options.headless) {
        if (!options.screenshot.empty()) {
            std::string problem;
            if (!render.OpenOffscreen({options.screenshotWidth, options.screenshotHeight}, problem))
                return Fail(problem);
            render.RequestScreenshot(options.screenshot,
                                     options.screenshotFrame > 0 ? options.screenshotFrame : options.frames);
        }
        int code = vorn::ScriptedRun::Run(runtime, run);
        if (code == 0 && !options.screenshot.empty() && !render.ScreenshotWritten()) code = 1;
        return LogWritten(options, logFile, code);
    }
    vorn::ScriptedRun windowRun(runtime, run);
    if (int code = windowRun.Begin(); code != 0) return Shown(code);
    if (int code = RunWindow(runtime, windowRun, options.windowed); code != 0) return code;
    return Shown(LogWritten(options, logFile, windowRun.End()));
}
