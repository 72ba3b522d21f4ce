// The vorn executable: a window, or a headless run at a fixed 1/60 s per frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Demo.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/platform/Application.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/HeadlessRun.h"
#include "engine/scene/SceneFiles.h"
#include "game/demo/Drifter.h"

namespace {

using vorn::app::Options;

int Fail(const std::string& message) {
    std::fprintf(stderr, "vorn: %s (see --help)\n", message.c_str());
    return 2;
}

// Draws every drifter as a filled square; the sprite renderer replaces this view.
void DrawDemo(SDL_Renderer* renderer, vorn::Runtime& runtime) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    float pixelsPerUnit = static_cast<float>(h) / 12.0f;
    SDL_SetRenderDrawColor(renderer, 135, 196, 235, 255);
    SDL_RenderClear(renderer);
    for (auto* d : runtime.FindObjectsOfType<vorn::demo::Drifter>()) {
        vorn::Vec3 p = d->GetTransform().Position();
        SDL_FRect rect{w / 2.0f + (p.x - d->size / 2) * pixelsPerUnit, h / 2.0f - (p.y + d->size / 2) * pixelsPerUnit,
                       d->size * pixelsPerUnit, d->size * pixelsPerUnit};
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(d->color.r * 255), static_cast<Uint8>(d->color.g * 255),
                               static_cast<Uint8>(d->color.b * 255), 255);
        SDL_RenderFillRectF(renderer, &rect);
    }
    SDL_RenderPresent(renderer);
}

int RunWindow(vorn::Runtime& runtime, const Options& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(std::string("SDL: ") + SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("Vorn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail(std::string("window: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    for (int frame = 0; running && (options.frames < 0 || frame < options.frames); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / frequency;
        last = now;
        runtime.Step(dt > 0.1 ? 0.1 : dt);
        if (vorn::Application::QuitRequested()) running = false;
        DrawDemo(renderer, runtime);
        double target = 1.0 / vorn::Time::TargetFrameRate();
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// --check-content: every fault on its own line, then a summary.
int CheckContent() {
    vorn::ContentCheckReport report = vorn::ContentCheck::Run();
    for (const vorn::ContentFault& fault : report.faults.All()) std::printf("%s\n", fault.Describe().c_str());
    std::printf("content check: %d scenes, %d templates, %d data assets, %zu fault%s\n", report.scenes,
                report.templates, report.dataAssets, report.faults.Count(), report.faults.Count() == 1 ? "" : "s");
    return report.Passed() ? 0 : 1;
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
    vorn::Application::SetDevRun(options.dev);
    if (!options.contentDir.empty()) vorn::ContentPaths::SetPrimaryRoot(options.contentDir);
    // Sounds are looked up in the same roots as the rest of the content.
    std::vector<std::string> roots;
    for (const auto& root : vorn::ContentPaths::Roots()) roots.push_back(root.string());
    vorn::AudioClips::SetContentRoots(roots);
    if (options.checkContent) return CheckContent();

    std::ofstream logFile;
    if (options.log == "-") {
        vorn::Log::SetEventSink([](const std::string& line) { std::printf("%s\n", line.c_str()); });
    } else if (!options.log.empty()) {
        logFile.open(options.log, std::ios::out | std::ios::trunc);
        if (!logFile) return Fail("cannot write the log file '" + options.log + "'");
        vorn::Log::SetEventSink([&logFile](const std::string& line) { logFile << line << '\n'; });
    }

    vorn::Runtime runtime;
    runtime.AddModule<vorn::AudioModule>(vorn::AudioModule::CreateBackend(options.headless));
    vorn::LoadProjectLayers(vorn::PhysicsWorld::Get().EditLayers());
    vorn::demo::RegisterDemoScene(runtime);
    vorn::SceneFiles::Install(runtime);
    if (options.headless) {
        vorn::HeadlessRunOptions run;
        run.scene = options.scene;
        run.level = options.level;
        run.frames = options.frames;
        run.seed = options.seed;
        run.scriptFile = options.script;
        int code = vorn::HeadlessRun::Run(runtime, run);
        std::fflush(stdout);
        return code;
    }
    if (!options.script.empty()) return Fail("--script needs --headless");
    if (!options.level.empty()) return Fail("--level needs --headless until the menus can start levels");
    runtime.GameRandom().Seed(options.seed);
    if (!runtime.LoadSceneNow(options.scene, false)) return 1;
    return RunWindow(runtime, options);
}
