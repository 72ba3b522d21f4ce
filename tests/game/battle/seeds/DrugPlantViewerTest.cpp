// The drag image: a still copy of the plant that follows the pointer, the strips lit over the
// cell under it and dark off the lawn, and the super suns told a packet is being dragged.
#include "engine/ui/RectTransform.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/actors/plants/Plant.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/battle/seeds/DrugPlantViewer.h"
#include "game/lawn/GridSystem.h"

namespace vorn::test {
namespace {

// Takes one drag from start to end: no plant, a plant in hand, a cell on the lawn, a point off it,
// and no plant again. The viewer is driven directly, while the drag state is read through the
// PacketDragView found in the scene, which must be the same object. Pointer positions are in world
// units and the strips in canvas units, 90 to one.
class DrugPlantViewerTest : public BattleSceneTest {};

TEST_F(DrugPlantViewerTest, TheImageFollowsThePointerAndTheStripsLightItsCellOnTheLawnOnly) {
    game::DrugPlantViewer* viewer = nullptr;
    game::GridSystem* grid = nullptr;
    addToScene = [&] {
        grid = Object::Create("Grid")->AddComponent<game::GridSystem>();
        Object* canvas = Object::Create("Viewer");
        canvas->AddComponent<RectTransform>();
        viewer = canvas->AddComponent<game::DrugPlantViewer>();
        viewer->rectHorizontal =
            Object::Create("Row", &canvas->GetTransform())->AddComponent<RectTransform>();
        viewer->rectVertical =
            Object::Create("Column", &canvas->GetTransform())->AddComponent<RectTransform>();
    };
    BuildScene(1);
    runtime->StepFrames(1);
    const game::PacketDragView* drag = game::SceneSingleton<game::PacketDragView>::Get();
    ASSERT_EQ(drag, viewer);
    EXPECT_FALSE(drag->PacketDragged());

    TemplateRef plant;
    plant.SetPath("templates/plants/Cheap.json");
    viewer->SetDruggingPlant(plant.Get());
    ASSERT_NE(viewer->druggingPlant(), nullptr);
    EXPECT_TRUE(drag->PacketDragged());
    EXPECT_FALSE(viewer->druggingPlant()->GetComponent<game::Plant>()->Enabled()) << "a still copy";

    Vec2 cell = grid->GetCenterPosition(game::Vec2i{3, 2});
    viewer->SetDruggingPosition(cell);
    EXPECT_EQ(viewer->druggingPlant()->GetTransform().Position().xy(), cell);
    EXPECT_TRUE(viewer->stripsShown());
    const float scale = 90;  // canvas units per world unit
    Vec2 start = grid->GetStartPosition(game::Vec2i{3, 2});
    // The image sits on the cell's centre but the strips start at its edge: the column takes the x
    // of the cell's start position and the row its y.
    EXPECT_NEAR(viewer->rectVertical->AnchoredPosition().x, start.x * scale, 1e-3f);
    EXPECT_NEAR(viewer->rectHorizontal->AnchoredPosition().y, start.y * scale, 1e-3f);
    EXPECT_FLOAT_EQ(viewer->rectVertical->SizeDelta().y, grid->gridSize.y * grid->Rows() * scale);

    // One unit past the right edge is off the lawn whatever the height, so y can stay 0.
    viewer->SetDruggingPosition({grid->right() + 1, 0});
    EXPECT_FALSE(viewer->stripsShown()) << "off the lawn";

    viewer->SetDruggingPlant(nullptr);
    // The state is read a frame after the plant is taken away, so nothing here requires it to
    // change within the call.
    runtime->StepFrames(1);
    EXPECT_FALSE(drag->PacketDragged());
}

}  // namespace
}  // namespace vorn::test
