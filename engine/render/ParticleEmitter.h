#pragma once
// A small particle system: particles released at a rate and in bursts from a shape that can be
// turned, flying with a spread of directions and speeds under gravity, changing colour and size
// over their life. Particles live in world space, so a moving emitter leaves a trail. Draws
// from the cosmetic random generator; time is game time, so pausing freezes it.
#include <vector>

#include "engine/render/PictureRef.h"
#include "engine/render/Renderer.h"

namespace vorn {

enum class EmitterShape { Point, Circle, Box, Line };
VORN_ENUM_NAMES(EmitterShape, "Point", "Circle", "Box", "Line")

struct FloatRange {
    float min = 1, max = 1;
    void VisitFields(FieldVisitor& v) {
        v.Field("min", min);
        v.Field("max", max);
    }
};

class ParticleEmitter : public Renderer {
    VORN_COMPONENT(ParticleEmitter, Renderer)
public:
    PictureRef picture;  // empty: a soft round dot
    bool playOnAwake = true;
    bool looping = true;  // emits until stopped; otherwise for `duration` seconds
    float duration = 1;
    float rate = 10;  // per second while emitting
    int burst = 0;    // released at once when playing starts
    int maxParticles = 200;
    FloatRange lifetime{1, 1};
    FloatRange speed{1, 2};
    float direction = 90;  // degrees in the emitter's frame; 90 is up
    float spread = 30;     // the whole cone, in degrees
    Vec2 gravity{0, 0};    // world units per second squared
    Color startColor;
    Color endColor{1, 1, 1, 0};
    FloatRange startSize{0.2f, 0.2f};  // world units across
    float endSizeFactor = 1;           // size at the end of life, relative to the start
    EmitterShape shape = EmitterShape::Point;
    Vec2 shapeSize{1, 1};     // box size; circle diameter in x; line length in x
    float shapeRotation = 0;  // degrees; turns the shape and the directions
    bool additive = false;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void Draw(DrawContext& context) override;

    void Play();
    // Stops emitting; particles already out live on unless cleared.
    void Stop(bool clear = false);
    bool IsPlaying() const { return m_Playing; }
    // Emitting, or particles still out.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    void Emit(int count);

    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1, size = 0.2f;
    };
    const std::vector<Particle>& Particles() const { return m_Particles; }

private:
    void Simulate(float dt);

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    float m_EmitTime = 0;
    float m_EmitDebt = 0;
};

}  // namespace vorn
