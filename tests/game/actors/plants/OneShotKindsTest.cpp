// The sun chomper, the blowers, the fitted chili, what a row chili melts, and the plants a
// special talent leaves behind when they die.
#include <gtest/gtest.h>

#include <optional>

#include "MarkedZombie.h"
#include "PlantingFixture.h"
#include "engine/anim/MovieClip.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/effects/ScaleAnimation.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/Blover.h"
#include "game/actors/plants/Bowling.h"
#include "game/actors/plants/FitedJalapeno.h"
#include "game/actors/plants/FumeShroom.h"
#include "game/actors/plants/LightningCherryBomb.h"
#include "game/actors/plants/PlantWatcher.h"
#include "game/actors/plants/SunBlover.h"
#include "game/actors/plants/SunChomper.h"
#include "game/actors/projectiles/ProjectileFixture.h"
#include "game/battle/seeds/Talent_PacketReplacer.h"
#include "game/lawn/FogCloudMarker.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/IceRinkMarker.h"
#include "game/lawn/MeltableBall.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"
#include "game/rules/text/TextKeys.h"
#include "support/DataFolderScope.h"

namespace vorn::test {
namespace {

using game::Camp;
using game::Creature;
using game::Vec2i;

// The battle's sun counter and whether the battle runs, as plants see them.
class BattleStub : public Component, public game::SunCounter, public game::PlantWatcher {
public:
    // A plain balance: tests set it directly, and a plant that pays writes it through SetSunValue.
    int sun = 0;
    bool running = true;
    void OnCreated() override {
        // One stub answers both lookups, so a plant asking for the sun counter or for the battle's
        // state ends up here.
        game::SceneSingleton<game::SunCounter>::Register(*this);
        game::SceneSingleton<game::PlantWatcher>::Register(*this);
    }
    int SunValue() const override { return sun; }
    void SetSunValue(int value) override { sun = value; }
    bool BattleRunning() const override { return running; }
};

// An elemental ball rolling down a row, as the boss throws it.
class TestBall : public Component, public game::MeltableBall {
public:
    // The row is answered from this field and not from the object's position, so a test can leave
    // the ball where it was made.
    int row = 0;
    game::Damage damage;
    // Release only records the call and leaves the object alone, so a test can still read the ball
    // afterwards.
    bool released = false;
    void OnCreated() override { game::MeltableBall::Register(*this); }
    int BallRow() const override { return row; }
    const game::Damage& BallDamage() const override { return damage; }
    void Release() override { released = true; }
};

class OneShotKindsTest : public ProjectileTest {
protected:
    void SetUp() override {
        // The data folder opens before the base fixture and closes after it, so the runtime lives
        // wholly inside its scope.
        m_Folder.emplace();
        ProjectileTest::SetUp();
        // Made before any plant, so that the counter and the battle's state can be found from a
        // plant's first frame.
        battle = Object::Create("Battle")->AddComponent<BattleStub>();
        messages = Object::Create("Messages")->AddComponent<MessageRecorder>();
    }
    void TearDown() override {
        ProjectileTest::TearDown();
        m_Folder.reset();
    }
    template <class T>
    T* Plant(const std::string& name, Vec2i cell) {
        // A missing component comes back as null, just like a failed spawn.
        Object* o = Spawn("templates/plants/" + name + ".json", Base(cell.x, cell.y));
        return o ? o->GetComponent<T>() : nullptr;
    }
    MarkedZombie* Marked(Vec2 feet, bool balloon = false, bool intact = false, Camp camp = Camp::ZOMBIE) {
        // The first function sets the marks and hit points, the second adds the collider. The box
        // is raised by half its height, 0.6 of 1.2, so that it stands on the feet.
        return Build<MarkedZombie>(
            "Marked", feet,
            [&](MarkedZombie& z) {
                z.camp = camp;
                z.maxHp = 1e5f;
                z.hp(1e5f);
                z.balloon = balloon;
                z.balloonIntact = intact;
            },
            [](Object& o) {
                auto* box = o.AddComponent<BoxCollider>();
                box->SetTrigger(true);
                box->SetSize({0.6f, 1.2f});
                box->SetOffset({0, 0.6f});
            });
    }
    // A box across one row's cells, as an ice track or a ball would lie there.
    Object* RowBox(const char* name, int row) {
        Object* o = Object::Create(name);
        o->GetTransform().SetPosition(Vec3(Base(4, row) + Vec2{0, 0.4f}, 0));
        auto* box = o->AddComponent<BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({4, 0.4f});
        return o;
    }
    // Ends one case and begins the next on a new lawn. The battle stub and the recorder are made
    // anew, so settings such as the sun or the running flag have to be made after this call.
    void Restart() {
        TearDown();
        events.clear();
        SetUp();
        MakeLawn();
    }
    // Makes a new current player with this talent's ".S" node taken, so "spore" becomes "spore.S".
    // Each call replaces the player, so talents do not add up.
    void Talent(const char* key) {
        auto player = std::make_shared<game::Player>();
        player->name = "tester";
        player->talantTree.PointNode(std::string(key) + ".S");
        game::PlayerManager::SetCurrentPlayer(player);
    }
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test. Objects on their way out are not counted.
    int Count(const std::string& name) const {
        int n = 0;
        for (Object* o : scene->RootObjects()) n += o->Name().rfind(name, 0) == 0 && !o->IsDestroyPending();
        return n;
    }
    static bool Gone(const Ref<Object>& o) { return !o.Get() || o.Get()->IsDestroyPending(); }

    BattleStub* battle = nullptr;
    MessageRecorder* messages = nullptr;

private:
    // Optional, so that a restart can close the old folder and open a new one within a single
    // test.
    std::optional<testing::DataFolderScope> m_Folder;
};

TEST_F(OneShotKindsTest, TheSunGulpBitesForOneHundredAndFiftySunAndRefusesBelow) {
    struct Case {
        int sun;
        bool edible;
        bool bites;
    };
    // One sun short of the price, exactly the price, and more than enough but with prey that
    // cannot be swallowed.
    for (Case c : {Case{149, true, false}, Case{150, true, true}, Case{300, false, true}}) {
        SCOPED_TRACE(c.sun);
        Restart();
        auto* gulp = Plant<game::SunChomper>("SunGulp", {2, 2});
        ASSERT_NE(gulp, nullptr);
        Creature* near = Target(Base(3, 2));
        near->edible = c.edible;
        // Half a unit behind the first, to show that one bite takes a single zombie.
        Creature* farther = Target(Base(3, 2) + Vec2{0.5f, 0});
        const Ref<Object> nearObject(&near->Owner());
        battle->sun = c.sun;
        Frames(2);
        gulp->OnClick_Swallow();
        EXPECT_EQ(messages->Last(), c.bites ? "" : game::GameText::Get(game::texts::kPlantNotEnoughSun));
        // The balance goes from 150 to 0 and from 300 to 150, while 149 stays as it was. The price
        // is paid at the click, before the bite has played.
        EXPECT_EQ(battle->sun, c.bites ? c.sun - 150 : c.sun);
        // A second click mid-bite neither pays nor bites again.
        gulp->OnClick_Swallow();
        EXPECT_EQ(battle->sun, c.bites ? c.sun - 150 : c.sun);
        Frames(30);
        // Half a second later the clip is idle again, after a refusal as well as after a bite.
        EXPECT_EQ(gulp->movieClip()->CurrentSequence(), game::SunChomper::kIdleState);
        if (!c.bites) {
            EXPECT_EQ(Lost(*near), 0);
            continue;
        }
        // Only the nearest: swallowed whole when it can be eaten, else bitten for the damage.
        if (c.edible) {
            EXPECT_FALSE(near->isAlive());
        } else {
            EXPECT_FLOAT_EQ(Lost(*near), gulp->damage[game::Element::Physical]);
        }
        EXPECT_EQ(Lost(*farther), 0);
    }
}

TEST_F(OneShotKindsTest, ASunGulpThatIsAStillCopyOrOutOfBattleSpendsNothing) {
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "a still copy" : "out of battle");
        Restart();
        auto* gulp = Plant<game::SunChomper>("SunGulp", {2, 2});
        ASSERT_NE(gulp, nullptr);
        // More than the price, so a refusal can come only from the still copy or from the battle
        // standing still.
        battle->sun = 500;
        Frames(2);
        if (copy)
            gulp->SetEnabled(false);
        else
            battle->running = false;
        gulp->OnClick_Swallow();
        Frames(1);
        EXPECT_EQ(battle->sun, 500);
        // The clip must not have started either: a bite that cost nothing would be just as wrong.
        EXPECT_EQ(gulp->movieClip()->CurrentSequence(), game::SunChomper::kIdleState);
    }
}

TEST_F(OneShotKindsTest, TheGustCloverBlowsTheFogAndTheAfloatBalloonsOffAndGoes) {
    MakeLawn();
    const float right = TestGeometry().right();
    // Begins four units left of the lawn's edge, which the distances below are measured from.
    Object* fog = Object::Create("Fog");
    fog->GetTransform().SetPosition({right - 4, 0, 0});
    fog->AddComponent<game::FogCloudMarker>();
    MarkedZombie* afloat = Marked(Base(6, 1), true, true);
    // A balloon that is no longer intact: this zombie stands on the ground, so the wind must leave
    // it where it is.
    MarkedZombie* popped = Marked(Base(6, 2), true, false);
    MarkedZombie* walker = Marked(Base(6, 3));
    const Ref<Object> afloatObject(&afloat->Owner());
    const float afloatX = X(*afloat), poppedX = X(*popped);
    auto* clover = Plant<game::Blover>("GustClover", {1, 1});
    ASSERT_NE(clover, nullptr);
    const Ref<Object> cloverObject(&clover->Owner());
    // About one second of wind. The balloon has moved ten units by then, and so has the fog, from
    // four left of the edge to six right of it.
    Frames(61);
    EXPECT_TRUE(clover->blown());
    // The zombie's own component is switched off while it is blown away, so its behaviour does not
    // work against the wind.
    EXPECT_FALSE(afloat->Enabled());
    EXPECT_NEAR(X(*afloat), afloatX + 10, 0.4f);
    EXPECT_NEAR(fog->GetTransform().Position().x, right + 6, 0.4f);
    EXPECT_FLOAT_EQ(X(*popped), poppedX);
    EXPECT_TRUE(popped->Enabled());
    EXPECT_TRUE(walker->Enabled());
    Frames(60 * 2);
    EXPECT_TRUE(Gone(cloverObject));
    // Once past the release distance the fog loses its force and stays there, while the blown
    // zombie is removed in the end.
    EXPECT_EQ(fog->GetComponent<game::BlowForce>(), nullptr);
    EXPECT_GT(fog->GetTransform().Position().x, right + game::BlowForce::kReleaseBeyond);
    // Kept to show that the fog has really come to rest: two seconds later it must be at the same
    // place.
    const float fogStop = fog->GetTransform().Position().x;
    Frames(60 * 2 + 10);
    EXPECT_TRUE(Gone(afloatObject));
    EXPECT_FLOAT_EQ(fog->GetTransform().Position().x, fogStop);
}

TEST_F(OneShotKindsTest, TheSunGustShakesASunOutOfEveryEnemyOnTheLawn) {
    MakeLawn();
    const float right = TestGeometry().right();
    Marked(Base(3, 1));
    Marked(Base(7, 4));
    // Four marked creatures but only two suns: this one is beyond the right edge, and the next
    // belongs to the plants.
    Marked(Vec2{right + 1.5f, Base(0, 2).y});
    Marked(Base(5, 2), false, false, Camp::PLANT);
    ASSERT_NE(Plant<game::SunBlover>("SunGust", {0, 0}), nullptr);
    Frames(1);
    std::vector<Object*> suns;
    for (Object* o : scene->RootObjects())
        if (o->GetComponent<game::Sun>()) suns.push_back(o);
    ASSERT_EQ(suns.size(), 2u);
    // Checking by index relies on the suns standing in the scene in the order in which their
    // zombies were made.
    EXPECT_NEAR(suns[0]->GetTransform().Position().x, Base(3, 1).x, 1e-3f);
    EXPECT_NEAR(suns[1]->GetTransform().Position().x, Base(7, 4).x, 1e-3f);
    // Growing from nothing at one scale a second, with no fall.
    EXPECT_LT(suns[0]->GetTransform().LocalScale().x, 0.05f);
    EXPECT_EQ(suns[0]->GetComponent<game::DropController>(), nullptr);
    // At one scale a second, one frame gives about 0.017 and the 31 frames so far about 0.52,
    // inside the allowed 0.05 round a half.
    Frames(30);
    EXPECT_NEAR(suns[0]->GetTransform().LocalScale().x, 0.5f, 0.05f);
}

TEST_F(OneShotKindsTest, TheScareChiliSendsTheWalkersOfItsRowAwayUnhurt) {
    MakeLawn();
    game::BasicZombie* inRow = Zombie(Base(5, 2));
    // In the top row there is a single neighbour, so its new row must be 1, while the zombie in
    // row 2 may go to 1 or 3.
    game::BasicZombie* onTop = Zombie(Base(6, 0));
    game::BasicZombie* beside = Zombie(Base(5, 3));
    ASSERT_TRUE(inRow && onTop && beside);
    Frames(2);
    Plant<game::FitedJalapeno>("ScareChili", {0, 2});
    Plant<game::FitedJalapeno>("ScareChili", {0, 0});
    Frames(70);
    EXPECT_TRUE(inRow->targetRow == 1 || inRow->targetRow == 3) << inRow->targetRow;
    EXPECT_EQ(onTop->targetRow, 1);
    EXPECT_EQ(beside->targetRow, game::Zombie::kNoTargetRow);
    for (game::BasicZombie* z : {inRow, onTop, beside}) EXPECT_FLOAT_EQ(z->hp(), z->maxHp);
    // Already on the way, it is not sent again by a second chili.
    const int first = inRow->targetRow;
    // Asks for the other neighbour, a row it could well have been given, so the refusal comes from
    // its being on the way already.
    EXPECT_FALSE(inRow->ChangePath(first == 1 ? 3 : 1));
    EXPECT_EQ(inRow->targetRow, first);
    Frames(60 * 4);
    EXPECT_EQ(onTop->GetRow(), 1);
    // Arriving clears the target again, which leaves the zombie free to be sent off another time.
    EXPECT_EQ(onTop->targetRow, game::Zombie::kNoTargetRow);
}

TEST_F(OneShotKindsTest, TheFlareChiliMeltsTheIceTrackOfItsRowAndBreaksAColdBall) {
    MakeLawn();
    Object* track = RowBox("Track", 2);
    track->AddComponent<game::IceRinkMarker>();
    // The next row's track is the check that the heat stays in its own row.
    Object* otherTrack = RowBox("OtherTrack", 3);
    otherTrack->AddComponent<game::IceRinkMarker>();
    const Ref<Object> trackRef(track), otherRef(otherTrack);
    struct Ball {
        int row;
        game::Element element;
        bool released;
    };
    std::vector<std::pair<Ball, TestBall*>> balls;
    // The balls differ in one thing at a time: cold in the chili's row, fire in that row, and cold
    // one row off. Only the first has both the right row and the right element.
    for (Ball b : {Ball{2, game::Element::Cold, true}, Ball{2, game::Element::Fire, false},
                   Ball{1, game::Element::Cold, false}}) {
        auto* ball = Object::Create("Ball")->AddComponent<TestBall>();
        ball->row = b.row;
        ball->damage = game::Damage::Of(b.element, 100);
        balls.push_back({b, ball});
    }
    Plant<game::Jalapeno>("FlareChili", {0, 2});
    Frames(90);
    EXPECT_TRUE(Gone(trackRef));
    EXPECT_FALSE(Gone(otherRef));
    for (auto& [b, ball] : balls) EXPECT_EQ(ball->released, b.released) << b.row;
}

TEST_F(OneShotKindsTest, ATalentLeavesItsDeathObjectOnlyWhenThePlantDiesInBattle) {
    struct Case {
        const char* talent;
        const char* plant;
        const char* left;
        bool killed;
        bool running;
        bool expected;
    };
    // The first two cases have everything right. Each of the others spoils one condition: a talent
    // for another plant, digging up instead of killing, and a death outside battle.
    const Case cases[] = {
        {"revenge_nut", "WallNut", "RollingNut", true, true, true},
        {"spore", "FumeShroom", "SmallFumeShroom", true, true, true},
        {"spore", "WallNut", "RollingNut", true, true, false},
        {"revenge_nut", "WallNut", "RollingNut", false, true, false},
        {"revenge_nut", "WallNut", "RollingNut", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.talent) + " " + c.plant + (c.killed ? " killed" : " dug up") +
                     (c.running ? "" : " out of battle"));
        Restart();
        Talent(c.talent);
        // Set after the restart, which has made a new stub that starts out running.
        battle->running = c.running;
        auto* plant = Plant<game::Plant>(c.plant, {3, 1});
        ASSERT_NE(plant, nullptr);
        Frames(2);
        // Killing goes through damage and so through the plant's death; destroying the object
        // removes it without one, as digging up does.
        if (c.killed)
            plant->OnGetDamage(game::Damage::ONE * 1e6f, nullptr);
        else
            Destroy(&plant->Owner());
        Frames(2);
        ASSERT_EQ(Count(c.left), c.expected ? 1 : 0);
        if (!c.expected) continue;
        Object* left = nullptr;
        // The object left behind has no pointer of its own here, so it is found by the start of
        // its name.
        for (Object* o : scene->RootObjects())
            if (o->Name().rfind(c.left, 0) == 0) left = o;
        EXPECT_NEAR(left->GetTransform().Position().x, Base(3, 1).x, 1e-4f);
        EXPECT_NEAR(left->GetTransform().Position().y, Base(3, 1).y, 1e-4f);
        // The sprout's fume is of the elements of its parent's.
        if (auto* sprout = left->GetComponent<game::FumeShroom>()) {
            // It grows in the cell its parent left, which it now holds.
            EXPECT_EQ((*game::GridSystem::Current()->Cell(3, 1))[game::PlantType::Normal], sprout);
            // Reads the damage from the projectile the plant would fire, so no shot has to be in
            // the air.
            auto fumeOf = [](const game::FumeShroom& s) {
                return s.projectile.Get()->GetComponent<game::Projectile>()->damage;
            };
            // Compares which elements are present, not how strong they are: the sprout may hit for
            // less than its parent but not with another element.
            const game::Damage small = fumeOf(*sprout),
                               big = fumeOf(*AssetCache::Of(*runtime)
                                                 .Template("templates/plants/FumeShroom.json")
                                                 ->GetComponent<game::FumeShroom>());
            for (game::Element e : game::kElements)
                EXPECT_EQ(small[e] > 0, big[e] > 0) << static_cast<int>(e);
        }
    }
}

TEST_F(OneShotKindsTest, TheRollingNutRollsDownItsRowIntoTheZombies) {
    MakeLawn();
    Talent("revenge_nut");
    // Four columns left of the zombie in the same row, so it can be hurt only if what the nut
    // leaves behind travels.
    auto* nut = Plant<game::Plant>("WallNut", {1, 2});
    ASSERT_NE(nut, nullptr);
    Creature* zombie = Target(Base(5, 2));
    Frames(2);
    nut->OnGetDamage(game::Damage::ONE * 1e6f, nullptr);
    Frames(60 * 3);
    EXPECT_GT(Lost(*zombie), 0);
}

// Works on the templates alone: nothing is planted and no lawn is made, so the values are those
// the data ships with.
TEST_F(OneShotKindsTest, TheStunBerryIsTheBoomBerrysBlastTurnedLightningAtAFifth) {
    Object* boom = AssetCache::Of(*runtime).Template("templates/plants/BoomBerry.json");
    Object* stun = AssetCache::Of(*runtime).Template("templates/plants/StunBerry.json");
    ASSERT_TRUE(boom && stun);
    const auto* bomb = boom->GetComponent<game::Bomb>();
    const auto* berry = stun->GetComponent<game::LightningCherryBomb>();
    ASSERT_TRUE(bomb && berry);
    // A fire damage of 100 on the one would mean a lightning damage of 20 on the other.
    EXPECT_FLOAT_EQ(berry->damage[game::Element::Lightning], bomb->damage[game::Element::Fire] * 0.2f);
    EXPECT_EQ(berry->explodeTimes, 0);
    EXPECT_EQ(berry->explodeRadius, bomb->explodeRadius);
    EXPECT_EQ(berry->selfPrefab.Path(), "templates/plants/StunBerry.json");
    // The chooser's boom berry packet is the one the talent swaps for it.
    Object* hud = AssetCache::Of(*runtime).Template("templates/ui/BattleHUD.json");
    ASSERT_NE(hud, nullptr);
    // Counted, because a loop that met no replacer for this talent would otherwise pass without
    // checking anything.
    int replacers = 0;
    for (auto* replacer : hud->GetComponentsInChildren<game::Talent_PacketReplacer>(true)) {
        if (replacer->talent != "stun_grenade") continue;
        ++replacers;
        ASSERT_NE(replacer->packet.Get(), nullptr);
        EXPECT_EQ(replacer->packet->plant.Path(), "templates/plants/BoomBerry.json");
        EXPECT_EQ(replacer->plant.Path(), "templates/plants/StunBerry.json");
    }
    EXPECT_EQ(replacers, 1);
}

}  // namespace
}  // namespace vorn::test
