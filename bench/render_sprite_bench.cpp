// The sprite pass (5,000 sprites from 50 pictures on several sorting layers: sorting, quad
// building, batching) against bare SDL_RenderGeometry of the same quads in the same order, on
// the same offscreen software renderer in the same run. The ratio of the two is the figure;
// the pass without pixels shows what the engine itself adds per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kSprites = 5000;
constexpr int kPictures = 50;
const char* const kLayers[] = {"Normal",          "Row0-Plant", "Row1-Zombie",
                               "Row2-Projectile", "Row3-Fx",    "UI-Lower"};

std::vector<std::shared_ptr<vorn::Picture>> MakePictures() {
    std::vector<std::shared_ptr<vorn::Picture>> pictures;
    for (int i = 0; i < kPictures; ++i) {
        char svg[512];
        std::snprintf(
            svg, sizeof svg,
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-30 -60 60 60'>"
            "<rect x='-26' y='-56' width='52' height='52' rx='10' fill='#%02x%02x40' stroke='#1e2a14' "
            "stroke-width='6'/></svg>",
            (i * 37) % 256, (i * 91) % 256);
        std::string error;
        pictures.push_back(vorn::Picture::FromSvg("bench/p" + std::to_string(i) + ".svg", svg, error));
    }
    return pictures;
}

// A scene of sprites scattered over the view, drawn through the given backend.
struct SpriteScene {
    vorn::Runtime runtime;
    vorn::RenderModule* render = nullptr;
    std::vector<std::shared_ptr<vorn::Picture>> pictures = MakePictures();

    explicit SpriteScene(bool pixels) {
        runtime.CreateScene("Bench");
        render = &runtime.AddModule<vorn::RenderModule>();
        if (pixels) {
            std::string error;
            if (!render->OpenOffscreen({1920, 1080}, error)) std::fprintf(stderr, "%s\n", error.c_str());
        }
        vorn::Object::Create("Camera")->AddComponent<vorn::Camera>();
        vorn::Random random(42);
        for (int i = 0; i < kSprites; ++i) {
            vorn::Object* o = vorn::Object::Create("s");
            o->GetTransform().SetPosition(
                {random.Range(-10.0f, 10.0f), random.Range(-5.5f, 5.5f), random.Range(0.0f, 5.0f)});
            auto* sprite = o->AddComponent<vorn::SpriteRenderer>();
            sprite->picture.Set(pictures[static_cast<size_t>(random.Range(0, kPictures))]);
            sprite->SetSortingLayerName(kLayers[random.Range(0, 6)]);
            sprite->SetSortingOrder(random.Range(0, 4));
        }
        render->DrawFrame();  // rasterise and make the textures outside the timing
    }
};

void BM_SpritePass(benchmark::State& state) {
    SpriteScene scene(true);
    for (auto _ : state) scene.render->DrawFrame();
    state.counters["quads"] = scene.render->LastFrame().quads;
    state.counters["batches"] = scene.render->LastFrame().batches;
}
BENCHMARK(BM_SpritePass)->Unit(benchmark::kMillisecond);

// The same quads, textures and order, handed to SDL one quad per call, as plain SDL code
// would; SDL's own batching merges them.
void BM_BareRenderGeometry(benchmark::State& state) {
    SpriteScene scene(true);
    auto& backend = static_cast<vorn::SdlRenderBackend&>(scene.render->Backend());
    SDL_Renderer* renderer = backend.Native();
    vorn::CameraView view = scene.render->MainView();
    float ppu = view.PixelsPerUnit();

    std::vector<SDL_Texture*> textures;
    for (auto& p : scene.pictures)
        textures.push_back(SDL_CreateTextureFromSurface(renderer, const_cast<SDL_Surface*>(p->Pixels(ppu))));
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex vertices[4];
    };
    // Sorted the way the pass sorts them, by walking the objects in draw order.
    std::vector<std::pair<std::tuple<int, int, float, uint64_t>, Quad>> quads;
    for (auto* sprite : scene.runtime.FindObjectsOfType<vorn::SpriteRenderer>()) {
        vorn::Picture* p = sprite->picture.Get();
        size_t index = 0;
        while (scene.pictures[index].get() != p) ++index;
        const vorn::PictureBounds& b = p->Bounds();
        vorn::Vec2 at = sprite->GetTransform().Position().xy();
        vorn::Vec2 corners[4] = {{b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}, {b.left, b.top}};
        SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        Quad q{textures[index], {}};
        for (int i = 0; i < 4; ++i) {
            vorn::Vec2 s = view.WorldToScreen(at + corners[i]);
            q.vertices[i] = {{s.x, s.y}, {255, 255, 255, 255}, uv[i]};
        }
        quads.push_back({{sprite->SortingLayerIndex(), sprite->SortingOrder(), -sprite->SortDepth(),
                          sprite->CreationSequence()},
                         q});
    }
    std::sort(quads.begin(), quads.end(), [](auto& a, auto& b) { return a.first < b.first; });
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (auto& [key, q] : quads) SDL_RenderGeometry(renderer, q.texture, q.vertices, 4, indices, 6);
        SDL_RenderPresent(renderer);
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
}
BENCHMARK(BM_BareRenderGeometry)->Unit(benchmark::kMillisecond);

// The engine's own share: sorting and building the quads, with a backend that draws nothing.
void BM_SpritePassWithoutPixels(benchmark::State& state) {
    SpriteScene scene(false);
    for (auto _ : state) scene.render->DrawFrame();
}
BENCHMARK(BM_SpritePassWithoutPixels)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    vorn::bench::RatioReporter reporter("BM_SpritePass", "BM_BareRenderGeometry",
                                        "sprite pass / bare SDL_RenderGeometry");
    return vorn::bench::RunWithRatio(argc, argv, reporter);
}
