// A packet armed while affordable plants only if the counter still holds its price when the
// planting comes; an upgrade refused so keeps the plant it would have replaced.
#include "engine/input/Input.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/PlantCell.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/battle/PlantController.h"
#include "game/lawn/GridSystem.h"

namespace vorn::test {
namespace {

class PriceRecheckTest : public BattleSceneTest {
protected:
    void Build(const std::vector<std::string>& plants) {
        addToScene = [this, plants] {
            grid = Object::Create("Grid")->AddComponent<game::GridSystem>();
            planting = Object::Create("Planting")->AddComponent<game::PlantController>();
            for (size_t i = 0; i < plants.size(); ++i) {
                packets[i]->plant.SetPath("templates/plants/" + plants[i] + ".json");
                packets[i]->plantCD = -1;
            }
        };
        BuildScene(static_cast<int>(plants.size()));
        ToBattle();
    }
    // The pointer over the cell, then the planting the press would start.
    void PlantAt(game::Vec2i cell) {
        Input::InjectPointerMove(Input::WorldToScreen(grid->GetCenterPosition(cell)));
        runtime->StepFrames(1);
        planting->PlantSelectedPacket();
        runtime->StepFrames(1);  // a new plant takes its slot when it starts
    }
    int PlantsIn(game::Vec2i cell) const {
        return static_cast<int>(game::PlantsIn(*grid->Cell(cell)).size());
    }

    game::GridSystem* grid = nullptr;
    game::PlantController* planting = nullptr;
};

TEST_F(PriceRecheckTest, ACounterThatDroppedBelowThePriceRefusesAndSendsThePacketBack) {
    level->initialSun = 60;
    Build({"Cheap"});
    packets[0]->OnClick();
    ASSERT_EQ(selection->selectedPacket(), packets[0]);
    game::Sun::SetValue(40);
    PlantAt({2, 2});
    EXPECT_EQ(PlantsIn({2, 2}), 0);
    EXPECT_EQ(selection->selectedPacket(), nullptr);
    EXPECT_EQ(game::Sun::Value(), 40) << "nothing is paid";
    game::Sun::SetValue(50);
    runtime->StepFrames(1);
    packets[0]->OnClick();
    PlantAt({2, 2});
    EXPECT_EQ(PlantsIn({2, 2}), 1) << "with the price on the counter it plants";
    EXPECT_EQ(game::Sun::Value(), 0);
}

TEST_F(PriceRecheckTest, ARefusedUpgradeKeepsItsBasePlant) {
    level->initialSun = 500;
    Build({"Cheap", "Upgrade"});
    packets[0]->OnClick();
    PlantAt({4, 1});
    ASSERT_EQ(PlantsIn({4, 1}), 1);
    runtime->StepFrames(1);
    packets[1]->OnClick();
    ASSERT_EQ(selection->selectedPacket(), packets[1]);
    game::Sun::SetValue(100);  // the upgrade costs 150
    PlantAt({4, 1});
    runtime->StepFrames(1);
    ASSERT_EQ(PlantsIn({4, 1}), 1) << "the base plant is still there";
    EXPECT_EQ(game::PlantsIn(*grid->Cell(game::Vec2i{4, 1}))[0]->name, "小苗");
}

}  // namespace
}  // namespace vorn::test
