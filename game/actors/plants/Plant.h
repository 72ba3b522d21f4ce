#pragma once
// The creature the player places on the lawn. It claims the slot of its type in the cell it
// stands in, draws on its row's plant layer, and removes itself on the first frame it is found
// dead. Planting rules, shells that take its hits, the shovel and the talent bonuses come with
// the planting work.
#include <string>
#include <vector>

#include "engine/render/PictureRef.h"
#include "game/actors/creatures/Creature.h"
#include "game/rules/GridType.h"
#include "game/rules/PlantType.h"

namespace vorn::game {

class Plant : public Creature {
    VORN_COMPONENT(Plant, Creature)
public:
    std::vector<PlantTag> tags;
    int price = 0;
    float plantCD = 7.5f;
    PictureRef ico;
    PlantType type = PlantType::Normal;
    GridType plantingGround = GridType::Soil;
    std::string basePlant;    // the plant it must be planted on and replaces
    bool canOverlap = false;  // does not register in its cell, so it never blocks others
    bool idleWhileDragging = false;
    TemplateRef getHitObject;
    bool needToTakeRoot = false;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void SortLayer() override;
    bool IsPlant() const override { return true; }

    bool HaveTag(PlantTag tag) const override;

protected:
    bool m_TransferDamage = true;

private:
    bool m_SelfDestroyed = false;
};

}  // namespace vorn::game
