#pragma once
// Marks the object that carries the lawn's fog cloud, so plants that blow the fog away find it
// without a scan: the last one created that still lives is the lawn's fog.
#include "engine/core/Core.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

class FogCloudMarker : public Component {
    VORN_COMPONENT(FogCloudMarker, Component)
public:
    void OnCreated() override {
        Super::OnCreated();
        SceneSingleton<FogCloudMarker>::Register(*this);
    }
    static FogCloudMarker* Current() { return SceneSingleton<FogCloudMarker>::Get(); }
};

}  // namespace vorn::game
