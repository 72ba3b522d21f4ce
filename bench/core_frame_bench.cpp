// One frame of 10,000 objects with two trivially working components each, against a plain loop
// over the same work. The ratio of the two is the figure to watch.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Core.h"

namespace {

constexpr int kObjects = 10000;

struct Mover : vorn::Component {
    float x = 0, v = 1;
    void Update() override { x += v * vorn::Time::DeltaTime(); }
};
struct Counter : vorn::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_RuntimeFrame(benchmark::State& state) {
    vorn::Runtime runtime;
    runtime.CreateScene("Bench");
    for (int i = 0; i < kObjects; ++i) {
        vorn::Object* o = vorn::Object::Create("o");
        o->AddComponent<Mover>();
        o->AddComponent<Counter>();
    }
    runtime.StepFrames(1);
    for (auto _ : state) runtime.StepFrames(1);
    state.counters["per_component_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2 * kObjects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

struct PlainMover {
    float x = 0, v = 1;
};
struct PlainCounter {
    int ticks = 0;
};

void BM_PlainLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainMover>> movers;
    std::vector<std::unique_ptr<PlainCounter>> counters;
    for (int i = 0; i < kObjects; ++i) {
        movers.push_back(std::make_unique<PlainMover>());
        counters.push_back(std::make_unique<PlainCounter>());
    }
    float dt = 1.0f / 60;
    for (auto _ : state) {
        for (int i = 0; i < kObjects; ++i) {
            movers[static_cast<size_t>(i)]->x += movers[static_cast<size_t>(i)]->v * dt;
            ++counters[static_cast<size_t>(i)]->ticks;
        }
        benchmark::ClobberMemory();
    }
    state.counters["per_component_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2 * kObjects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
