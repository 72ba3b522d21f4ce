// 500 walking clips of the example zombie (13 parts each) against the same work done bare, in
// one run: the ratio is the figure to watch.
//   BM_ClipsAdvance      one frame of the runtime: every clip advances and fires its events
//   BM_ClipsEvaluate     the same, then every clip's world matrices and draw pieces
//   BM_BarePoses         the minimum: blend two baked poses and multiply the matrices, per part
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/ClipModule.h"
#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/scene/AssetCache.h"

namespace {

constexpr int kClips = 500;
constexpr const char* kClip = "clips/zombie_cone.clip.json";

struct Counter : vorn::Component {
    int bites = 0;
    void Bite() { ++bites; }
};

struct Scene {
    vorn::Runtime runtime;
    std::vector<vorn::MovieClip*> clips;
    Counter* counter = nullptr;
    Scene() {
        runtime.CreateScene("Bench");
        vorn::Object* c = vorn::Object::Create("Counter");
        counter = c->AddComponent<Counter>();
        for (int i = 0; i < kClips; ++i) {
            vorn::Object* o = vorn::Object::Create("Zombie");
            o->GetTransform().SetPosition(vorn::Vec3(static_cast<float>(i % 25) - 12, static_cast<float>(i / 25) - 10));
            auto* clip = o->AddComponent<vorn::MovieClip>();
            clip->clip.SetPath(kClip);
            clip->SetAsset(clip->clip.Shared());
            clip->Play(i % 2 ? "Walk" : "Eat");
            for (int frame : clip->NamedFrames("eat")) clip->AddFrameEvent(frame, *counter, &Counter::Bite);
            // Spread the playheads so frames are crossed on different updates.
            for (int k = 0; k < i % 17; ++k) clip->CopyClock(*clip);
            clips.push_back(clip);
        }
        runtime.Step(vorn::Time::kFixedStep);
    }
};

void BM_ClipsAdvance(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.runtime.Step(vorn::Time::kFixedStep);
    benchmark::DoNotOptimize(scene.counter->bites);
    state.counters["per_clip_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * kClips,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClipsAdvance)->Unit(benchmark::kMicrosecond);

void BM_ClipsEvaluate(benchmark::State& state) {
    Scene scene;
    size_t pieces = 0;
    for (auto _ : state) {
        scene.runtime.Step(vorn::Time::kFixedStep);
        for (vorn::MovieClip* clip : scene.clips) {
            clip->Refresh();
            pieces += clip->DrawPieces().size();
        }
    }
    benchmark::DoNotOptimize(pieces);
    state.counters["per_clip_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * kClips,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClipsEvaluate)->Unit(benchmark::kMicrosecond);

void BM_BarePoses(benchmark::State& state) {
    Scene scene;  // for the same baked poses
    const vorn::ClipAsset& asset = *scene.clips[0]->Asset();
    const vorn::ClipSequence& walk = asset.sequences[asset.FindSequence("Walk")];
    const int parts = asset.PartCount();
    std::vector<vorn::Affine2> world(static_cast<size_t>(parts) * kClips);
    std::vector<double> offset(kClips);
    for (int i = 0; i < kClips; ++i) offset[static_cast<size_t>(i)] = i % 17;
    const double step = walk.fps / 60.0;
    for (auto _ : state) {
        for (int c = 0; c < kClips; ++c) {
            double& o = offset[static_cast<size_t>(c)];
            o = std::fmod(o + step, walk.Length());
            int row = walk.poseRow + static_cast<int>(o);
            float t = static_cast<float>(o - std::floor(o));
            vorn::Affine2 root = vorn::Affine2::TRS({static_cast<float>(c % 25), 0}, 0, {1, 1});
            vorn::Affine2* out = &world[static_cast<size_t>(c) * parts];
            for (int p = 0; p < parts; ++p) {
                vorn::ClipPose pose = vorn::LerpPose(asset.Pose(row, p), asset.Pose(row + 1, p), t);
                int parent = asset.parts[p].parent;
                out[p] = (parent < 0 ? root : out[parent]) * vorn::PoseMatrix(pose);
            }
        }
        benchmark::ClobberMemory();
    }
    state.counters["per_clip_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * kClips,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BarePoses)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
