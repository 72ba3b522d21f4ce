#pragma once
// The shovel system: enabled exactly while the shovel is picked up (ShovelBank), it digs up the
// topmost plant of the cell under the next press on the lawn and puts the shovel back. Zombies
// that dig use ShovelFirstPlant and ShovelPlant as well.
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/scene/AssetRefs.h"
#include "game/rules/BaseSystem.h"

namespace vorn::game {

class Plant;
struct VornGrid;

class ShovelOffController : public BaseSystem<ShovelOffController> {
    VORN_COMPONENT(ShovelOffController, BaseSystem<ShovelOffController>)
public:
    // Seconds a shovelled plant flashes before it goes.
    static constexpr float kShovelTime = 0.1f;

    AudioClipRef shovelSound;
    std::vector<TemplateRef> shovelSuns;  // one refund sun per level of sun recovery

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // The first of the cell's shell, plant and pad that fights for the plants; one per call.
    // Returns the plant it shovelled.
    Plant* ShovelFirstPlant(VornGrid& cell);
    void ShovelPlant(Plant& plant);
};

}  // namespace vorn::game
