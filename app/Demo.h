#pragma once
// The engine demo: a scene built in code that exercises objects, timers and destroys.
#include "engine/core/Core.h"

namespace vorn::demo {

// A coloured square that drifts and bounces inside the view.
class Drifter : public Component {
    VORN_COMPONENT(Drifter, Component)
public:
    Vec2 velocity{1, 0.5f};
    Color color{0.36f, 0.68f, 0.23f, 1};
    float size = 0.6f;
    void VisitFields(FieldVisitor& v) override;
    void Update() override;
};

// Releases a drifter every `interval` seconds of game time; each lives for `lifetime`.
class DrifterSpawner : public Component {
    VORN_COMPONENT(DrifterSpawner, Component)
public:
    float interval = 0.5f;
    float lifetime = 4;
    int spawned = 0;
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Action_Spawn();
};

void RegisterDemoScene(Runtime& runtime);

}  // namespace vorn::demo
