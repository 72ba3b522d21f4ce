/*
 * Checks which sorting layer and order the grid hands to the renderers of plants, zombies, effects
 * and projectiles. A layer name joins the row and the kind, as in "Row2-Plant", and the order
 * comes from a counter kept per row and kind, whose value is the next free order. Objects get
 * their place when a frame runs, take a new one when they change rows, and can step out of the
 * counting with a fixed priority. The counters are checked beside the renderers, since an order
 * taken without need would push later objects up.
 */
#include <gtest/gtest.h>

#include "engine/anim/MovieClip.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/creatures/Equipment.h"
#include "game/actors/plants/Plant.h"
#include "game/bench/BenchZombie.h"
#include "game/lawn/Fx.h"
#include "game/lawn/GridSystem.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::BenchZombie;
using game::Fx;
using game::GridSystem;
using game::Plant;
using game::SortingKind;
using game::VornObject;

class LawnSortingTest : public LawnTest {
protected:
    // The base set-up has to run first, because MakeGrid builds into the scene it prepares.
    void SetUp() override {
        LawnTest::SetUp();
        grid = MakeGrid();
    }
    // Builds a component of type T on an object that also carries a SpriteRenderer, the part whose
    // layer and order the tests read. The optional setUp runs after the shadow is switched off, so
    // it may set a shadow size of its own.
    template <class T>
    T* WithSprite(const std::string& name, Vec2 at, std::function<void(T&)> setUp = {}) {
        return Build<T>(
            name, at,
            [&](T& c) {
                c.shadowSize = 0;
                if (setUp) setUp(c);
            },
            [](Object& o) { o.AddComponent<SpriteRenderer>(); });
    }
    // The result of GetComponent is dereferenced directly, so the object must have been built with
    // a SpriteRenderer.
    static SpriteRenderer& Sprite(Component& c) { return *c.Owner().GetComponent<SpriteRenderer>(); }

    GridSystem* grid = nullptr;
};

TEST_F(LawnSortingTest, PlantsInARowTakeOrdersOneAfterAnother) {
    Plant* first = WithSprite<Plant>("First", Base(1, 2));
    // This frame lets the first plant take order 0 before the second one exists, which fixes who
    // comes first.
    Frames(1);
    Plant* second = WithSprite<Plant>("Second", Base(4, 2));
    Plant* elsewhere = WithSprite<Plant>("Elsewhere", Base(4, 0));
    Frames(1);
    EXPECT_EQ(Sprite(*first).SortingLayerName(), "Row2-Plant");
    EXPECT_EQ(Sprite(*second).SortingLayerName(), "Row2-Plant");
    EXPECT_EQ(Sprite(*first).SortingOrder(), 0);
    EXPECT_EQ(Sprite(*second).SortingOrder(), 1) << "planted later, drawn above";
    EXPECT_EQ(Sprite(*elsewhere).SortingLayerName(), "Row0-Plant");
    EXPECT_EQ(Sprite(*elsewhere).SortingOrder(), 0) << "each row counts on its own";
    // Orders 0 and 1 are taken, so the counter stands at 2, the order the next plant in this row
    // would get.
    EXPECT_EQ(grid->Counter(2, SortingKind::Plant), 2);
    EXPECT_EQ(grid->Counter(2, SortingKind::Zombie), 0) << "each kind counts on its own";
}

TEST_F(LawnSortingTest, AFixedPriorityLeavesTheCounterAlone) {
    Plant* plant = WithSprite<Plant>("Plant", Base(3, 1));
    Frames(1);
    ASSERT_EQ(grid->Counter(1, SortingKind::Plant), 1);
    // A priority of 0 or more is written straight to the renderer, without waiting for a frame and
    // without using up an order.
    plant->sortingPriority(5);
    EXPECT_EQ(Sprite(*plant).SortingLayerName(), "Row1-Plant");
    EXPECT_EQ(Sprite(*plant).SortingOrder(), 5);
    EXPECT_EQ(grid->Counter(1, SortingKind::Plant), 1);

    // 77 is a marker put in behind the plant's back: it survives only if the second write of
    // priority 5 leaves the renderer alone.
    Sprite(*plant).SetSortingOrder(77);
    plant->sortingPriority(5);
    EXPECT_EQ(Sprite(*plant).SortingOrder(), 77) << "writing the same priority again does nothing";
    // A negative priority returns the plant to automatic sorting. It does not get its old order 0
    // back but takes the counter's current value 1, which moves the counter to 2.
    plant->sortingPriority(-1);
    EXPECT_EQ(Sprite(*plant).SortingOrder(), 1) << "back to the grid's next order";
    EXPECT_EQ(grid->Counter(1, SortingKind::Plant), 2);
}

TEST_F(LawnSortingTest, CrossingIntoAnotherRowSortsAgainOnTop) {
    BenchZombie* resident = WithSprite<BenchZombie>("Resident", Base(6, 3));
    BenchZombie* walker = WithSprite<BenchZombie>("Walker", Base(6, 2));
    Frames(1);
    EXPECT_EQ(Sprite(*walker).SortingLayerName(), "Row2-Zombie");
    EXPECT_EQ(Sprite(*resident).SortingOrder(), 0);
    EXPECT_EQ(Sprite(*walker).SortingOrder(), 0);

    // Both zombies hold order 0, each in its own row. In row 3 the resident has already moved the
    // counter to 1, so the walker gets 1 there and leaves the counter at 2.
    walker->GetTransform().SetPosition(Base(6, 3));
    Frames(1);
    EXPECT_EQ(walker->row(), 3);
    EXPECT_EQ(walker->rowLastFrame(), 2);
    EXPECT_EQ(Sprite(*walker).SortingLayerName(), "Row3-Zombie");
    EXPECT_EQ(Sprite(*walker).SortingOrder(), 1) << "above every zombie already in row 3";
    // Taking an order in each of these frames would bring the counter to 5, so the check for 2
    // below also covers the frames spent standing still.
    Frames(3);
    EXPECT_EQ(Sprite(*walker).SortingOrder(), 1) << "no new order while it stays in its row";
    EXPECT_EQ(grid->Counter(3, SortingKind::Zombie), 2);
}

// Rows are clamped to the lawn: with the top at y = 3 and rows 1.5 high, y = 9 lies four rows
// above row 0 and y = -30 comes to row 22, which becomes row 4.
TEST_F(LawnSortingTest, ObjectsAboveAndBelowTheLawnSortIntoTheEdgeRows) {
    VornObject* high = Build<VornObject>("High", {0, 9}, [](VornObject& o) { o.shadowSize = 0; });
    VornObject* low = Build<VornObject>("Low", {0, -30}, [](VornObject& o) { o.shadowSize = 0; });
    Frames(1);
    EXPECT_EQ(high->row(), 0);
    EXPECT_EQ(low->row(), 4);
    Plant* plant = WithSprite<Plant>("Deep", {0, -30});
    Frames(1);
    EXPECT_EQ(Sprite(*plant).SortingLayerName(), "Row4-Plant");
}

// A fixedRow of -1 means the row follows from the height, another value overrides the height, and
// notSort leaves the renderers as they were built.
TEST_F(LawnSortingTest, EffectsLandOnTheirRowsFxLayerUnlessTheyKeepTheirOwn) {
    auto effect = [&](const std::string& name, Vec2 at, bool notSort, int fixedRow) {
        return Build<Fx>(
            name, at,
            [&](Fx& fx) {
                fx.notSort = notSort;
                fx.fixedRow = fixedRow;
            },
            [](Object& o) {
                auto* sprite = o.AddComponent<SpriteRenderer>();
                // The preset layer and order differ from what sorting assigns, so it shows whether
                // the grid has written to the renderer.
                sprite->SetSortingLayerName("UI-Lower");
                sprite->SetSortingOrder(12);
                o.AddComponent<ParticleEmitter>();
            });
    };
    Fx* byHeight = effect("ByHeight", Base(2, 3), false, -1);
    Fx* byRow = effect("ByRow", Base(2, 3), false, 1);
    Fx* kept = effect("Kept", Base(2, 3), true, -1);
    Frames(1);
    EXPECT_EQ(Sprite(*byHeight).SortingLayerName(), "Row3-Fx");
    EXPECT_EQ(Sprite(*byHeight).SortingOrder(), 0);
    EXPECT_EQ(byHeight->Owner().GetComponent<ParticleEmitter>()->SortingLayerName(), "Row3-Fx");
    EXPECT_EQ(Sprite(*byRow).SortingLayerName(), "Row1-Fx");
    EXPECT_EQ(Sprite(*kept).SortingLayerName(), "UI-Lower");
    EXPECT_EQ(Sprite(*kept).SortingOrder(), 12);
}

TEST_F(LawnSortingTest, AProjectilesParticlesDrawOnTheFxLayer) {
    VornObject* shot = Build<VornObject>(
        "Shot", Base(0, 4), [](VornObject& o) { o.shadowSize = 0; },
        [](Object& o) {
            o.AddComponent<SpriteRenderer>();
            o.AddComponent<ParticleEmitter>();
        });
    // Sorted by a direct call, since a plain VornObject stands in for the shot and no frame is
    // run. The sprite and the emitter land on different layers, yet the shot uses up one order,
    // not two.
    grid->SortProjectileLayer(*shot);
    EXPECT_EQ(Sprite(*shot).SortingLayerName(), "Row4-Projectile");
    EXPECT_EQ(shot->Owner().GetComponent<ParticleEmitter>()->SortingLayerName(), "Row4-Fx");
    EXPECT_EQ(grid->Counter(4, SortingKind::Projectile), 1);
}

TEST_F(LawnSortingTest, WornItemsWithAClipDrawWithTheirWearer) {
    // Assembled by hand because the hat must be a child of the wearer and listed in its equipment
    // before the build ends.
    runtime->BeginBuild();
    Object* o = Object::Create("Wearer");
    o->GetTransform().SetPosition(Base(2, 4));
    o->AddComponent<MovieClip>();
    auto* zombie = o->AddComponent<BenchZombie>();
    zombie->shadowSize = 0;
    Object* hat = Object::Create("Hat", &o->GetTransform());
    hat->AddComponent<MovieClip>();
    zombie->equipments.emplace_back(hat->AddComponent<game::Equipment>());
    runtime->EndBuild();
    WithSprite<BenchZombie>("Before", Base(5, 4));
    Frames(1);
    MovieClip* body = o->GetComponent<MovieClip>();
    MovieClip* worn = hat->GetComponent<MovieClip>();
    EXPECT_EQ(body->SortingLayerName(), "Row4-Zombie");
    EXPECT_EQ(body->LayerValue(), 0);
    EXPECT_EQ(worn->SortingLayerName(), "Row4-Zombie");
    EXPECT_EQ(worn->LayerValue(), 0);
    // The new priority reaches the worn clip within the same call; no frame runs in between.
    zombie->sortingPriority(9);
    EXPECT_EQ(worn->LayerValue(), 9);
}

TEST_F(LawnSortingTest, EffectsAreNotSortedWithoutAGrid) {
    Destroy(&grid->Owner());
    Frames(1);
    Fx* fx = Build<Fx>("Lonely", {0, 0}, {}, [](Object& o) { o.AddComponent<SpriteRenderer>(); });
    Frames(1);
    // With no grid to assign a row layer, the renderer still reports the layer name it had from
    // the start.
    EXPECT_EQ(Sprite(*fx).SortingLayerName(), "Normal");
}

}  // namespace
}  // namespace vorn::test
