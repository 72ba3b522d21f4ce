// One frame of 10,000 objects with two small working components each (both update; neither has a
// fixed or late step), against a plain loop of virtual calls doing the same work on the same
// number of objects. Prints the ratio of the medians of interleaved repetitions.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/Core.h"

namespace {

constexpr int kObjects = 10000;

class Mover : public vorn::Component {
    VORN_COMPONENT(Mover, vorn::Component)
public:
    float x = 0, v = 1;
    void Update() override { x += v * vorn::Time::DeltaTime(); }
};
VORN_REGISTER_COMPONENT_PLAIN(Mover, "Bench::Mover");

class Counter : public vorn::Component {
    VORN_COMPONENT(Counter, vorn::Component)
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};
VORN_REGISTER_COMPONENT_PLAIN(Counter, "Bench::Counter");

void BM_RuntimeFrame(benchmark::State& state) {
    vorn::Runtime runtime;
    runtime.CreateScene("Bench");
    for (int i = 0; i < kObjects; ++i) {
        vorn::Object* o = vorn::Object::Create("o");
        o->AddComponent<Mover>();
        o->AddComponent<Counter>();
    }
    runtime.Step();
    for (auto _ : state) runtime.Step();
    state.counters["per_component_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2 * kObjects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

// The same work behind a virtual call per component, each on its own heap object.
struct Behaviour {
    virtual ~Behaviour() = default;
    virtual void Update(float dt) = 0;
};
struct PlainMover : Behaviour {
    float x = 0, v = 1;
    void Update(float dt) override { x += v * dt; }
};
struct PlainCounter : Behaviour {
    int ticks = 0;
    void Update(float) override { ++ticks; }
};

void BM_VirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    for (int i = 0; i < kObjects; ++i) {
        behaviours.push_back(std::make_unique<PlainMover>());
        behaviours.push_back(std::make_unique<PlainCounter>());
    }
    float dt = 1.0f / 60;
    for (auto _ : state) {
        for (auto& b : behaviours) b->Update(dt);
        benchmark::ClobberMemory();
    }
    state.counters["per_component_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2 * kObjects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    vorn::bench::RatioReporter reporter("BM_RuntimeFrame", "BM_VirtualLoop",
                                        "runtime frame / plain loop of virtual calls (median)");
    return vorn::bench::RunWithRatio(argc, argv, reporter, vorn::bench::kInterleavedRepetitions);
}
