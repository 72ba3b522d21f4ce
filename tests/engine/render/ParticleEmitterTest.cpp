// Particles: bursts and rates, lifetime, gravity and the turned shape, on game time and the
// cosmetic generator.
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderModule.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

class ParticleTest : public CoreTest {
protected:
    // The setup is a plain function pointer, so the lambdas passed in cannot capture anything. It
    // runs between BeginBuild and EndBuild, putting the fields in place before the first frame,
    // when Start emits the burst.
    ParticleEmitter* Emitter(void (*setup)(ParticleEmitter&)) {
        Object* o = Object::Create("Emitter");
        runtime->BeginBuild();
        auto* e = o->AddComponent<ParticleEmitter>();
        setup(*e);
        runtime->EndBuild();
        return e;
    }
};

TEST_F(ParticleTest, BurstThenRateUntilStopped) {
    auto* e = Emitter([](ParticleEmitter& p) {
        p.burst = 5;
        p.rate = 60;
        // Ten seconds outlast the 70 frames run here, so any drop in the count could not be put
        // down to age.
        p.lifetime = {10, 10};
    });
    Frames(1);  // Start plays: the burst, then a frame of rate
    EXPECT_EQ(e->ParticleCount(), 6);
    Frames(59);
    // At 60 a second each frame adds one particle: 6 + 59 = 65.
    EXPECT_EQ(e->ParticleCount(), 65);
    e->Stop();
    Frames(10);
    EXPECT_EQ(e->ParticleCount(), 65);
    EXPECT_TRUE(e->IsAlive());
    // A plain Stop only ends emission and lets living particles go on; passing true removes them
    // too.
    e->Stop(true);
    EXPECT_FALSE(e->IsAlive());
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifeAndNeverExceedTheCap) {
    auto* e = Emitter([](ParticleEmitter& p) {
        p.burst = 50;
        p.rate = 0;
        // The cap cuts the burst of 50 down to 20. With no rate, nothing refills the count once
        // those die.
        p.maxParticles = 20;
        p.lifetime = {0.5f, 0.5f};
    });
    Frames(1);
    EXPECT_EQ(e->ParticleCount(), 20);
    Frames(28);  // 29 frames: just under half a second old
    EXPECT_EQ(e->ParticleCount(), 20);
    // The 30th frame brings the age to half a second, and the whole burst goes together because
    // both lifetime bounds are equal.
    Frames(1);
    EXPECT_EQ(e->ParticleCount(), 0);
}

TEST_F(ParticleTest, NonLoopingEmitterStopsAfterItsDuration) {
    auto* e = Emitter([](ParticleEmitter& p) {
        p.looping = false;
        p.duration = 0.5f;
        p.rate = 60;
        p.lifetime = {5, 5};
    });
    Frames(60);
    EXPECT_FALSE(e->IsPlaying());
    // Half a second at 60 a second gives 30, with one either way for the frame where the duration
    // ends. The lifetime of 5 keeps them all alive for the count.
    EXPECT_NEAR(e->ParticleCount(), 30, 1);
}

TEST_F(ParticleTest, GravityAndDirectionMoveParticlesInWorldUnits) {
    auto* e = Emitter([](ParticleEmitter& p) {
        p.burst = 1;
        p.rate = 0;
        // Equal bounds and a spread of 0 leave nothing to chance, so the path can be worked out
        // exactly.
        p.speed = {2, 2};
        p.direction = 0;  // right
        p.spread = 0;
        p.gravity = {0, -10};
        p.lifetime = {5, 5};
    });
    // Moved before the first frame, so the particle starts from (1, 1) and not from the origin.
    e->GetTransform().SetPosition({1, 1, 0});
    Frames(1);  // emitted during Start, then one step
    Frames(59);
    ASSERT_EQ(e->ParticleCount(), 1);
    Vec2 p = e->Particles()[0].position;
    EXPECT_NEAR(p.x, 1 + 2 * 60 * Time::kFixedStep, 0.05f);
    EXPECT_LT(p.y, 1 - 4.5f);  // about half of g t^2 after one second
}

TEST_F(ParticleTest, ShapeRotationAndMirroringTurnTheDirection) {
    auto* turned = Emitter([](ParticleEmitter& p) {
        p.burst = 1;
        p.rate = 0;
        p.speed = {1, 1};
        p.direction = 0;
        p.spread = 0;
        // Turns direction 0 (right) to straight up. Half a second at speed 1 covers about 0.5
        // units, hence the 0.45 bound.
        p.shapeRotation = 90;
        p.lifetime = {5, 5};
    });
    auto* mirrored = Emitter([](ParticleEmitter& p) {
        p.burst = 1;
        p.rate = 0;
        p.speed = {1, 1};
        p.direction = 0;
        p.spread = 0;
        p.shape = EmitterShape::Line;
        p.shapeSize = {0, 0};
        p.lifetime = {5, 5};
    });
    // The negative x scale has to flip the direction of travel as well. The line has no length, so
    // the start point adds no offset.
    mirrored->GetTransform().SetLocalScale({-1, 1, 1});
    Frames(30);
    EXPECT_GT(turned->Particles()[0].position.y, 0.45f);
    EXPECT_NEAR(turned->Particles()[0].position.x, 0, 1e-3f);
    EXPECT_LT(mirrored->Particles()[0].position.x, -0.45f);
}

TEST_F(ParticleTest, PausedTimeFreezesParticles) {
    auto* e = Emitter([](ParticleEmitter& p) {
        p.rate = 30;
        p.lifetime = {1, 1};
    });
    Frames(10);
    int count = e->ParticleCount();
    Vec2 first = e->Particles()[0].position;
    Time::SetTimeScale(0);
    // Two seconds' worth of frames is twice the lifetime: if particles ran on frames and not on
    // scaled time, the first ones would be gone.
    Frames(120);
    EXPECT_EQ(e->ParticleCount(), count);
    EXPECT_EQ(e->Particles()[0].position, first);
}

TEST_F(ParticleTest, SameCosmeticSeedSameParticles) {
    auto run = [](uint64_t seed) {
        Runtime rt;
        rt.CreateScene("Test");
        rt.CosmeticRandom().Seed(seed);
        // The game generator gets the same seed in every run, so a difference between runs can
        // come only from the cosmetic one.
        rt.GameRandom().Seed(1);
        auto* e = Object::Create("E")->AddComponent<ParticleEmitter>();
        e->rate = 20;
        e->spread = 180;
        e->speed = {1, 3};
        rt.StepFrames(30);
        std::vector<float> xs;
        for (auto& p : e->Particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(ParticleTest, DrawsOneQuadPerParticleInOneBatch) {
    auto& render = runtime->AddModule<RenderModule>();
    auto* e = Emitter([](ParticleEmitter& p) {
        p.burst = 12;
        p.rate = 0;
    });
    Frames(1);
    const DrawStats& stats = render.DrawFrame();
    // Compared with the live count and not with 12, so the check does not depend on the default
    // lifetime or cap.
    EXPECT_EQ(stats.quads, e->ParticleCount());
    EXPECT_EQ(stats.batches, 1);
}

}  // namespace
}  // namespace vorn::test
