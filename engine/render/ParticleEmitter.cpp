/*
 * Releases particles from a shape, moves them in world space and draws each one as a textured
 * quad. Play starts emission, and Update passes the frame time to Simulate, which ages and moves
 * the particles, removes the dead ones and then emits new ones. Emit can also be called directly
 * and stops at maxParticles. Draw only reads the particles, deriving size and colour from their
 * age.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/PixelEffects.h"

namespace vorn {

namespace {

struct DotPicture final : EngineModule {
    std::shared_ptr<Picture> dot;
};

// The dot is made on first use and kept in the runtime's state, so all emitters without a picture
// share it. At 64 pixels across and 64 pixels per unit, it spans one world unit around its centre.
Picture& SoftDot() {
    std::shared_ptr<Picture>& dot = RuntimeState<DotPicture>("the particles' dot picture").dot;
    if (!dot) {
        constexpr int kDiameter = 64;
        dot = Picture::FromBitmap("generated/soft_dot.png", MakeSoftDot(kDiameter), kDiameter,
                                  {kDiameter * 0.5f, kDiameter * 0.5f});
    }
    return *dot;
}

float Between(Random& random, const FloatRange& r) {
    // An empty or reversed range yields min, without drawing a random number.
    return r.max > r.min ? random.Range(r.min, r.max) : r.min;
}

}  // namespace

void ParticleEmitter::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("picture", picture);
    v.Field("playOnAwake", playOnAwake);
    v.Field("looping", looping);
    v.Field("duration", duration);
    v.Field("rate", rate);
    v.Field("burst", burst);
    v.Field("maxParticles", maxParticles);
    v.Field("lifetime", lifetime);
    v.Field("speed", speed);
    v.Field("direction", direction);
    v.Field("spread", spread);
    v.Field("gravity", gravity);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("startSize", startSize);
    v.Field("endSizeFactor", endSizeFactor);
    v.Field("shape", shape);
    v.Field("shapeSize", shapeSize);
    v.Field("shapeRotation", shapeRotation);
    v.Field("additive", additive);
}

void ParticleEmitter::Awake() {
    Super::Awake();
    // Emit holds the count to the same limit, so the list does not reallocate during play unless
    // maxParticles is raised later.
    m_Particles.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

void ParticleEmitter::Start() {
    Super::Start();
    // If Play was already called before Start, calling it again would release the burst twice.
    if (playOnAwake && !m_Playing) Play();
}

// Restarts the clock and the emission debt but leaves particles already in flight alone.
void ParticleEmitter::Play() {
    m_Playing = true;
    m_EmitTime = 0;
    m_EmitDebt = 0;
    if (burst > 0) Emit(burst);
}

void ParticleEmitter::Stop(bool clear) {
    m_Playing = false;
    if (clear) m_Particles.clear();
}

void ParticleEmitter::Emit(int count) {
    Random& random = Random::Cosmetic();
    Affine2 toWorld = GetTransform().LocalToWorld();
    Affine2 turn = Affine2::TRS({}, shapeRotation, {1, 1});
    size_t capacity = static_cast<size_t>(std::max(0, maxParticles));
    for (int i = 0; i < count && m_Particles.size() < capacity; ++i) {
        Vec2 local;
        switch (shape) {
            case EmitterShape::Point:
                break;
            case EmitterShape::Circle: {
                float angle = random.Range(0.0f, 2 * kPi);
                // The square root spreads points evenly over the disc's area. Without it they
                // would crowd the centre; a random value of 0.25 lands at half the radius.
                float radius = shapeSize.x * 0.5f * std::sqrt(random.Value());
                local = {std::cos(angle) * radius, std::sin(angle) * radius};
                break;
            }
            case EmitterShape::Box:
                local = {random.Range(-0.5f, 0.5f) * shapeSize.x, random.Range(-0.5f, 0.5f) * shapeSize.y};
                break;
            case EmitterShape::Line:
                local = {random.Range(-0.5f, 0.5f) * shapeSize.x, 0};
                break;
        }
        // Half the spread goes to each side: direction 90 with spread 30 gives angles from 75 to
        // 105 degrees.
        float angle = (direction + random.Range(-0.5f, 0.5f) * spread) * kDegToRad;
        Vec2 heading = turn.ApplyVector({std::cos(angle), std::sin(angle)});
        Vec2 worldHeading = toWorld.ApplyVector(heading);
        float length = worldHeading.Length();
        // Normalising keeps the emitter's scale out of the speed. With a scale of zero the heading
        // stays zero, and the particle starts at rest.
        if (length > 0) worldHeading = worldHeading / length;
        Particle p;
        p.position = toWorld.Apply(turn.Apply(local));
        p.velocity = worldHeading * Between(random, speed);
        // The lower bound keeps life above zero, because Draw divides by it.
        p.life = std::max(0.01f, Between(random, lifetime));
        p.size = Between(random, startSize);
        m_Particles.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so dead particles free their places under maxParticles for
    // this step's new ones.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.life; });
    if (!m_Playing) return;
    m_EmitTime += dt;
    float emitting = dt;
    if (!looping && m_EmitTime >= duration) {
        // Only the part of the step inside the duration counts: with duration 1, a step of 0.1
        // that ends at 1.05 emits for 0.05 seconds.
        emitting = std::max(0.0f, dt - (m_EmitTime - duration));
        m_Playing = false;
    }
    m_EmitDebt += rate * emitting;
    int count = static_cast<int>(m_EmitDebt);
    // The fraction carries over, so low rates still emit: rate 10 at 0.016 s adds 0.16 a step, and
    // the seventh step reaches 1.12, emits one and keeps 0.12.
    m_EmitDebt -= static_cast<float>(count);
    if (count > 0) Emit(count);
}

void ParticleEmitter::Update() {
    Super::Update();
    float dt = Time::DeltaTime();
    if (dt > 0) Simulate(dt);
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (m_Particles.empty()) return;
    Picture* p = picture.Get();
    Picture& look = p ? *p : SoftDot();
    TextureId texture = look.Texture(context.Backend(), context.PixelsPerUnit(),
                                     additive ? PictureVariant::Additive : PictureVariant::Normal);
    // A texture of 0 is a failure only on a backend that draws; without a device the quads go on
    // so they are counted.
    if (!texture && context.Backend().DrawsPixels()) return;
    const PictureBounds& b = look.Bounds();
    float across = std::max(b.Width(), b.Height());
    if (across <= 0) return;
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& particle : m_Particles) {
        float t = Clamp01(particle.age / particle.life);
        // Dividing by the longer side makes size the particle's larger dimension, whatever the
        // picture's own size: a 2 by 1 picture at size 0.2 is drawn 0.2 by 0.1.
        float scale = particle.size * Lerp(1.0f, endSizeFactor, t) / across;
        Vec2 c = particle.position;
        const Vec2 world[4] = {{c.x + b.left * scale, c.y + b.bottom * scale},
                               {c.x + b.right * scale, c.y + b.bottom * scale},
                               {c.x + b.right * scale, c.y + b.top * scale},
                               {c.x + b.left * scale, c.y + b.top * scale}};
        context.Quad(texture, world, uv, DrawContext::ToSdl(Lerp(startColor, endColor, t)));
    }
}

VORN_REGISTER_COMPONENT_PLAIN(ParticleEmitter, "Render::ParticleEmitter");

}  // namespace vorn
