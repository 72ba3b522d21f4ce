#pragma once
// First slice of the sky-sun system: the scene system a level without sky sun switches off.
// The sun issue makes it drop the sky sun.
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
