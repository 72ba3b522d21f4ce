// One physics step of 1,000 moving trigger bodies crowded on five lanes (800 walkers that skip
// each other, 200 shots that meet walkers) over 45 static plants, with the layer matrix and every
// enter, stay and exit delivered to a component, against a bare Box2D world of the same bodies
// and filters with an empty contact listener. The ratio of the two is the figure to watch.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace {

// Builds the same seeded crowd twice, once from engine objects and once from raw Box2D bodies, and
// times one step of each. Both sides take their bodies from Plan, their layer rule from LayersMeet
// and their turning from TurnAtEdges, so a change there reaches both worlds alike. Each benchmark
// runs 60 untimed steps, then leaves its mean step time in a global, from which main prints the
// ratio.
constexpr int kLanes = 5;
constexpr int kWalkers = 800;
constexpr int kShots = 200;
constexpr int kColumns = 9;
// Equal to the walkers' height, so a walker on lane 0 covers y from -0.6 to 0.6, while a shot of
// radius 0.15 at y 1.2 reaches down to 1.05: shots meet walkers of their own lane.
constexpr float kLaneHeight = 1.2f;
constexpr float kLawnWidth = 12;
// These numbers are both indices of the layer matrix and bit positions in the Box2D filters. The
// loops over layers stop at a literal 4, so a fifth layer means raising those bounds too.
constexpr int kDefault = 0, kPlant = 1, kWalker = 2, kShot = 3;

struct BodyPlan {
    vorn::Vec2 position, velocity;
    int layer;
    bool circle;
};

std::vector<BodyPlan> Plan() {
    // The fixed seed gives both benchmarks the same bodies, as each calls Plan for itself. Adding
    // or reordering draws changes the whole crowd.
    vorn::Random random(7);
    std::vector<BodyPlan> plan;
    for (int i = 0; i < kWalkers + kShots; ++i) {
        bool shot = i >= kWalkers;
        float lane = static_cast<float>(random.Range(0, kLanes)) * kLaneHeight;
        float x = random.Range(0.0f, kLawnWidth);
        vorn::Vec2 v =
            shot ? vorn::Vec2{random.Range(4.0f, 8.0f), 0} : vorn::Vec2{-random.Range(0.2f, 0.6f), 0};
        plan.push_back({{x, lane}, v, shot ? kShot : kWalker, shot});
    }
    return plan;
}

// Symmetric in its arguments, which matters because Box2D lets these fixtures meet only when each
// one's mask accepts the other. Walker and shot meet; plant and shot, or two walkers, do not.
bool LayersMeet(int a, int b) {
    auto pair = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    return a == kDefault || b == kDefault || pair(kPlant, kWalker) || pair(kWalker, kShot);
}

// Bodies leaving the lawn turn round, so the crowd stays crowded however long the run.
template <class GetX, class Flip>
void TurnAtEdges(size_t count, GetX x, Flip flip) {
    for (size_t i = 0; i < count; ++i) {
        float px = x(i);
        if (px < 0 || px > kLawnWidth) flip(i, px < 0);
    }
}

// Mean microseconds per step. The library may call a benchmark function several times while it
// settles the iteration count; each call overwrites the value, so the last one stays.
double g_VornMean = 0, g_BareMean = 0;

class ContactCounter : public vorn::Component {
    VORN_COMPONENT(ContactCounter, vorn::Component)
public:
    int enters = 0, stays = 0, exits = 0;
    void OnTriggerEnter(vorn::Collider&) override { ++enters; }
    void OnTriggerStay(vorn::Collider&) override { ++stays; }
    void OnTriggerExit(vorn::Collider&) override { ++exits; }
};
VORN_REGISTER_COMPONENT_PLAIN(ContactCounter, "Bench::ContactCounter");

void BM_VornPhysicsStep(benchmark::State& state) {
    vorn::Runtime runtime;
    runtime.CreateScene("Bench");
    auto& world = runtime.AddModule<vorn::PhysicsWorld>();
    world.SetGravity({0, 0});
    vorn::PhysicsLayers& layers = world.EditLayers();
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) layers.SetMeet(a, b, LayersMeet(a, b));

    for (int lane = 0; lane < kLanes; ++lane)
        for (int column = 0; column < kColumns; ++column) {
            vorn::Object* plant = vorn::Object::Create("Plant");
            plant->SetLayer(kPlant);
            plant->GetTransform().SetPosition(
                vorn::Vec2{0.6f + 1.2f * static_cast<float>(column), kLaneHeight * static_cast<float>(lane)});
            plant->AddComponent<vorn::BoxCollider>()->SetSize({0.8f, 0.8f});
            plant->AddComponent<ContactCounter>();
        }
    std::vector<vorn::Rigidbody*> bodies;
    for (const BodyPlan& p : Plan()) {
        vorn::Object* o = vorn::Object::Create(p.circle ? "Shot" : "Walker");
        o->SetLayer(p.layer);
        o->GetTransform().SetPosition(p.position);
        if (p.circle) {
            auto* c = o->AddComponent<vorn::CircleCollider>();
            c->SetRadius(0.15f);
            c->SetTrigger(true);
        } else {
            auto* c = o->AddComponent<vorn::BoxCollider>();
            c->SetSize({0.6f, 1.2f});
            c->SetTrigger(true);
        }
        auto* rb = o->AddComponent<vorn::Rigidbody>();
        rb->SetVelocity(p.velocity);
        o->AddComponent<ContactCounter>();
        bodies.push_back(rb);
    }
    auto step = [&] {
        TurnAtEdges(
            bodies.size(), [&](size_t i) { return bodies[i]->Position().x; },
            [&](size_t i, bool toRight) {
                vorn::Vec2 v = bodies[i]->Velocity();
                // Sets the sign by the side left rather than negating it, so a body still outside
                // on the next step keeps heading inwards instead of flipping back out.
                v.x = toRight ? std::fabs(v.x) : -std::fabs(v.x);
                bodies[i]->SetVelocity(v);
            });
        world.OnFixedStep();
    };
    for (int i = 0; i < 60; ++i) step();  // past the first enters

    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    g_VornMean = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                 static_cast<double>(state.iterations());
    state.counters["trigger_pairs"] = static_cast<double>(world.TouchingTriggerPairs());
}
BENCHMARK(BM_VornPhysicsStep)->Unit(benchmark::kMicrosecond);

struct CountingListener : b2ContactListener {
    long begins = 0, ends = 0;
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
};

void BM_BareBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    CountingListener listener;
    world.SetContactListener(&listener);
    auto filterOf = [](int layer) {
        b2Filter f;
        f.categoryBits = static_cast<uint16>(1u << layer);
        f.maskBits = 0;
        // For a walker, layer 2, the category is 4 and the mask gathers 1, 2 and 8 from layers 0,
        // 1 and 3, which makes 11.
        for (int other = 0; other < 4; ++other)
            if (LayersMeet(layer, other)) f.maskBits = static_cast<uint16>(f.maskBits | (1u << other));
        return f;
    };
    for (int lane = 0; lane < kLanes; ++lane)
        for (int column = 0; column < kColumns; ++column) {
            b2BodyDef def;
            def.position.Set(0.6f + 1.2f * static_cast<float>(column),
                             kLaneHeight * static_cast<float>(lane));
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            // SetAsBox takes half extents, so 0.4 matches the 0.8 given to SetSize.
            box.SetAsBox(0.4f, 0.4f);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.filter = filterOf(kPlant);
            body->CreateFixture(&fd);
        }
    std::vector<b2Body*> bodies;
    for (const BodyPlan& p : Plan()) {
        b2BodyDef def;
        // Box2D makes no contact between two bodies unless one is dynamic, so kinematic bodies
        // would never meet the static plants.
        def.type = b2_dynamicBody;
        def.gravityScale = 0;
        def.fixedRotation = true;
        def.allowSleep = false;
        def.position.Set(p.position.x, p.position.y);
        def.linearVelocity.Set(p.velocity.x, p.velocity.y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.3f, 0.6f);
        b2CircleShape circle;
        circle.m_radius = 0.15f;
        b2FixtureDef fd;
        fd.shape = p.circle ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&box);
        // Sensors report overlaps without pushing, so the crowd passes through itself.
        fd.isSensor = true;
        fd.density = 1;
        fd.filter = filterOf(p.layer);
        body->CreateFixture(&fd);
        bodies.push_back(body);
    }
    auto step = [&] {
        TurnAtEdges(
            bodies.size(), [&](size_t i) { return bodies[i]->GetPosition().x; },
            [&](size_t i, bool toRight) {
                b2Vec2 v = bodies[i]->GetLinearVelocity();
                v.x = toRight ? std::fabs(v.x) : -std::fabs(v.x);
                bodies[i]->SetLinearVelocity(v);
            });
        world.Step(1.0f / 60, 8, 3);
    };
    for (int i = 0; i < 60; ++i) step();

    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    g_BareMean = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                 static_cast<double>(state.iterations());
    int touching = 0;
    // The list also holds pairs whose bounding boxes overlap while the shapes do not, so only
    // touching ones count. Set beside the engine's trigger_pairs, the figure shows whether both
    // worlds carry a similar load.
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
    state.counters["trigger_pairs"] = touching;
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A filter on the command line can leave one side out, and its mean then stays 0; the test
    // avoids dividing by it.
    if (g_VornMean > 0 && g_BareMean > 0)
        std::printf("physics step, vorn / bare Box2D: %.2f (%.0f us / %.0f us)\n", g_VornMean / g_BareMean,
                    g_VornMean, g_BareMean);
    return 0;
}
