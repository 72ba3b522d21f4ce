// 500 walking and eating zombie clips of 16 parts (15 drawn) against the same work done bare, in
// the same run on the same offscreen software renderer:
//   BM_ClipsFrame              one frame: every clip advances (firing its events) and draws
//   BM_BareQuads               the quads of one such frame through plain SDL_RenderGeometry
//   BM_ClipsFrameWithoutPixels the engine's own share, drawing into the null backend
//   BM_ClipsAdvance            advancing alone
// The ratio of the first two is the figure.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipCompiler.h"
#include "engine/anim/ClipModule.h"
#include "engine/anim/MovieClip.h"
#include "bench/support/RatioReporter.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlRenderBackend.h"

namespace {

constexpr int kClips = 500;

// The cone zombie with three more parts, for 16 in all.
constexpr const char* kBenchClip = R"({
    "extends": "clips/zombie_cone.clip.json",
    "parts": [
        {"name": "Patch", "parent": "Body", "picture": "arm_upper", "at": [0.1, 0.3], "rot": 90, "order": 4},
        {"name": "Shoulder", "parent": "Body", "picture": "jaw", "at": [-0.1, 0.6], "order": 9},
        {"name": "Tail", "parent": "Body", "picture": "arm_lower", "at": [0.25, 0.1], "rot": 30, "order": 2}
    ]
})";

// Compiles the bench clip through a reader callback, so the clip text can live in this source
// while everything it extends comes from the content files. Compile errors go to stderr.
std::shared_ptr<const vorn::ClipAsset> BenchAsset() {
    vorn::ClipDiagnostics diag;
    auto asset = vorn::ClipCompiler::Compile(
        "bench/zombie16.clip.json",
        [](const std::string& path) -> std::optional<std::string> {
            // Only the bench path is answered from memory; any other path asked for, such as the
            // cone clip named in "extends", is read as content.
            if (path == "bench/zombie16.clip.json") return std::string(kBenchClip);
            return vorn::ClipCompiler::ReadContentFile(path);
        },
        diag);
    for (auto& e : diag.errors) std::fprintf(stderr, "%s\n", e.c_str());
    return asset;
}

// Receiver of the clips' frame events. All clips share one, so the tally also gives
// BM_ClipsAdvance a result to observe.
struct Counter : vorn::Component {
    int bites = 0;
    void Bite() { ++bites; }
};

// The load shared by all four benchmarks. The raw pointers are borrowed from objects the runtime
// holds, so they may be used only while this scene lives.
struct ClipScene {
    vorn::Runtime runtime;
    vorn::RenderModule* render = nullptr;
    std::vector<vorn::MovieClip*> clips;
    Counter* counter = nullptr;

    // With pixels, a 1920x1080 offscreen target is opened before any object exists; without, the
    // render module keeps the backend it started with.
    explicit ClipScene(bool pixels) {
        runtime.CreateScene("Bench");
        render = &runtime.AddModule<vorn::RenderModule>();
        if (pixels) {
            std::string error;
            if (!render->OpenOffscreen({1920, 1080}, error)) std::fprintf(stderr, "%s\n", error.c_str());
        }
        vorn::Object::Create("Camera")->AddComponent<vorn::Camera>();
        counter = vorn::Object::Create("Counter")->AddComponent<Counter>();
        auto asset = BenchAsset();
        const char* layers[] = {"Row0-Zombie", "Row1-Zombie", "Row2-Zombie", "Row3-Zombie", "Row4-Zombie"};
        for (int i = 0; i < kClips; ++i) {
            vorn::Object* o = vorn::Object::Create("Zombie");
            // A grid of 25 columns by 20 rows. Clip 0 stands at (-10, 4.5); clip 499 is column 24,
            // row 19, so it stands at (9.2, -5.95).
            o->GetTransform().SetPosition(vorn::Vec3(-10 + 0.8f * static_cast<float>(i % 25),
                                                     4.5f - 0.55f * static_cast<float>(i / 25)));
            auto* clip = o->AddComponent<vorn::MovieClip>();
            clip->SetAsset(asset);
            // Neighbouring clips fall in different layers, and the layer value i is unique, so the
            // draw order has no ties between clips. BM_BareQuads sorts by this same pair.
            clip->SetSortingLayerName(layers[i % 5]);
            clip->SetLayerValue(i);
            // Every third clip eats: 167 of the 500, the other 333 walk.
            clip->Play(i % 3 ? "Walk" : "Eat");
            // The events are added to walking clips too, so each clip carries the same
            // registrations whichever animation it plays.
            for (int frame : clip->NamedFrames("eat")) clip->AddFrameEvent(frame, *counter, &Counter::Bite);
            clips.push_back(clip);
        }
        runtime.StepFrames(17);  // rasterise, spread the playheads
    }
    size_t Quads() const {
        size_t n = 0;
        for (auto* c : clips) n += c->DrawPieces().size();
        return n;
    }
};

void BM_ClipsFrame(benchmark::State& state) {
    ClipScene scene(true);
    for (auto _ : state) scene.runtime.StepFrames(1);  // advance, events, draw, present
    state.counters["quads"] = static_cast<double>(scene.render->LastFrame().quads);
    state.counters["batches"] = scene.render->LastFrame().batches;
}
BENCHMARK(BM_ClipsFrame)->Unit(benchmark::kMillisecond);

// The quads of one frame, with the same textures and order, one SDL_RenderGeometry call each.
void BM_BareQuads(benchmark::State& state) {
    // The scene must be opened with pixels, because the unchecked cast below relies on the backend
    // being the SDL one.
    ClipScene scene(true);
    auto& backend = static_cast<vorn::SdlRenderBackend&>(scene.render->Backend());
    SDL_Renderer* renderer = backend.Native();
    vorn::CameraView view = scene.render->MainView();
    // The pictures are taken at the camera's own scale, so the bare textures have the resolution
    // this view calls for.
    float ppu = view.PixelsPerUnit();
    const auto& pictures = scene.clips[0]->Pictures();
    std::vector<SDL_Texture*> textures;
    // Textures stay parallel to the pictures, with a null slot for a missing picture, so a piece's
    // picture index serves both lists.
    for (auto& p : pictures)
        textures.push_back(
            p ? SDL_CreateTextureFromSurface(renderer, const_cast<SDL_Surface*>(p->Pixels(ppu))) : nullptr);
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex vertices[4];
    };
    // Quads are grouped per clip under the key (layer index, layer value), so sorting moves whole
    // clips and leaves the order of pieces within each untouched.
    std::vector<std::pair<std::pair<int, int>, std::vector<Quad>>> byClip;
    for (vorn::MovieClip* clip : scene.clips) {
        clip->Refresh();
        std::vector<Quad> quads;
        // All corner transforms happen here, before the timed loop, which leaves only SDL's work
        // to be measured.
        for (const auto& piece : clip->DrawPieces()) {
            const vorn::PictureBounds& b = pictures[piece.picture]->Bounds();
            vorn::Vec2 corners[4] = {
                {b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}, {b.left, b.top}};
            // Texture rows run downwards, so the bottom corners take v = 1 and the top ones v = 0,
            // in the same order as the corners above.
            SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            Quad q{textures[piece.picture], {}};
            for (int i = 0; i < 4; ++i) {
                // A corner goes from picture space to world space by the piece's transform, then
                // to screen pixels by the camera.
                vorn::Vec2 s = view.WorldToScreen(piece.world.Apply(corners[i]));
                // Opaque white leaves the texture's own colours unchanged.
                q.vertices[i] = {{s.x, s.y}, {255, 255, 255, 255}, uv[i]};
            }
            quads.push_back(q);
        }
        byClip.push_back({{clip->SortingLayerIndex(), clip->LayerValue()}, std::move(quads)});
    }
    // Pairs compare by layer first, then by value: clips 5 and 10 share a layer and are drawn in
    // that order, with no clip of another layer between them.
    std::stable_sort(byClip.begin(), byClip.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    for (auto _ : state) {
        // Clearing and presenting are timed as well, since BM_ClipsFrame's step includes
        // presenting a whole frame.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (auto& [key, quads] : byClip)
            for (auto& q : quads) SDL_RenderGeometry(renderer, q.texture, q.vertices, 4, indices, 6);
        SDL_RenderPresent(renderer);
    }
    // Counted from the clips' pieces, because these draws bypass the render module and its frame
    // statistics.
    state.counters["quads"] = static_cast<double>(scene.Quads());
    // The textures belong to the scene's renderer, so they are released here, before the scene
    // goes out of scope.
    for (SDL_Texture* t : textures)
        if (t) SDL_DestroyTexture(t);
}
BENCHMARK(BM_BareQuads)->Unit(benchmark::kMillisecond);

void BM_ClipsFrameWithoutPixels(benchmark::State& state) {
    ClipScene scene(false);
    for (auto _ : state) scene.runtime.StepFrames(1);
    state.counters["quads"] = static_cast<double>(scene.render->LastFrame().quads);
}
BENCHMARK(BM_ClipsFrameWithoutPixels)->Unit(benchmark::kMicrosecond);

void BM_ClipsAdvance(benchmark::State& state) {
    ClipScene scene(false);
    // With drawing off, a step is left with the clips' advance and their events.
    scene.render->SetDrawEveryFrame(false);
    for (auto _ : state) scene.runtime.StepFrames(1);
    // Using the tally after the loop keeps the events' effect observable to the optimiser.
    benchmark::DoNotOptimize(scene.counter->bites);
}
BENCHMARK(BM_ClipsAdvance)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The first two names must match the registered benchmarks; the ratio divides the first by the
    // second.
    vorn::bench::RatioReporter reporter("BM_ClipsFrame", "BM_BareQuads", "clips frame / bare SDL_RenderGeometry");
    return vorn::bench::RunWithRatio(argc, argv, reporter);
}
