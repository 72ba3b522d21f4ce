#include "game/actors/plants/Plant.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(Plant, "Game::Plant");

void Plant::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("tags", tags);
    v.Field("price", price);
    v.Field("plantCD", plantCD);
    v.Field("ico", ico);
    v.Field("type", type);
    v.Field("plantingGround", plantingGround);
    v.Field("basePlant", basePlant);
    v.Field("canOverlap", canOverlap);
    v.Field("idleWhileDragging", idleWhileDragging);
    v.Field("getHitObject", getHitObject);
    v.Field("needToTakeRoot", needToTakeRoot);
}

void Plant::Start() {
    Super::Start();
    if (canOverlap) return;
    if (GridSystem* grid = GridSystem::Current()) {
        if (VornGrid* cell = grid->Cell(GetTransform().Position().xy())) cell->Set(type, this);
    }
}

void Plant::Update() {
    Super::Update();
    if (!isAlive() && !m_SelfDestroyed) {
        m_SelfDestroyed = true;
        Destroy(&Owner());
    }
}

void Plant::SortLayer() {
    if (GridSystem* grid = GridSystem::Current()) {
        grid->SortPlantLayer(*this);
        SortEquipment();
    }
}

bool Plant::HaveTag(PlantTag tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace vorn::game
