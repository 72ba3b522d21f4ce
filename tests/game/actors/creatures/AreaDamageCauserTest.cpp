/*
 * Places a damaging plant and some zombies on a test lawn, runs a counted number of frames and
 * compares hit points, which pins down when a pulse comes, how far it reaches and whom it spares.
 * The grid is made in the fixture's set-up, and each test builds the plant before its targets and
 * runs frames only after both exist. Time is counted in frames, with 120 of them making the two
 * seconds between pulses.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/actors/creatures/AreaDamageCauser.h"
#include "game/actors/plants/Plant.h"
#include "game/bench/BenchZombie.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::AreaDamageCauser;
using game::BenchZombie;
using game::Camp;
using game::Damage;

class AreaDamageCauserTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        MakeGrid();
    }
    // A plant in cell (4, 2) that hurts what stands around it by 10 physical.
    game::Plant* MakeCauser() {
        return Build<game::Plant>(
            "Causer", Base(4, 2),
            [](game::Plant& p) {
                p.shadowSize = 0;
                p.maxHp = 100;
            },
            [](Object& o) {
                o.AddComponent<BoxCollider>()->SetSize({0.8f, 1.1f});
                o.AddComponent<AreaDamageCauser>()->damage = Damage::ONE * 10;
            });
    }
    BenchZombie* MakeZombie(const std::string& name, Vec2 at, Camp camp = Camp::ZOMBIE) {
        return Build<BenchZombie>(
            name, at,
            [&](BenchZombie& z) {
                z.shadowSize = 0;
                z.camp = camp;
                z.maxHp = 100;
            },
            [](Object& o) {
                auto* box = o.AddComponent<BoxCollider>();
                box->SetSize({0.5f, 1.6f});
                // Half the box height of 1.6, so the box spans 0 to 1.6 above the zombie's
                // position instead of being centred on it.
                box->SetOffset({0, 0.8f});
            });
    }
};

// Every 2 seconds each creature of the other camp within one cell and one row takes the owner's
// attributed damage once.
TEST_F(AreaDamageCauserTest, EveryTwoSecondsItHurtsTheOtherCampAroundIt) {
    game::Plant* causer = MakeCauser();
    // Doubles the 10 set on the component, so a pulse takes 20 and the expected 80 fails if the
    // owner's attribute is left out.
    causer->attribute.damageScale = 2;
    struct Case {
        const char* name;
        Vec2 at;
        Camp camp;
        float hpAfterOnePulse;
    } cases[] = {
        {"beside", Base(5, 2), Camp::ZOMBIE, 80},
        {"same cell", Base(4, 2), Camp::ZOMBIE, 80},
        {"row above, cell behind", Base(3, 1), Camp::ZOMBIE, 80},
        {"row below", Base(4, 3), Camp::ZOMBIE, 80},
        {"two rows away", Base(4, 4), Camp::ZOMBIE, 100},
        {"two cells away", Base(6, 2), Camp::ZOMBIE, 100},
        {"own camp", Base(5, 2), Camp::PLANT, 100},
    };
    std::vector<BenchZombie*> zombies;
    for (const Case& c : cases) zombies.push_back(MakeZombie(c.name, c.at, c.camp));
    // One frame short of the pulse at 120; the two frames that follow carry the count just past
    // it, to 121.
    Frames(119);
    for (BenchZombie* z : zombies) EXPECT_FLOAT_EQ(z->hp(), 100) << z->Owner().Name();
    Frames(2);
    for (size_t i = 0; i < zombies.size(); ++i)
        EXPECT_FLOAT_EQ(zombies[i]->hp(), cases[i].hpAfterOnePulse) << cases[i].name;
    // Frame 246 is past the second pulse at 240 and well before a third at 360, so the first
    // zombie goes from 80 to 60.
    Frames(125);
    EXPECT_FLOAT_EQ(zombies[0]->hp(), 60);
}

// A causer on the lawn's last column cannot reach what is still walking in beyond the edge; a
// dead or disabled owner hurts nothing.
TEST_F(AreaDamageCauserTest, NothingBeyondTheLawnEdgeAndNothingFromADeadOrDisabledOwner) {
    game::GridGeometry g = TestGeometry();
    game::Plant* causer = Build<game::Plant>(
        "Causer", Base(8, 2), [](game::Plant& p) { p.shadowSize = 0; },
        [](Object& o) { o.AddComponent<AreaDamageCauser>()->damage = Damage::ONE * 10; });
    // Both zombies stand past the right edge, so the limit being tested lies between 0.9 and 1.05
    // units beyond it, not on the edge itself.
    BenchZombie* inside = MakeZombie("inside", {g.right() + 0.9f, Base(8, 2).y});
    BenchZombie* beyond = MakeZombie("beyond", {g.right() + 1.05f, Base(8, 2).y});
    Frames(121);
    EXPECT_FLOAT_EQ(inside->hp(), 90);
    EXPECT_FLOAT_EQ(beyond->hp(), 100);
    causer->SetEnabled(false);
    // Long enough for two pulses, so unchanged hit points show that the disabled owner really
    // skipped them.
    Frames(240);
    EXPECT_FLOAT_EQ(inside->hp(), 90);
    // Enabled again first, so that in the last stretch death alone can be what stops the damage.
    causer->SetEnabled(true);
    causer->hp(0);
    Frames(240);
    EXPECT_FLOAT_EQ(inside->hp(), 90);
}

}  // namespace
}  // namespace vorn::test
