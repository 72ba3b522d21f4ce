// Components that read a creature: damage pictures, the health bar, the repeating spawner.
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/actors/creatures/DamageEffect.h"
#include "game/actors/creatures/HealthBar.h"
#include "game/actors/creatures/RepeatingSpawner.h"
#include "game/actors/effects/ProgressBar.h"
#include "game/bench/BenchZombie.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::BenchZombie;
using game::Camp;
using game::DamageEffect;
using game::HealthBar;
using game::ProgressBar;
using game::RepeatingSpawner;

// Builds zombies without a grid; the one test that depends on the lawn's edges calls MakeGrid
// itself.
class CreatureComponentsTest : public LawnTest {
protected:
    BenchZombie* MakeZombie(Vec2 at, float maxHp = 100) {
        return Build<BenchZombie>("Zombie", at, [&](BenchZombie& z) {
            z.shadowSize = 0;
            z.camp = Camp::ZOMBIE;
            z.maxHp = maxHp;
        });
    }
    static PictureRef Named(const std::string& path) {
        PictureRef p;
        p.SetPath(path);
        return p;
    }
};

// The expected index is the lost share times the picture count, rounded down. With 300 hit points
// and 3 pictures, 200.01 left gives just under 1 and so 0, while 200 gives exactly 1. At no hit
// points the result equals the count, one past the last picture, and a maximum of 0 is treated the
// same way.
TEST(DamageEffectIndexTest, ThePictureIndexFollowsTheLostShare) {
    struct Case {
        float maxHp, hp;
        int count, expected;
    };
    for (Case c : {Case{300, 300, 3, 0}, Case{300, 200.01f, 3, 0}, Case{300, 200, 3, 1},
                   Case{300, 100.5f, 3, 1}, Case{300, 100, 3, 2}, Case{300, 1, 3, 2}, Case{300, 0, 3, 3},
                   Case{4000, 1000, 2, 1}, Case{0, 0, 3, 3}}) {
        EXPECT_EQ(DamageEffect::PictureIndex(c.maxHp, c.hp, c.count), c.expected)
            << c.hp << " of " << c.maxHp << " over " << c.count;
    }
}

TEST_F(CreatureComponentsTest, DamagePicturesChangeAsHitPointsFallAndWaitWhileTheCreatureIsDisabled) {
    BenchZombie* nut = MakeZombie(Base(2, 2), 300);
    Object* look = Object::Create("Look", &nut->GetTransform());
    auto* sprite = look->AddComponent<SpriteRenderer>();
    sprite->picture = Named("pictures/fx/crater.svg");
    auto* effect = look->AddComponent<DamageEffect>();
    effect->targetSprite = sprite;
    effect->sprites = {Named("pictures/fx/crater.svg"), Named("pictures/fx/crater_fading.svg"),
                       Named("pictures/fx/dirt_burst.svg")};
    Frames(1);
    EXPECT_EQ(sprite->picture.Path(), "pictures/fx/crater.svg");

    // Half is lost: 0.5 × 3 = 1.5, so picture 1.
    nut->hp(150);
    Frames(1);
    EXPECT_EQ(effect->shownIndex(), 1);
    EXPECT_EQ(sprite->picture.Path(), "pictures/fx/crater_fading.svg");

    // With 50 of 300 left the index would be 2, but the picture must stay until the creature is
    // enabled again and a frame has run.
    nut->SetEnabled(false);
    nut->hp(50);
    Frames(2);
    EXPECT_EQ(sprite->picture.Path(), "pictures/fx/crater_fading.svg") << "nothing while disabled";
    nut->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(sprite->picture.Path(), "pictures/fx/dirt_burst.svg");

    nut->hp(0);
    Frames(1);
    EXPECT_EQ(effect->shownIndex(), 2) << "index n is past the last picture";
}

TEST_F(CreatureComponentsTest, TheShippedHealthBarFollowsTheHitPointsOfTheCreatureAboveIt) {
    BenchZombie* boss = MakeZombie(Base(6, 1), 400);
    // Uses the shipped template from the content folder, so a change to that file can break this
    // test. The bar is placed under the boss because it takes its hit points from a creature above
    // it in the hierarchy.
    Object* source = AssetCache::Of(*runtime).Template("templates/fx/HealthBar.json");
    ASSERT_NE(source, nullptr);
    Object* barObject = Instantiate(*source, &boss->GetTransform());
    auto* bar = barObject->GetComponent<ProgressBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->imageFilled.Get(), nullptr);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->progress(), 1);
    // Compared through FillAmount, since the image's fill need not equal the progress.
    EXPECT_FLOAT_EQ(bar->imageFilled->GetFillAmount(), bar->FillAmount(1));
    boss->hp(100);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->progress(), 0.25f);
    boss->hp(0);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->progress(), 0);
    EXPECT_GT(barObject->GetTransform().Position().y, boss->GetTransform().Position().y + 1.5f)
        << "over its head";
}

TEST_F(CreatureComponentsTest, ARepeatingSpawnerCountsWithTheCreaturesSpeedWhileItIsOnTheLawn) {
    MakeGrid();  // x from -5 to 5.8
    BenchZombie* zombie = MakeZombie(Base(4, 2));
    auto* spawner = zombie->Owner().AddComponent<RepeatingSpawner>();
    spawner->summonObject.SetPath("templates/fx/Shadow.json");
    spawner->summonInterval = 1;
    // Counts every sprite renderer in the runtime; the zombie has none of its own, so each one
    // found came from the spawner.
    auto count = [&] { return static_cast<int>(runtime->FindObjectsOfType<SpriteRenderer>().size()); };

    // At 60 frames a second, 55 frames fall short of the 1 s interval and 65 are past it.
    Frames(55);
    EXPECT_EQ(count(), 0);
    Frames(10);
    EXPECT_EQ(count(), 1);

    zombie->abnormalTimes.freeze = 100;  // speed 0: the clock stands
    // 120 frames would be enough for two more spawns if the clock ran.
    Frames(120);
    EXPECT_EQ(count(), 1);
    zombie->abnormalTimes.freeze = 0;

    zombie->GetTransform().SetPosition(Vec3{5.9f, Base(4, 2).y, 0});  // past the right edge
    Frames(120);
    EXPECT_EQ(count(), 1);

    zombie->GetTransform().SetPosition(Vec3(Base(4, 2), 0));
    Frames(60);
    EXPECT_EQ(count(), 2);
    auto spawned = runtime->FindObjectsOfType<SpriteRenderer>();
    EXPECT_EQ(spawned.back()->GetTransform().Position().xy(), Base(4, 2)) << "at its own position";

    zombie->hp(0);
    Frames(120);
    EXPECT_EQ(count(), 2) << "not after death";
}

}  // namespace
}  // namespace vorn::test
