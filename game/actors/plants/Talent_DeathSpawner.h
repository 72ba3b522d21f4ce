#pragma once
// A special talent on a plant template: when the plant dies on its cell, `deathObject` is left
// in its place (a guard nut's rolling ghost, a fume-shroom's small sprout). Without the talent,
// or on a plant fighting for the zombies, the component takes itself off at start.
#include <string>

#include "engine/core/Core.h"
#include "engine/scene/AssetRefs.h"

namespace vorn::game {

class Plant;

class Talent_DeathSpawner : public Component {
    VORN_COMPONENT(Talent_DeathSpawner, Component)
public:
    std::string talent;  // the special node's key
    TemplateRef deathObject;
    bool align = false;  // on the cell's base point at depth 0, rather than where the plant stood

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    Ref<Plant> m_Plant;
};

}  // namespace vorn::game
