#pragma once
// The sky-sun system of the battle scene: a level without sky sun switches it off. It drops no
// sun yet (see "Deferred" in docs/ARCHITECTURE.md).
#include "engine/scene/AssetRefs.h"
#include "game/rules/BaseSystem.h"

namespace vorn::game {

class SunSpawner : public BaseSystem<SunSpawner> {
    VORN_COMPONENT(SunSpawner, BaseSystem<SunSpawner>)
public:
    TemplateRef sun;  // the sky sun

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace vorn::game
