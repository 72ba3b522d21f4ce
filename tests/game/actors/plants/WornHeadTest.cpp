/*
 * Puts firing heads on zombies and talents on plants, then watches which camp the shots belong to,
 * which way they fly and when they stop. A worn head takes its camp and facing from its master, so
 * the tests kill the wearer and check for silence afterwards. Two further tests cover a plant
 * launched by a click, which needs a running battle, and a bowling melon that turns after a hit.
 * Frames are stepped between the actions because starting, flying and hitting happen only there.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/MovieClip.h"
#include "game/actors/creatures/AuraKinds.h"
#include "game/actors/plants/Emitter.h"
#include "game/actors/plants/MelonBowling.h"
#include "game/actors/plants/PeaHead.h"
#include "game/actors/plants/PlantWatcher.h"
#include "game/actors/plants/Shooter.h"
#include "game/actors/plants/Talent_SteadyPea.h"
#include "game/actors/plants/ThreePeaHead.h"
#include "game/actors/plants/ThreeWinterMelonPeater.h"
#include "game/actors/plants/Torchwood.h"
#include "game/actors/projectiles/ProjectileFixture.h"
#include "game/rules/SceneSingleton.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::test {
namespace {

using game::Camp;
using game::Projectile;

// The battle as a plant's click skill asks for it.
class FakeBattle : public Component, public game::PlantWatcher {
public:
    bool running = false;
    void OnCreated() override { game::SceneSingleton<game::PlantWatcher>::Register(*this); }
    bool BattleRunning() const override { return running; }
};

class WornHeadTest : public ProjectileTest {
protected:
    // Collects the live shots of one camp among the root objects. Those about to be destroyed are
    // left out, so a shot that has just hit isn't counted as flying.
    std::vector<Projectile*> Shots(Camp camp) const {
        std::vector<Projectile*> shots;
        for (Object* o : scene->RootObjects())
            if (auto* p = o->GetComponent<Projectile>(); p && !o->IsDestroyPending() && p->camp == camp)
                shots.push_back(p);
        return shots;
    }
};

TEST_F(WornHeadTest, APeaHeadFiresForItsWearersCampAndStopsWhenItDies) {
    MakeLawn();
    game::Plant* plant = TestPlant(Base(3, 2));
    plant->maxHp = 1e6f;
    // The plant must survive the whole test, or the head would have nothing left to shoot at and
    // its silence at the end would prove nothing.
    plant->hp(1e6f);
    game::BasicZombie* wearer = Zombie(Base(7, 2), "test/PeaHeadZombie");
    ASSERT_NE(wearer, nullptr);
    auto* head = wearer->Owner().GetComponentInChildren<game::PeaHead>();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->master.Get(), wearer);
    EXPECT_LT(head->Facing(), 0) << "a zombie's head faces left";
    bool zombieShot = false;
    // Waits up to six seconds for the first shot, then checks the shots flying in that frame and
    // goes on.
    for (int i = 0; i < 60 * 6 && !zombieShot; ++i) {
        Frames(1);
        for (Projectile* p : Shots(Camp::ZOMBIE)) {
            zombieShot = true;
            EXPECT_LT(p->velocity().x, 0);
            EXPECT_EQ(p->fixedRow(), 2);
        }
    }
    EXPECT_TRUE(zombieShot) << "the head fired for the zombie camp";
    Frames(60 * 2);
    EXPECT_GT(plant->maxHp - plant->hp(), 0) << "its peas strike the plant in its row";

    wearer->hp(0);
    // Setting the hp alone leaves the reaction to death to be called, so it's called by hand here.
    wearer->OnNoHp();
    Frames(90);  // shots in flight land
    // Counts the shots by their sound, which also catches one that is gone before a frame ends.
    // Only the difference matters, because the log still holds the shots from before the death.
    const int before = Logged("sound.start shoot");
    Frames(60 * 5);
    EXPECT_EQ(Logged("sound.start shoot"), before) << "a dead wearer's head fires no more";
}

TEST_F(WornHeadTest, AWornShooterAndAnEmitterFireForTheZombieCampUntilTheWearerDies) {
    struct Case {
        const char* what;
        // Builds the wearer at the given place, so that both kinds go through the same checks
        // below.
        std::function<game::Creature*(Vec2)> make;
    };
    const Case cases[] = {
        {"a bean sprout worn as a head", [&](Vec2 at) { return Zombie(at, "test/SproutHeadZombie"); }},
        {"an emitter on a standing zombie",
         [&](Vec2 at) {
             game::Creature* z = Target(at);
             auto* gun = Build<game::Emitter>("Gun", at + Vec2{0, 0.7f}, [&](game::Emitter& e) {
                 e.projectile.SetPath("templates/projectiles/Pea.json");
                 e.shootInterval = 1;
             });
             gun->Owner().GetTransform().SetParent(&z->GetTransform());
             // The gun's camp and direction come from its master and not from its parent in the
             // scene, so both links are set.
             gun->master = z;
             return z;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework sets up once per test, so the loop rebuilds the fixture itself. The
        // event log is cleared between the two so that a case starts with an empty one.
        TearDown();
        events.clear();
        SetUp();
        MakeLawn();
        game::Plant* plant = TestPlant(Base(2, 2));
        plant->maxHp = 1e6f;
        plant->hp(1e6f);
        game::Creature* wearer = c.make(Base(6, 2));
        ASSERT_NE(wearer, nullptr);
        // A walking zombie could reach the plant and bite it. With attacks off, lost hp can only
        // come from shots. The cast gives null for a wearer of another type, which is then left as
        // it is.
        if (auto* walker = dynamic_cast<game::BasicZombie*>(wearer)) walker->notAttack = true;
        bool leftward = false;
        for (int i = 0; i < 60 * 6; ++i) {
            Frames(1);
            for (Projectile* p : Shots(Camp::ZOMBIE)) leftward = leftward || p->velocity().x < 0;
        }
        EXPECT_TRUE(leftward) << "its shots fly left, for the zombie camp";
        EXPECT_GT(plant->maxHp - plant->hp(), 0);
        wearer->hp(0);
        // Shots fired before the death may still land during these two seconds, so the hp is read
        // only after them.
        Frames(60 * 2);
        const float hp = plant->hp();
        Frames(60 * 5);
        EXPECT_FLOAT_EQ(plant->hp(), hp) << "a dead wearer fires no more";
    }
}

TEST_F(WornHeadTest, AHeadStillRightOfTheLawnDoesNotLook) {
    MakeLawn();
    game::Plant* plant = TestPlant(Base(3, 2));
    const float right = TestGeometry().right();
    // Stands 0.8 beyond the right edge but in the plant's row, so only its place off the lawn can
    // keep the head from firing.
    game::BasicZombie* wearer = Zombie(Vec2{right + 0.8f, Base(0, 2).y}, "test/PeaHeadZombie");
    wearer->abnormalTimes.stun = 100;  // keep it standing there
    Frames(60 * 4);
    EXPECT_EQ(Logged("sound.start shoot"), 0);
    EXPECT_FLOAT_EQ(plant->hp(), plant->maxHp);
}

TEST_F(WornHeadTest, TheSteadyPeaTalentGivesBigPeasThatATorchwoodSetsAlight) {
    MakeLawn();
    auto player = std::make_shared<game::Player>();
    game::PlayerManager::SetCurrentPlayer(player);
    Object* source = AssetCache::Of(*runtime).Template("templates/plants/BeanSprout.json");
    // The talent is added before the sprout's first frame, since it looks at the profile when it
    // starts.
    auto addTalent = [](Object& o) {
        auto* talent = o.AddComponent<game::Talent_SteadyPea>();
        talent->steadyProjectile.SetPath("templates/projectiles/SteadyPea.json");
    };
    // Without the talent the component changes nothing.
    Object* plain = Instantiate(*source, Vec3(Base(0, 1), 0));
    addTalent(*plain);
    // The plain sprout starts in this frame, while the profile still lacks the talent. Pointing
    // the node first would change both sprouts.
    Frames(1);
    player->talantTree.PointNode(std::string(game::TalentTree::kSteadyPea) + ".S");
    ASSERT_TRUE(player->talantTree.SpecialNodeEnabled(game::TalentTree::kSteadyPea));
    Object* steady = Instantiate(*source, Vec3(Base(0, 2), 0));
    addTalent(*steady);
    Spawn("templates/plants/Torchwood.json", Base(2, 2));
    game::Creature* target = Target(Base(6, 2));
    target->maxHp = 1e6f;
    target->hp(1e6f);
    Frames(1);
    auto* shooter = steady->GetComponent<game::Shooter>();
    EXPECT_EQ(shooter->projectile.Path(), "templates/projectiles/SteadyPea.json");
    EXPECT_EQ(shooter->shootIdleTimes, 2) << "one more idle pass between volleys";
    EXPECT_EQ(plain->GetComponent<game::Shooter>()->projectile.Path(), "templates/projectiles/Pea.json");

    // Started before the profile had the talent, the first sprout kept its peas; the second
    // fires steady peas, and the torchwood lights them with the steady look.
    Projectile* pea = shooter->ShootOnce(Lane(1, 2), 0);
    ASSERT_NE(pea, nullptr);
    EXPECT_NE(pea->Owner().Name().find("SteadyPea"), std::string::npos);
    Frames(40);
    EXPECT_EQ(pea->Owner().Tag(), "Untagged");
    ASSERT_EQ(pea->Owner().Children().size(), 1u);
    EXPECT_EQ(pea->Owner().Children()[0]->Name(), "Flame") << "the burning steady look";
    EXPECT_FLOAT_EQ(pea->damage[game::Element::Fire], 20);
    // The profile is held in a static place, so it's taken out again to keep the talent from
    // outliving this test.
    game::PlayerManager::SetCurrentPlayer(nullptr);
}

TEST_F(WornHeadTest, TheThreeMelonLauncherFiresOnAClickInBattleThenRecharges) {
    MakeLawn();
    auto* battle = Build<FakeBattle>("Battle", {});
    Object* o = Spawn("templates/plants/ThreeWinterMelonPeater.json", Base(1, 2));
    auto* launcher = o->GetComponent<game::ThreeWinterMelonPeater>();
    Frames(2);
    ASSERT_EQ(launcher->heads().size(), 3u);
    launcher->OnClick_Launch();
    // Longer than the 20 frames in which a real launch gets its shots out further down, so a
    // launch would have shown.
    Frames(30);
    EXPECT_EQ(Shots(Camp::PLANT).size(), 0u) << "no battle running: the click is ignored";

    battle->running = true;
    // A slow is put on just before the click to show that launching clears it at once.
    launcher->abnormalTimes.slow = 3;
    launcher->OnClick_Launch();
    // The recharge is 40 s, far longer than the four seconds before the third click.
    EXPECT_FLOAT_EQ(launcher->launchInterruptTime(), 40);
    EXPECT_FLOAT_EQ(launcher->abnormalTimes.slow, 0);
    EXPECT_EQ(launcher->auraCount(), 1u);
    Frames(20);
    std::vector<Projectile*> shots = Shots(Camp::PLANT);
    ASSERT_EQ(shots.size(), 3u);
    std::vector<int> rows;
    for (Projectile* p : shots) rows.push_back(p->fixedRow());
    // The order of the scene's objects says nothing about rows, so the rows are sorted before
    // they're compared. The launcher stands in row 2 and covers its neighbours 1 and 3.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3})) << "one shot to each of three rows";
    Frames(60 * 4);
    EXPECT_FLOAT_EQ(launcher->initialColor.a, 0.3f) << "faded while recharging";
    launcher->OnClick_Launch();
    Frames(20);
    EXPECT_LE(Shots(Camp::PLANT).size(), 3u) << "a click while recharging is ignored";
}

TEST_F(WornHeadTest, TheBowlingMelonGlancesOffOneZombieARow) {
    MakeLawn();
    Object* source = AssetCache::Of(*runtime).Template("templates/projectiles/BowlingMelon.json");
    auto* ball = Instantiate(*source, Vec3(Base(1, 2), 0))->GetComponent<game::MelonBowling>();
    game::Creature* first = Target(Base(4, 2));
    // Only 0.2 behind the first in the same row, so the ball has to leave this one alone right
    // after its hit.
    game::Creature* behind = Target(Base(4, 2) + Vec2{0.2f, 0});
    Frames(60);
    EXPECT_FLOAT_EQ(Lost(*first), 150);
    EXPECT_FLOAT_EQ(Lost(*behind), 0) << "one zombie per row";
    // A hit gives the ball a speed across the rows, and the row it remembers keeps it from
    // striking there again.
    EXPECT_NE(ball->speedY(), 0) << "it turned off its row";
    EXPECT_EQ(ball->lastHitRow(), 2);
}

}  // namespace
}  // namespace vorn::test
