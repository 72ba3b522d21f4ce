#pragma once
// Engine demo: releases a drifter from a template every `interval` seconds of game time, at a
// random point of the `area` drifter; each lives for `lifetime`. A burst releases big ones.
#include "engine/core/Core.h"
#include "engine/scene/AssetRefs.h"
#include "game/demo/Drifter.h"
#include "game/demo/DrifterPalette.h"

namespace vorn::demo {

class DrifterSpawner : public Component {
    VORN_COMPONENT(DrifterSpawner, Component)
public:
    float interval = 0.5f;
    float lifetime = 4;
    TemplateRef drifter;
    Ref<Drifter> bigDrifter;  // a template's drifter
    DataRef<DrifterPalette> palette;
    Ref<Drifter> area;
    int spawned = 0;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Action_Spawn();
    void Action_Burst(int count);

private:
    void Release(const Object& original, bool recolour);
};

}  // namespace vorn::demo
