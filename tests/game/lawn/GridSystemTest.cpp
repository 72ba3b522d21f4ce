/*
 * Checks the grid as a store of cell records: filling it from row types and sparse overrides,
 * reading and writing it by index or by point, and the plants and obstacles that occupy a cell.
 * The tests build a grid in the fixture's scene, put plants on it and step a frame before they
 * look at claimed slots or destroyed objects. A slot holds a reference that can outlast its plant,
 * so what a cell reports depends on whether the occupant is still alive, not just on what was last
 * written.
 */
#include <gtest/gtest.h>

#include "game/actors/plants/PlantCell.h"
#include "game/lawn/GridSystem.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::GridSystem;
using game::GridType;
using game::Plant;
using game::PlantType;
using game::Vec2i;
using game::VornGrid;

class GridSystemTest : public LawnTest {
protected:
    // Size 0 keeps the plant from making a shadow object, which these tests have no use for.
    Plant* MakePlant(const std::string& name, Vec2 at, PlantType type) {
        return Build<Plant>(name, at, [&](Plant& p) {
            p.type = type;
            p.shadowSize = 0;
        });
    }
};

TEST_F(GridSystemTest, CellsComeFromTheRowTypesAndSparseRecords) {
    GridSystem* grid = MakeGrid(TestGeometry(), [](GridSystem& g) {
        // One type per row from the top, so rows 2 and 3 are water. The sparse records below then
        // replace single cells: (4, 1) turns hard while its neighbour (3, 1) keeps the soil of its
        // row.
        g.rowTypes = {GridType::Soil, GridType::Soil, GridType::Water, GridType::Water, GridType::Soil};
        VornGrid hard;
        hard.index = {4, 1};
        hard.type = GridType::HardGround;
        VornGrid offLawn;
        offLawn.index = {9, 0};
        g.grids = {hard, offLawn};
    });
    ASSERT_EQ(grid->grids.size(), 45u);
    // Element numbers run along a row first: with 9 columns, element 10 is cell (1, 1).
    int element = 0;
    for (const VornGrid& cell : *grid) {
        EXPECT_EQ(cell.index, grid->IndexOfElement(element)) << "records are stored row by row";
        ++element;
    }
    EXPECT_EQ(grid->Cell(4, 1)->type, GridType::HardGround);
    EXPECT_EQ(grid->Cell(3, 1)->type, GridType::Soil);
    EXPECT_EQ(grid->Cell(0, 3)->type, GridType::Water);
    EXPECT_TRUE(grid->havePool());
    EXPECT_EQ(grid->GetRowType(2), GridType::Water);
    EXPECT_EQ(grid->GetRowType(7), GridType::Soil) << "a row off the lawn reads as soil, without a fault";
    EXPECT_EQ(Count("off the lawn"), 1) << "the record at (9, 0) is reported and ignored";
}

TEST_F(GridSystemTest, IndexersAreNoneOffTheLawnAndIgnoreWritesThere) {
    GridSystem* grid = MakeGrid();
    EXPECT_EQ(grid->Cell(-1, 0), nullptr);
    EXPECT_EQ(grid->Cell(9, 0), nullptr);
    EXPECT_EQ(grid->Cell(0, 5), nullptr);
    // A point is floored to its column, so a hair left of the edge at x = -5 is column -1, while
    // the edge itself belongs to column 0.
    EXPECT_EQ(grid->Cell(Vec2{-5.0001f, 2}), nullptr);
    EXPECT_EQ(grid->Cell(Vec2{-5, 2}), grid->Cell(0, 0));
    VornGrid water;
    water.type = GridType::Water;
    // Without a range check these writes would wrap into other rows: (9, 0) gives element 9, which
    // is cell (0, 1), and (-1, 2) gives element 17, which is cell (8, 1). The loop over the whole
    // grid would notice either.
    grid->SetCell(Vec2i{9, 0}, water);
    grid->SetCell(Vec2i{-1, 2}, water);
    for (const VornGrid& cell : *grid) EXPECT_EQ(cell.type, GridType::Soil);
    grid->SetCell(Vec2i{2, 2}, water);
    EXPECT_EQ(grid->Cell(2, 2)->type, GridType::Water);
    EXPECT_FALSE(grid->havePool()) << "pools are rows, not cells";
}

TEST_F(GridSystemTest, PlantableRightDefaultsToTheColumnCount) {
    GridSystem* grid = MakeGrid();
    EXPECT_EQ(grid->plantableRight(), 9);
    grid->plantableRight(6);
    EXPECT_EQ(grid->plantableRight(), 6);
    // A negative value works as "not set" and brings the column count back.
    grid->plantableRight(-1);
    EXPECT_EQ(grid->plantableRight(), 9);
}

TEST_F(GridSystemTest, PlantsClaimTheirSlotAndADestroyedOneReadsAsNone) {
    GridSystem* grid = MakeGrid();
    Plant* pea = MakePlant("Pea", Base(3, 2), PlantType::Normal);
    Plant* pad = MakePlant("Pad", Base(3, 2), PlantType::Pallet);
    Frames(1);
    VornGrid* cell = grid->Cell(3, 2);
    EXPECT_EQ((*cell)[PlantType::Normal], pea);
    EXPECT_EQ((*cell)[PlantType::Pallet], pad);
    // A type value that matches no slot reads as null.
    EXPECT_EQ((*cell)[static_cast<PlantType>(7)], nullptr);
    EXPECT_EQ(cell->plantCount(), 2);
    EXPECT_EQ(PlantsIn(*cell), (std::vector<Plant*>{pea, pad}));
    EXPECT_EQ(PlantIn(*cell, PlantType::Pallet), pad);

    Destroy(&pea->Owner());
    Destroy(&pad->Owner());
    Frames(1);
    EXPECT_EQ(cell->plantCount(), 0);
    EXPECT_TRUE(cell->isEmpty()) << "nobody cleared the slots";
    // The slot still holds its old reference; it compares as empty because the plant behind it is
    // gone.
    EXPECT_TRUE(cell->normalPlant.IsStale());
}

TEST_F(GridSystemTest, WritingThePlantsKeepsTheObstacle) {
    GridSystem* grid = MakeGrid();
    Plant* pea = MakePlant("Pea", Base(0, 0), PlantType::Normal);
    Plant* pad = MakePlant("Pad", Base(0, 0), PlantType::Pallet);
    // The shell grows in another cell and is put into (5, 4) by hand, so that SetPlants has an
    // armor plant to remove.
    Plant* shell = MakePlant("Shell", Base(1, 0), PlantType::Armor);
    Frames(1);
    VornGrid* cell = grid->Cell(5, 4);
    Object* grave = Object::Create("Grave");
    cell->obstacle = grave;
    cell->armorPlant = shell;
    std::vector<Plant*> both{pea, pad};
    // The list replaces the plant slots as a whole: a slot whose type is not in the list becomes
    // null, as the armor slot does here.
    SetPlants(*cell, both);
    EXPECT_EQ(cell->normalPlant, pea);
    EXPECT_EQ(cell->palletPlant, pad);
    EXPECT_EQ(cell->armorPlant, nullptr);
    EXPECT_EQ(cell->consumablePlant, nullptr);
    EXPECT_EQ(cell->obstacle, grave);
    EXPECT_FALSE(cell->isEmpty());
    SetPlants(*cell, {});
    EXPECT_EQ(cell->plantCount(), 0);
    EXPECT_FALSE(cell->isEmpty()) << "the obstacle still fills it";
    Destroy(grave);
    Frames(1);
    EXPECT_TRUE(cell->isEmpty());
}

TEST_F(GridSystemTest, ADeadPlantRemovesItselfOnItsNextFrame) {
    GridSystem* grid = MakeGrid();
    Plant* pea = MakePlant("Pea", Base(2, 1), PlantType::Normal);
    Frames(1);
    // A Ref can still be asked about the object after its destruction, when the raw pointer may no
    // longer be used.
    Ref<Object> object = &pea->Owner();
    // The plant counts as dead at once, but its object and its slot are only given up in the frame
    // that follows.
    pea->hp(0);
    EXPECT_FALSE(pea->isAlive());
    Frames(1);
    EXPECT_FALSE(object.IsAlive());
    EXPECT_TRUE(grid->Cell(2, 1)->isEmpty());
}

TEST_F(GridSystemTest, AnOverlappingPlantTakesNoSlot) {
    GridSystem* grid = MakeGrid();
    Build<Plant>("Ghost", Base(2, 1), [](Plant& p) { p.canOverlap = true; });
    Frames(1);
    EXPECT_TRUE(grid->Cell(2, 1)->isEmpty());
}

TEST_F(GridSystemTest, CurrentGridIsTheOneInTheScene) {
    EXPECT_EQ(GridSystem::Current(), nullptr);
    GridSystem* grid = MakeGrid();
    EXPECT_EQ(GridSystem::Current(), grid);
    Destroy(&grid->Owner());
    Frames(1);
    EXPECT_EQ(GridSystem::Current(), nullptr);
}

}  // namespace
}  // namespace vorn::test
