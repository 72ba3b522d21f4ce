#pragma once
// A rules extension for test and showcase levels: it puts creatures on chosen cells at chosen
// times of the battle (the schedule of the spawner places zombies in random rows; these levels
// need them where a check or a screenshot expects them). Cells may lie right of the lawn, where
// zombies enter.
#include <vector>

#include "engine/scene/AssetRefs.h"
#include "game/rules/Vec2i.h"
#include "game/rules/levels/SubGameController.h"

namespace vorn::game {

class LawnStaging : public SubGameController {
    VORN_DATA_ASSET(LawnStaging, SubGameController)
public:
    struct Placement {
        TemplateRef creature;
        Vec2i cell;      // column and row; the creature stands on the cell's base point
        float time = 0;  // seconds after the battle begins
        float xOffset = 0;

        void VisitFields(FieldVisitor& v);
    };

    std::vector<Placement> placements;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    size_t placed() const { return m_Placed; }

private:
    float m_BattleTime = 0;
    size_t m_Placed = 0;  // after sorting by time, this many are done
    bool m_Sorted = false;
};

}  // namespace vorn::game
