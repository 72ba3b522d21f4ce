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
#include "engine/core/Core.h"
#include "engine/core/FramePacer.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/ScriptedRun.h"

namespace {

using vorn::app::Options;

int Fail(const std::string& message) {
    std::fprintf(stderr, "vorn: %s (see --help)\n", message.c_str());
    return 2;
}

// Runs the frames real time asks for, then draws once and sleeps until the next one is owed.
// The frames are those of a headless run; only this loop and the drawing read the clock.
int RunWindow(vorn::Runtime& runtime, vorn::ScriptedRun& run) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return Fail(std::string("SDL: ") + SDL_GetError());
    auto& render = *runtime.GetModule<vorn::RenderModule>();
    auto& input = *runtime.GetModule<vorn::InputModule>();
    std::string error;
    if (!render.OpenWindow({}, error)) return Fail(error);
    input.ConnectToSdl();
    vorn::Display& display = render.GetDisplay();
    vorn::FramePacer pacer;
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
        int frames = pacer.Advance(static_cast<double>(now - last) / frequency);
        last = now;
        for (int i = 0; i < frames && running && !run.Finished(); ++i) {
            run.StepFrame();
            if (vorn::Application::QuitRequested()) running = false;
        }
        if (frames > 0) runtime.Draw();
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        double wait = pacer.UntilNextFrame() - spent;
        if (running && wait > 0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000)));
    }
    return 0;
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

    if (options.log == "-")
        vorn::Log::SetEventSink([](const std::string& line) { std::printf("%s\n", line.c_str()); });
    else if (!options.log.empty())
        vorn::Log::SetEventSink([&logFile](const std::string& line) { logFile << line << '\n'; });

    auto& render = *runtime.GetModule<vorn::RenderModule>();
    vorn::ScriptedRunOptions run;
    run.scene = options.scene;
    run.level = options.level;
    run.frames = options.frames;
    run.seed = options.seed;
    run.scriptFile = options.script;
    if (options.headless) {
        if (!options.screenshot.empty()) {
            std::string problem;
            if (!render.OpenOffscreen({1920, 1080}, problem)) return Fail(problem);
            render.RequestScreenshot(options.screenshot,
                                     options.screenshotFrame > 0 ? options.screenshotFrame : options.frames);
        }
        int code = vorn::ScriptedRun::Run(runtime, run);
        if (code == 0 && !options.screenshot.empty() && !render.ScreenshotWritten()) code = 1;
        return LogWritten(options, logFile, code);
    }
    vorn::ScriptedRun windowRun(runtime, run);
    if (int code = windowRun.Begin(); code != 0) return code;
    if (int code = RunWindow(runtime, windowRun); code != 0) return code;
    return LogWritten(options, logFile, windowRun.End());
}
