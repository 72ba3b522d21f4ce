// The named effects of the shipped effect service and the components that change cells: the
// mushroom cloud's crater, the cloners.
#include <algorithm>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/effects/ColumnCloner.h"
#include "game/actors/effects/CrossCloner.h"
#include "game/actors/plants/MushroomCloud.h"
#include "game/actors/plants/Plant.h"
#include "game/lawn/Fx.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::CellCloner;
using game::ColumnCloner;
using game::CrossCloner;
using game::Fx;
using game::GridSystem;
using game::GridType;
using game::MushroomCloud;
using game::Plant;
using game::PlantType;
using game::Vec2i;

class LawnEffectsTest : public LawnTest {
protected:
    // The type defaults to Normal; the crater test passes Pallet for the plant that has to share
    // its cell with another.
    Plant* MakePlant(const std::string& name, Vec2 at, PlantType type = PlantType::Normal) {
        return Build<Plant>(name, at, [&](Plant& p) {
            p.shadowSize = 0;
            p.type = type;
        });
    }
};

TEST_F(LawnEffectsTest, NamedEffectsLandOnTheirRowsFxLayerUnlessMarkedNotToSort) {
    MakeGrid();
    game::FxProvider* fx = MakeEffects();
    ASSERT_NE(fx, nullptr);
    for (const char* name : {"Dirt", "WaterDrop"}) {
        Object* sorted = fx->CreateFx(name, Base(3, 2));
        // Two effects from the same template at the same place differ only in notSort, so any
        // difference in their layers comes from that flag.
        Object* kept = fx->CreateFx(name, Base(3, 2));
        ASSERT_NE(sorted, nullptr) << name;
        ASSERT_NE(kept, nullptr) << name;
        // The flag is set after CreateFx but before the first frame. It still takes effect because
        // the row layer is assigned during a frame, not at creation.
        kept->GetComponent<Fx>()->notSort = true;  // as a projectile's unsorted explosion
        // The layer names are recorded before any frame runs, while they are still those of the
        // template.
        std::vector<std::string> templateLayers;
        for (Renderer* r : kept->GetComponentsInChildren<Renderer>())
            templateLayers.push_back(r->SortingLayerName());
        Frames(1);
        // Without a renderer the layer loops would have nothing to compare and the test would pass
        // for no reason.
        ASSERT_FALSE(templateLayers.empty()) << name << " draws something";
        for (Renderer* r : sorted->GetComponentsInChildren<Renderer>())
            EXPECT_EQ(r->SortingLayerName(), "Row2-Fx") << name << " " << r->Owner().Name();
        std::vector<std::string> keptLayers;
        for (Renderer* r : kept->GetComponentsInChildren<Renderer>())
            keptLayers.push_back(r->SortingLayerName());
        EXPECT_EQ(keptLayers, templateLayers) << name;
        // Equality alone would also hold if the template already lay on a row's Fx layer, so that
        // case is excluded as well.
        EXPECT_TRUE(std::none_of(keptLayers.begin(), keptLayers.end(),
                                 [](const std::string& l) { return l.find("-Fx") != std::string::npos; }));
    }
    // Together with the frame above, each effect has had at least a second, including the ones
    // marked notSort, which must expire just the same.
    Frames(60);
    EXPECT_TRUE(runtime->FindObjectsOfType<Fx>().empty()) << "short-lived";
}

TEST_F(LawnEffectsTest, AMushroomCloudLeavesACraterOnSoilAndNoneOnWater) {
    // Rows 2 and 3 are water. The cases below use row 1 for soil and row 2 for water, both in
    // column 4.
    GridSystem* grid = MakeGrid(TestGeometry(), [](GridSystem& g) {
        g.rowTypes = {GridType::Soil, GridType::Soil, GridType::Water, GridType::Water, GridType::Soil};
    });
    MakeEffects();
    struct Case {
        int row;
        bool crater;
    };
    for (Case c : {Case{1, true}, Case{2, false}}) {
        Ref<Plant> pad(MakePlant("Pad", Base(4, c.row), PlantType::Pallet));
        Ref<Plant> doom(MakePlant("Doom", Base(4, c.row)));
        Ref<Plant> neighbour(MakePlant("Neighbour", Base(5, c.row)));
        // A frame passes before the count is checked. The cell must really hold both plants, or
        // their removal would prove nothing about a shared cell.
        Frames(1);
        ASSERT_EQ(grid->Cell(4, c.row)->plantCount(), 2);
        // The cloud stands a little off the base point, so it has to find its cell from its
        // position.
        Build<MushroomCloud>("Cloud", Base(4, c.row) + Vec2(0.1f, 0.4f));
        Frames(2);
        // Both plants of the cell go in the water row too; only the crater depends on the ground.
        EXPECT_FALSE(pad) << "row " << c.row;
        EXPECT_FALSE(doom) << "row " << c.row;
        EXPECT_TRUE(neighbour) << "only its own cell";
        // The crater is looked up through the cell's obstacle, which shows that it was registered
        // there and not merely created.
        Object* crater = grid->Cell(4, c.row)->obstacle.Get();
        EXPECT_EQ(crater != nullptr, c.crater) << "row " << c.row;
        if (crater) {
            EXPECT_EQ(crater->GetTransform().Position().xy(), Base(4, c.row)) << "at the cell's base point";
        }
    }
}

class ClonerTest : public LawnEffectsTest {
protected:
    // Builds one cloner on a cell, lets it copy itself and returns every cloner of that type. The
    // tests rely on the original coming first, followed by the copies in the order they were made.
    template <class T>
    std::vector<T*> Run(Vec2i cell) {
        T* first = Build<T>("Clover", Base(cell.x, cell.y));
        EXPECT_FALSE(first->isCloneObject);
        Frames(5);  // the copies have started too: they must make no copies of their own
        return runtime->FindObjectsOfType<T>();
    }
    static std::vector<Vec2> Places(const std::vector<CellCloner*>& all) {
        std::vector<Vec2> at;
        for (CellCloner* c : all) at.push_back(c->GetTransform().Position().xy());
        return at;
    }
    // Cases share one runtime, so the cloners of one case must be gone before the next is counted.
    // The frame lets the destruction take effect.
    void Clear() {
        for (CellCloner* c : runtime->FindObjectsOfType<CellCloner>()) Destroy(&c->Owner());
        Frames(1);
    }
};

TEST_F(ClonerTest, AColumnClonerFillsItsColumnOnceAndItsCopiesCopyNothing) {
    MakeGrid();
    std::vector<ColumnCloner*> all = Run<ColumnCloner>({3, 1});
    // Five rows give the original and four copies. If copies copied themselves again, the five
    // frames in Run would have produced more.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_FALSE(all[0]->isCloneObject);
    // The original in row 1 comes first, then the other rows from 0 upwards with row 1 left out.
    std::vector<Vec2> expected{Base(3, 1), Base(3, 0), Base(3, 2), Base(3, 3), Base(3, 4)};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->GetTransform().Position().xy(), expected[i]);
        EXPECT_EQ(all[i]->isCloneObject, i > 0);
    }
}

TEST_F(ClonerTest, ACrossClonerTakesTheNeighboursOnTheLawn) {
    MakeGrid();
    struct Case {
        Vec2i cell;
        std::vector<Vec2> expected;
    };
    // The order is the cell itself, left, right, the row before, the row after. In the corners the
    // neighbours off the lawn drop out: from (0, 0) only (1, 0) and (0, 1) remain.
    for (const Case& c : {Case{{4, 2}, {Base(4, 2), Base(3, 2), Base(5, 2), Base(4, 1), Base(4, 3)}},
                          Case{{0, 0}, {Base(0, 0), Base(1, 0), Base(0, 1)}},
                          Case{{8, 4}, {Base(8, 4), Base(7, 4), Base(8, 3)}}}) {
        std::vector<CrossCloner*> all = Run<CrossCloner>(c.cell);
        // A vector of CrossCloner pointers does not convert to one of CellCloner pointers, so the
        // elements are converted one by one for Places.
        std::vector<CellCloner*> base(all.begin(), all.end());
        EXPECT_EQ(Places(base), c.expected) << "from " << c.cell.x << "," << c.cell.y;
        Clear();
    }
}

}  // namespace
}  // namespace vorn::test
