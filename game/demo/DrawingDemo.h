#pragma once
// Engine demo, drawing: small behaviours that show what the renderer does with creatures on
// the lawn (walking, being hit, rising from the ground, shooting) and with material parameters
// (a running wave, a turning hue).
#include "engine/core/Core.h"
#include "engine/scene/AssetRefs.h"

namespace vorn::demo {

// Walks along x at a steady speed and wraps round between two edges.
class Walker : public Component {
    VORN_COMPONENT(Walker, Component)
public:
    float speed = -0.4f;
    float minX = -8, maxX = 9;
    void VisitFields(FieldVisitor& v) override;
    void Update() override;
};

// Flashes its sprite (under the creature material) as if hit, every `interval` seconds.
class HitFlasher : public Component {
    VORN_COMPONENT(HitFlasher, Component)
public:
    float interval = 0.5f, flashTime = 0.1f;
    void VisitFields(FieldVisitor& v) override;
    void Update() override;
};

// Runs a wave along its sprite through the material's wave parameters.
class WaveDriver : public Component {
    VORN_COMPONENT(WaveDriver, Component)
public:
    float length = 1.6f, amplitude = 0.06f, speed = 0.8f;
    void VisitFields(FieldVisitor& v) override;
    void Update() override;
};

// Turns its sprite's hue, in whole degrees, through its own copy of the material.
class HueRotator : public Component {
    VORN_COMPONENT(HueRotator, Component)
public:
    float degreesPerSecond = 60;
    void VisitFields(FieldVisitor& v) override;
    void Update() override;
};

// Climbs out of the ground and sinks back, hidden below the ground line by its mask.
class Riser : public Component {
    VORN_COMPONENT(Riser, Component)
public:
    float groundY = 0, depth = 1.9f, period = 4;
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

// Fires `shot` from `muzzle` (an offset) every `interval` seconds; the shot draws on
// `shotLayer` (its row's projectile layer) when one is given.
class Shooter : public Component {
    VORN_COMPONENT(Shooter, Component)
public:
    TemplateRef shot;
    std::string shotLayer;
    Vec2 muzzle{0.46f, 1.04f};
    float interval = 1.4f, lifetime = 4;
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Action_Fire();
};

}  // namespace vorn::demo
