// The first act's staged level on the day lawn, run as `vorn --headless --level
// levels/test/FirstActParade.json` runs it: a newspaper reader shot until it gasps and hurries,
// a door zombie pelted from the front and one fumed, a pole vaulter at a low plant and one at a
// tall nut, then a huge wave behind its flag.
#include <gtest/gtest.h>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ScriptedRun.h"
#include "game/actors/creatures/Armor.h"
#include "game/actors/plants/Plant.h"
#include "game/actors/zombies/DoorZombie.h"
#include "game/actors/zombies/FlagZombie.h"
#include "game/actors/zombies/PaperZombie.h"
#include "game/actors/zombies/PolevaulterZombie.h"
#include "game/battle/LevelRunFixture.h"

namespace vorn::test {
namespace {

class FirstActParadeRunTest : public LevelRunTest {
protected:
    FirstActParadeRunTest() : LevelRunTest("levels/test/FirstActParade.json") {}
    template <class T>
    T* InRow(int row) {
        for (T* c : runtime->FindObjectsOfType<T>())
            if (c->GetRow() == row) return c;
        return nullptr;
    }
    static float X(const Component& c) { return c.GetTransform().Position().x; }
};

// The battle begins at frame 457; the bench hits start two seconds later.
TEST_F(FirstActParadeRunTest, TheDoorShrugsOffPeasButNotFumes) {
    Run(700);
    auto* pelted = InRow<game::DoorZombie>(1);
    auto* fumed = InRow<game::DoorZombie>(2);
    ASSERT_TRUE(pelted && fumed && pelted->door && fumed->door);
    EXPECT_LT(pelted->door->defense(), pelted->door->maxDefense);
    EXPECT_EQ(pelted->hp(), pelted->maxHp);
    EXPECT_EQ(pelted->abnormalTimes.slow, 0) << "the door kept the cold out";
    EXPECT_EQ(fumed->door->defense(), fumed->door->maxDefense);
    EXPECT_LT(fumed->hp(), fumed->maxHp);
}

TEST_F(FirstActParadeRunTest, TheReaderHurriesAndTheVaultersClearOrFail) {
    Run(1000);
    auto* reader = InRow<game::PaperZombie>(0);
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->gasped());
    EXPECT_EQ(reader->movieClip()->State(), "Walk_NoPaper");

    game::Plant* wall = InRow<game::Plant>(3);
    game::Plant* tall = InRow<game::Plant>(4);
    auto* over = InRow<game::PolevaulterZombie>(3);
    auto* stopped = InRow<game::PolevaulterZombie>(4);
    ASSERT_TRUE(wall && tall && over && stopped);
    EXPECT_TRUE(over->jumped());
    EXPECT_LT(X(*over), X(*wall)) << "over the low plant";
    EXPECT_TRUE(stopped->jumped());
    EXPECT_GT(X(*stopped), X(*tall)) << "in front of the tall one";
    EXPECT_EQ(stopped->attackTarget.Get(), tall);
}

TEST_F(FirstActParadeRunTest, AFlagLeadsTheHugeWave) {
    Run(1400);
    auto flags = runtime->FindObjectsOfType<game::FlagZombie>();
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_TRUE(flags[0]->isAlive());
}

}  // namespace
}  // namespace vorn::test
