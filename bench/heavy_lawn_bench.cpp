// Whole battle frames on one core. The heavy lawn: 45 plants on the day lawn's five rows
// (pitchers, shooters and a column of torchwoods), 300 zombies from the shipped templates and 500
// projectiles in flight; the stress lawn: 2,000 zombies and 3,000 projectiles. Each frame is timed
// apart as simulation (the runtime's step: components, physics, contacts) and the engine's drawing
// work (sorting, clip poses, quad building through the null backend); the software rasteriser is
// timed apart. Beside them, in the same run: a bare Box2D world of the same bodies and bare
// SDL_RenderGeometry of the same quads. Creatures cannot die here and the lawn is topped up
// between timed frames, so every frame carries the full load. Prints per-frame median and worst,
// and each ratio as the median of interleaved repetitions.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Bootstrap.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/lawn/GridSystem.h"

namespace {

using Clock = std::chrono::steady_clock;

struct LawnLoad {
    int zombies, projectiles;
};
constexpr LawnLoad kHeavy{300, 500};
constexpr LawnLoad kStress{2000, 3000};
constexpr int kWarmFrames = 120;
const char* const kZombieKinds[] = {"BasicZombie", "ConeZombie", "BucketZombie", "PaperZombie"};

// A backend that draws nothing, as the null one, but keeps the frame's draw calls and a copy of
// every texture's pixels, so the same quads can be handed to bare SDL.
class RecordingBackend final : public vorn::RenderBackend {
public:
    struct Draw {
        vorn::TextureId texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // While recording it asks for textures as a drawing backend would, so the pictures are
    // rasterised and their pixels kept.
    bool recording = false;
    std::vector<Draw> draws;
    std::vector<std::pair<vorn::TextureId, SDL_Surface*>> surfaces;

    ~RecordingBackend() override {
        for (auto& [id, s] : surfaces) SDL_FreeSurface(s);
    }
    bool DrawsPixels() const override { return recording; }
    vorn::PixelSize OutputSize() const override { return {1920, 1080}; }
    vorn::TextureId CreateTexture(SDL_Surface& rgba, vorn::BlendMode) override {
        surfaces.push_back({++m_LastTexture, SDL_DuplicateSurface(&rgba)});
        return m_LastTexture;
    }
    void DestroyTexture(vorn::TextureId) override {}
    void BeginFrame(vorn::Color) override {
        if (recording) draws.clear();
    }
    void SetClip(const SDL_Rect*) override {}
    SDL_Surface* ReadPixels() override { return nullptr; }
    void EndFrame() override {}
    void DrawGeometry(vorn::TextureId texture, const SDL_Vertex* vertices, int, const int* indices,
                      int indexCount) override {
        if (!recording) return;
        // One draw per quad (two triangles), as plain SDL code would hand them over.
        for (int i = 0; i + 6 <= indexCount; i += 6) {
            Draw d{texture, {}, {}};
            for (int k = 0; k < 6; ++k) {
                const SDL_Vertex& v = vertices[indices[i + k]];
                auto same = [&](const SDL_Vertex& w) {
                    return w.position.x == v.position.x && w.position.y == v.position.y &&
                           w.tex_coord.x == v.tex_coord.x && w.tex_coord.y == v.tex_coord.y;
                };
                auto found = std::find_if(d.vertices.begin(), d.vertices.end(), same);
                d.indices.push_back(static_cast<int>(found - d.vertices.begin()));
                if (found == d.vertices.end()) d.vertices.push_back(v);
            }
            draws.push_back(std::move(d));
        }
    }

private:
    vorn::TextureId m_LastTexture = 0;
};

// A battle-like runtime: the bootstrap's modules over the shipped content, the day lawn's grid
// and effects, the camera of the lawn, and the load of plants, zombies and peas.
struct Lawn {
    std::unique_ptr<vorn::Runtime> runtime;
    vorn::RenderModule* render = nullptr;
    RecordingBackend* recorder = nullptr;
    vorn::PhysicsWorld* world = nullptr;
    vorn::game::GridSystem* grid = nullptr;
    LawnLoad load;
    vorn::Random random{26};

    Lawn(LawnLoad l, bool pixels) : load(l) {
        runtime = vorn::Bootstrap::Start({});
        vorn::Log::SetQuiet(true);
        runtime->CreateScene("HeavyLawn");
        render = runtime->GetModule<vorn::RenderModule>();
        if (pixels) {
            std::string error;
            if (!render->OpenOffscreen({1920, 1080}, error)) std::fprintf(stderr, "%s\n", error.c_str());
        } else {
            auto backend = std::make_unique<RecordingBackend>();
            recorder = backend.get();
            render->Use(std::make_unique<vorn::Display>(), std::move(backend));
        }
        world = &vorn::PhysicsWorld::Get();

        vorn::Object* camera = vorn::Object::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition({-1.3f, -0.9f, -10});
        camera->AddComponent<vorn::Camera>();
        grid = Spawn("templates/lawn/DayGrid.json", {0, 0})->GetComponent<vorn::game::GridSystem>();
        Spawn("templates/lawn/LawnEffects.json", {0, 0});

        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 9; ++column)
                Unkillable(Spawn(PlantAt(column, row), grid->GetBasePosition(column, row)));
        TopUp();
        for (int i = 0; i < kWarmFrames; ++i) {
            runtime->Step();
            TopUp();
        }
    }

    // Pitchers in the two back columns, a torchwood in the sixth lighting the peas of the
    // shooters behind it, shooters everywhere else.
    static const char* PlantAt(int column, int row) {
        if (column == 0)
            return row % 2 == 0 ? "templates/plants/Melonpult.json" : "templates/plants/WinterMelonpult.json";
        if (column == 1) return "templates/plants/Cornpult.json";
        if (column == 5) return "templates/plants/Torchwood.json";
        return "templates/plants/BeanSprout.json";
    }

    vorn::Object* Spawn(const std::string& path, vorn::Vec2 at) {
        vorn::Object* source = vorn::AssetCache::Of(*runtime).Template(path);
        if (!source) {
            std::fprintf(stderr, "heavy lawn: no template %s\n", path.c_str());
            std::exit(1);
        }
        return vorn::Instantiate(*source, vorn::Vec3(at, 0));
    }
    static void Unkillable(vorn::Object* o) {
        if (auto* c = o->GetComponent<vorn::game::Creature>()) {
            c->maxHp = 1e9f;
            c->hp(1e9f);
        }
    }
    int Row() { return random.Range(0, 5); }

    // Between timed frames: peas back to their number, zombies that crossed the lawn back to
    // its right side, so the load never thins out.
    void TopUp() {
        int zombies = 0, projectiles = 0;
        float left = grid->left(), right = grid->right();
        for (vorn::Object* o : runtime->ActiveScene()->RootObjects()) {
            if (o->IsDestroyPending()) continue;
            if (o->GetComponent<vorn::game::Projectile>()) ++projectiles;
            if (auto* c = o->GetComponent<vorn::game::Creature>(); c && c->camp == vorn::game::Camp::ZOMBIE) {
                ++zombies;
                vorn::Vec3 at = o->GetTransform().Position();
                if (at.x < left - 1)
                    o->GetTransform().SetPosition({right + random.Range(0.0f, 2.0f), at.y, at.z});
            }
        }
        for (; zombies < load.zombies; ++zombies) {
            vorn::Vec2 at = grid->GetBasePosition(8, Row()) + vorn::Vec2{random.Range(-1.0f, 3.0f), 0};
            Unkillable(
                Spawn(std::string("templates/zombies/") + kZombieKinds[random.Range(0, 4)] + ".json", at));
        }
        for (; projectiles < load.projectiles; ++projectiles) {
            vorn::Vec2 at = grid->GetBasePosition(0, Row()) + vorn::Vec2{random.Range(0.0f, 12.0f), 0.6f};
            Spawn("templates/projectiles/Pea.json", at)
                ->GetComponent<vorn::game::Projectile>()
                ->velocity({1, 0});
        }
    }
};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Per-frame figures in milliseconds, median and worst, as counters of the run.
void ReportFrames(benchmark::State& state, const char* name, const std::vector<double>& frames) {
    state.counters[std::string(name) + "_med_ms"] = Median(frames);
    state.counters[std::string(name) + "_max_ms"] =
        frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
}

// Simulation plus the engine's drawing work of one frame; the time the figure reports is their sum.
void FullFrame(benchmark::State& state, LawnLoad load) {
    Lawn lawn(load, false);
    std::vector<double> sim, draw, total;
    for (auto _ : state) {
        auto t0 = Clock::now();
        lawn.runtime->Step();
        auto t1 = Clock::now();
        lawn.render->DrawFrame();
        auto t2 = Clock::now();
        sim.push_back(Ms(t1 - t0));
        draw.push_back(Ms(t2 - t1));
        total.push_back(Ms(t2 - t0));
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
        lawn.TopUp();
    }
    ReportFrames(state, "sim", sim);
    ReportFrames(state, "draw", draw);
    ReportFrames(state, "frame", total);
    state.counters["quads"] = lawn.render->LastFrame().quads;
    state.counters["bodies"] = static_cast<double>(lawn.world->BodyCount());
}
void BM_HeavyLawnFrame(benchmark::State& state) {
    FullFrame(state, kHeavy);
}
void BM_StressLawnFrame(benchmark::State& state) {
    FullFrame(state, kStress);
}
BENCHMARK(BM_HeavyLawnFrame)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_StressLawnFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// Our physics step alone on the lawn, contacts delivered to the game's components; between
// timed steps the rest of a frame runs untimed (it steps the world once more, as a frame does).
void PhysicsStep(benchmark::State& state, LawnLoad load) {
    Lawn lawn(load, false);
    std::vector<double> frames;
    for (auto _ : state) {
        auto t0 = Clock::now();
        lawn.world->OnFixedStep();
        auto t1 = Clock::now();
        frames.push_back(Ms(t1 - t0));
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        // The rest of a frame, untimed: hits land, spent peas go, the lawn is topped up.
        lawn.runtime->Step();
        lawn.TopUp();
    }
    ReportFrames(state, "step", frames);
    state.counters["bodies"] = static_cast<double>(lawn.world->BodyCount());
    state.counters["contacts"] = static_cast<double>(lawn.world->Box2D().GetContactCount());
}
void BM_HeavyLawnPhysics(benchmark::State& state) {
    PhysicsStep(state, kHeavy);
}
void BM_StressLawnPhysics(benchmark::State& state) {
    PhysicsStep(state, kStress);
}
BENCHMARK(BM_HeavyLawnPhysics)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_StressLawnPhysics)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The lawn's bodies copied into a bare Box2D world (same shapes, sensors, filters, velocities),
// an empty listener counting contacts; bodies leaving the lawn come back at the other side.
void BareBox2D(benchmark::State& state, LawnLoad load) {
    // A pea that meets a zombie is spent: it starts again behind the lawn, as the lawn's
    // top-up replaces the peas that hit.
    enum : uintptr_t { kOther, kPea, kZombie };
    struct SpendingListener : b2ContactListener {
        long begins = 0;
        std::vector<b2Body*> spent;
        void BeginContact(b2Contact* c) override {
            ++begins;
            b2Body* a = c->GetFixtureA()->GetBody();
            b2Body* b = c->GetFixtureB()->GetBody();
            if (a->GetUserData().pointer == kZombie) std::swap(a, b);
            if (a->GetUserData().pointer == kPea && b->GetUserData().pointer == kZombie) spent.push_back(a);
        }
    } listener;
    b2World bare(b2Vec2(0, 0));
    bare.SetAllowSleeping(false);
    bare.SetContactListener(&listener);
    float left = 0, right = 0;
    vorn::Random random(26);
    {
        Lawn lawn(load, false);
        left = lawn.grid->left() - 1;
        right = lawn.grid->right() + 2;
        const vorn::PhysicsLayers& layers = lawn.world->Layers();
        for (auto* collider : lawn.runtime->FindObjectsOfType<vorn::Collider>()) {
            if (!collider->IsInWorld()) continue;
            vorn::Rigidbody* rb = collider->AttachedRigidbody();
            vorn::Vec2 at = collider->GetTransform().Position().xy();
            b2BodyDef def;
            // Moving bodies are dynamic without gravity, the only kind whose pairs Box2D tests.
            def.type = rb ? b2_dynamicBody : b2_staticBody;
            def.gravityScale = 0;
            def.fixedRotation = true;
            def.position.Set(at.x, at.y);
            if (rb) def.linearVelocity.Set(rb->Velocity().x, rb->Velocity().y);
            def.allowSleep = false;
            auto* creature = collider->Owner().GetComponent<vorn::game::Creature>();
            def.userData.pointer = collider->Owner().GetComponent<vorn::game::Projectile>() ? kPea
                                   : creature && creature->camp == vorn::game::Camp::ZOMBIE ? kZombie
                                                                                            : kOther;
            b2Body* body = bare.CreateBody(&def);
            b2PolygonShape box;
            b2CircleShape circle;
            b2FixtureDef fd;
            if (auto* c = dynamic_cast<vorn::CircleCollider*>(collider)) {
                circle.m_radius = c->Radius();
                circle.m_p.Set(c->Offset().x, c->Offset().y);
                fd.shape = &circle;
            } else {
                vorn::Bounds b = collider->GetBounds();
                vorn::Vec2 centre = b.Center() - at, half = b.Size() * 0.5f;
                box.SetAsBox(std::max(half.x, 0.01f), std::max(half.y, 0.01f), b2Vec2(centre.x, centre.y), 0);
                fd.shape = &box;
            }
            int layer = collider->Owner().Layer();
            fd.isSensor = collider->IsTrigger();
            fd.density = 1;
            fd.filter.categoryBits = static_cast<uint16>(1u << (layer & 15));
            fd.filter.maskBits = static_cast<uint16>(layers.MaskOf(layer));
            body->CreateFixture(&fd);
        }
    }
    std::vector<double> frames;
    for (auto _ : state) {
        auto t0 = Clock::now();
        bare.Step(vorn::Time::kFixedStep, 8, 3);
        auto t1 = Clock::now();
        frames.push_back(Ms(t1 - t0));
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        for (b2Body* b : listener.spent)
            b->SetTransform(b2Vec2(left + random.Range(0.0f, 13.0f), b->GetPosition().y), 0);
        listener.spent.clear();
        for (b2Body* b = bare.GetBodyList(); b; b = b->GetNext()) {
            float x = b->GetPosition().x;
            if (x < left) b->SetTransform(b2Vec2(right, b->GetPosition().y), 0);
            if (x > right) b->SetTransform(b2Vec2(left, b->GetPosition().y), 0);
        }
    }
    ReportFrames(state, "step", frames);
    state.counters["begins"] = static_cast<double>(listener.begins);
    state.counters["bodies"] = static_cast<double>(bare.GetBodyCount());
    state.counters["contacts"] = static_cast<double>(bare.GetContactCount());
}
void BM_HeavyLawnBareBox2D(benchmark::State& state) {
    BareBox2D(state, kHeavy);
}
void BM_StressLawnBareBox2D(benchmark::State& state) {
    BareBox2D(state, kStress);
}
BENCHMARK(BM_HeavyLawnBareBox2D)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_StressLawnBareBox2D)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The heavy lawn's frame drawn with pixels by SDL's software renderer, as on a machine without
// a GPU: the engine's pass plus the rasteriser.
void BM_HeavyLawnSoftwarePixels(benchmark::State& state) {
    Lawn lawn(kHeavy, true);
    lawn.render->DrawFrame();
    std::vector<double> frames;
    for (auto _ : state) {
        auto t0 = Clock::now();
        lawn.render->DrawFrame();
        auto t1 = Clock::now();
        frames.push_back(Ms(t1 - t0));
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    ReportFrames(state, "draw", frames);
    state.counters["quads"] = lawn.render->LastFrame().quads;
    state.counters["batches"] = lawn.render->LastFrame().batches;
}
BENCHMARK(BM_HeavyLawnSoftwarePixels)->Unit(benchmark::kMillisecond)->UseManualTime();

// The quads of one heavy-lawn frame, recorded from the engine's pass, handed to the same
// software renderer one SDL_RenderGeometry call each.
void BM_HeavyLawnBareRenderGeometry(benchmark::State& state) {
    Lawn lawn(kHeavy, false);
    lawn.recorder->recording = true;
    lawn.render->DrawFrame();
    lawn.recorder->recording = false;
    std::string error;
    auto display = vorn::Display::OpenOffscreen({1920, 1080}, error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(display->Window(), -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Texture*> textures;
    auto textureOf = [&](vorn::TextureId id) -> SDL_Texture* {
        for (size_t i = 0; i < lawn.recorder->surfaces.size(); ++i)
            if (lawn.recorder->surfaces[i].first == id) return textures[i];
        return nullptr;
    };
    for (auto& [id, surface] : lawn.recorder->surfaces) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    std::vector<SDL_Texture*> drawTextures;
    for (auto& d : lawn.recorder->draws) drawTextures.push_back(textureOf(d.texture));
    std::vector<double> frames;
    for (auto _ : state) {
        auto t0 = Clock::now();
        SDL_SetRenderDrawColor(renderer, 135, 196, 235, 255);
        SDL_RenderClear(renderer);
        for (size_t i = 0; i < lawn.recorder->draws.size(); ++i) {
            auto& d = lawn.recorder->draws[i];
            SDL_RenderGeometry(renderer, drawTextures[i], d.vertices.data(),
                               static_cast<int>(d.vertices.size()), d.indices.data(),
                               static_cast<int>(d.indices.size()));
        }
        SDL_RenderPresent(renderer);
        auto t1 = Clock::now();
        frames.push_back(Ms(t1 - t0));
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    ReportFrames(state, "draw", frames);
    state.counters["calls"] = static_cast<double>(lawn.recorder->draws.size());
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
}
BENCHMARK(BM_HeavyLawnBareRenderGeometry)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    vorn::bench::RatioReporter reporter;
    reporter.Add("BM_HeavyLawnPhysics", "BM_HeavyLawnBareBox2D", "heavy lawn physics / bare Box2D");
    reporter.Add("BM_StressLawnPhysics", "BM_StressLawnBareBox2D", "stress lawn physics / bare Box2D");
    reporter.Add("BM_HeavyLawnSoftwarePixels", "BM_HeavyLawnBareRenderGeometry",
                 "heavy lawn software drawing / bare SDL_RenderGeometry");
    return vorn::bench::RunWithRatio(argc, argv, reporter, 5);
}
