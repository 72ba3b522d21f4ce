// The vorn executable: a window, or a headless run at a fixed 1/60 s per frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Demo.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Core.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    uint64_t seed = 1;
    std::string scene = "Demo";
};

void PrintHelp() {
    std::puts(
        "usage: vorn [options]\n"
        "  --headless        run without window or sound, as fast as possible\n"
        "  --frames N        stop after N frames (headless runs need it)\n"
        "  --seed S          seed of the game's random generator (default 1)\n"
        "  --scene NAME      scene to start (default Demo)\n"
        "  --help            this text");
}

bool ParseInt(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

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

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        long long value = 0;
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const char* v = next();
            if (!v || !ParseInt(v, value) || value < 0) return Fail("--frames needs a number of frames");
            options.frames = static_cast<int>(value);
        } else if (arg == "--seed") {
            const char* v = next();
            if (!v || !ParseInt(v, value)) return Fail("--seed needs a number");
            options.seed = static_cast<uint64_t>(value);
        } else if (arg == "--scene") {
            const char* v = next();
            if (!v) return Fail("--scene needs a scene name");
            options.scene = v;
        } else {
            return Fail("unknown option '" + arg + "'");
        }
    }
    if (options.headless && options.frames < 0) return Fail("--headless needs --frames N");

    vorn::Runtime runtime;
    runtime.GameRandom().Seed(options.seed);
    runtime.AddModule<vorn::AudioModule>(vorn::AudioModule::CreateBackend(options.headless));
    vorn::demo::RegisterDemoScene(runtime);
    if (!runtime.LoadSceneNow(options.scene, false)) return 1;

    if (options.headless) {
        runtime.StepFrames(options.frames, vorn::Time::kFixedStep);
        return 0;
    }
    return RunWindow(runtime, options);
}
