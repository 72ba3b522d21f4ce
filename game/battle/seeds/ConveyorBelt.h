#pragma once
// The conveyor belt: the three values the battle controller fills from the level record. It
// supplies no packets yet (see "Deferred" in docs/ARCHITECTURE.md).
#include <vector>

#include "engine/scene/AssetRefs.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class ConveyorBelt : public BaseWidget<ConveyorBelt> {
    VORN_COMPONENT(ConveyorBelt, BaseWidget<ConveyorBelt>)
public:
    float supplyInterval = 8;
    std::vector<TemplateRef> templatePlants;
    std::vector<TemplateRef> fixedPlants;  // given first, in order

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace vorn::game
