// Sun producers from the shipped templates: when they produce, what and where, and when not.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/ClipModule.h"
#include "engine/anim/ClipPart.h"
#include "engine/anim/MovieClip.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/pickups/SuperSun.h"
#include "game/actors/plants/SunShroom.h"
#include "game/actors/plants/SuperSunFlower.h"
#include "game/actors/plants/TwinSunflower.h"
#include "game/actors/plants/ZombieShroom.h"
#include "game/actors/zombies/Zombie.h"
#include "game/rules/SceneSingleton.h"
#include "game/rules/profiles/PlayerManager.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::SunProducer;

// The win toast as producers see it.
class WonFlag : public Component, public game::LevelWonView {
    VORN_COMPONENT(WonFlag, Component)
public:
    bool won = false;
    // Producers ask for the level's state through the LevelWonView interface, so registering here
    // is enough for them to see this flag.
    void OnCreated() override { game::SceneSingleton<game::LevelWonView>::Register(*this); }
    bool LevelWon() const override { return won; }
};
VORN_REGISTER_COMPONENT_PLAIN(WonFlag, "Test::ProducerWonFlag");

class SunProducerTest : public LawnTest {
protected:
    // The base set-up comes first because the clip module needs the runtime it makes. The flag is
    // in place before any plant is spawned, and starts as not won.
    void SetUp() override {
        LawnTest::SetUp();
        ClipModule::Of(*runtime);
        MakeEffects();
        wonFlag = Object::Create("Won")->AddComponent<WonFlag>();
    }

    // Puts the plant in cell (2, 2). An interval of 0 keeps the template's own, and a positive one
    // replaces it before the plant has run, so the half interval it starts with is taken from the
    // new value: 2 gives a first product after 1 s.
    template <class T = SunProducer>
    T* Plant(const std::string& name, float interval = 0) {
        Object* source = AssetCache::Of(*runtime).Template("templates/plants/" + name + ".json");
        EXPECT_NE(source, nullptr);
        InstantiateOptions at;
        at.position = Vec3{Base(2, 2).x, Base(2, 2).y, 0};
        T* plant = runtime->Instantiate(*source, at)->GetComponent<T>();
        EXPECT_NE(plant, nullptr);
        if (interval > 0) plant->spawnInterval = interval;  // before its first frame
        return plant;
    }

    // Steps the frames and records every sun made meanwhile, with the game time it appeared.
    struct Product {
        double time;
        // Becomes null when the sun is destroyed, while the name and position beside it are copies
        // that stay readable.
        Ref<Object> object;
        std::string name;
        Vec2 at;
    };
    // Steps one frame at a time, so a product's time is known to within a frame. Adding 0.5 rounds
    // to the nearest count and keeps 1.0 / 60 from being cut down to no frame at all.
    void Run(double seconds) {
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            runtime->StepFrames(1);
            runtime->Instances().ForEach(InstanceRegistry::KindId<game::Sun>(), [&](Component& c) {
                // The insert reports false for a sun already recorded, so a sun that lives for
                // many frames is listed once.
                if (!m_Seen.insert(&c).second) return;
                Object& o = c.Owner();
                // The position is taken at the end of the sun's first frame, before it has popped
                // far from its spawn point.
                products.push_back({Time::Now(), &o, o.Name(), o.GetTransform().Position().xy()});
            });
        }
    }
    std::vector<double> Times() const {
        std::vector<double> t;
        for (const Product& p : products) t.push_back(p.time);
        return t;
    }

    std::vector<Product> products;
    WonFlag* wonFlag = nullptr;

private:
    // Kept when a test clears products, so suns still lying on the lawn aren't listed again as new
    // ones.
    std::set<Component*> m_Seen;
};

// With the template's interval of 20 the plant starts half way, giving 10, 30 and 50 s. Frozen, it
// makes no progress and gives nothing in a minute.
TEST_F(SunProducerTest, ProductionRunsAtThePlantsSpeedFromHalfAnInterval) {
    struct Case {
        const char* what;
        float slow, freeze;
        double seconds;
        std::vector<double> times;
    };
    // At 0.55 of the normal speed an interval of 20 lasts 36.4 s, so the products come at 18.2 and
    // 54.5 s, and the next would be at 90.9, after the run of 75.
    const double slowed = 20 / 0.55;
    for (const Case& c :
         {Case{"normal", 0, 0, 51, {10, 30, 50}}, Case{"slowed", 1000, 0, 75, {slowed / 2, slowed * 1.5}},
          Case{"frozen", 0, 1000, 60, {}}}) {
        products.clear();
        SunProducer* flower = Plant("Sunflower");
        // A thousand seconds outlast the run, so the state can't wear off half way through.
        flower->abnormalTimes.slow = c.slow;
        flower->abnormalTimes.freeze = c.freeze;
        // The game clock runs on from case to case, so times are measured from here.
        double start = Time::Now();
        Run(c.seconds);
        std::vector<double> times = Times();
        // The counts must match before the loop below reads both lists by the same index.
        ASSERT_EQ(times.size(), c.times.size()) << c.what;
        // Progress restarts from 0 at each product, so each interval may take a frame more.
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - start, c.times[i], (i + 1.5) / 60) << c.what << " " << i;
        // The next case plants in the same cell, and a flower left over would add its own suns to
        // the list.
        Destroy(&flower->Owner());
    }
}

TEST_F(SunProducerTest, AProducedSunPopsOutFallsToThePlantsFeetAndLiesTenSeconds) {
    SunProducer* flower = Plant("Sunflower", 2);
    Run(1.1);
    ASSERT_EQ(products.size(), 1u);
    Ref<Object> sun = products[0].object;
    auto* drop = sun->GetComponent<game::DropController>();
    ASSERT_NE(drop, nullptr);
    EXPECT_FLOAT_EQ(drop->dropY, flower->GetTransform().Position().y);
    EXPECT_EQ(drop->acceleration, (Vec2{0, -20}));
    EXPECT_GT(drop->velicity.y, 0) << "it rises first";
    // Keeps the flower from dropping a second sun during the waits that follow.
    flower->spawnInterval = 1000;
    // Single frames find the moment of landing closely, so that 9.9 s and then 0.2 s more fall on
    // either side of the ten-second life.
    for (int i = 0; i < 120 && !drop->landed(); ++i) Run(1.0 / 60);
    ASSERT_TRUE(drop->landed());
    EXPECT_FLOAT_EQ(sun->GetTransform().Position().y, flower->GetTransform().Position().y);
    Run(9.9);
    EXPECT_TRUE(sun);
    Run(0.2);
    EXPECT_FALSE(sun) << "ten seconds after landing";
}

TEST_F(SunProducerTest, ATwinSunflowerDropsOneSunAtEachHead) {
    auto* twin = Plant<game::TwinSunflower>("TwinSunflower", 2);
    MovieClip* clip = twin->movieClip();
    ClipPart head = ResolveClipPart(clip, twin->head), head2 = ResolveClipPart(clip, twin->head2);
    ASSERT_TRUE(head && head2);
    Vec2 at1, at2;
    // The heads move with the animation, so their positions are sampled before each frame. The
    // loop stops at the first product and leaves the samples from just before it. With an interval
    // of 2 that is near frame 60, well inside the limit of 90.
    for (int i = 0; i < 90 && products.empty(); ++i) {
        at1 = head.WorldPosition() + twin->spawnPoint;
        at2 = head2.WorldPosition() + twin->spawnPoint2;
        Run(1.0 / 60);
    }
    // Both suns have to appear in the same frame, since the loop ended with the first one.
    ASSERT_EQ(products.size(), 2u);
    EXPECT_LT(Vec2::Distance(products[0].at, at2), 0.05f) << "the first goes to the second head";
    EXPECT_LT(Vec2::Distance(products[1].at, at1), 0.05f);
    // The heads must be well apart, or a distance under 0.05 wouldn't tell which head a sun came
    // from.
    EXPECT_GT(Vec2::Distance(at1, at2), 0.3f);
}

TEST_F(SunProducerTest, TheSuperSunFlowerCyclesRedPlainBluePlainAndArmsItsSuperSuns) {
    auto* flower = Plant<game::SuperSunFlower>("SuperSunFlower", 1);
    flower->attribute.damageAddition = game::Damage::Of(game::Element::Fire, 10);
    // Five products fit into 5.2 s: a full cycle of four and the red sun that begins the next.
    Run(5.2);  // at 0.5, 1.5, … 4.5
    std::vector<std::string> names;
    // Cuts the name at its first bracket. A name without one is kept whole, because find then
    // gives npos.
    for (const Product& p : products) names.push_back(p.name.substr(0, p.name.find('(')));
    EXPECT_EQ(names, (std::vector<std::string>{"RedSun", "Sun", "BlueSun", "Sun", "RedSun"}));
    auto* red = products[0].object->GetComponent<game::SuperSun>();
    ASSERT_NE(red, nullptr);
    EXPECT_FLOAT_EQ(red->damage[game::Element::Fire], 90 + 10) << "its template's damage through the flower";
}

TEST_F(SunProducerTest, ASunShroomGivesSmallSunsForAMinuteThenGrowsAndGivesFullOnes) {
    auto* shroom = Plant<game::SunShroom>("SunShroom", 3);  // products at 1.5, 4.5, … 58.5, 61.5, …
    // Stops a second short of the minute, after twenty products, to show that the shroom is still
    // small.
    Run(59);
    EXPECT_EQ(shroom->movieClip()->CurrentSequence(), "Idle");
    ASSERT_FALSE(products.empty());
    for (const Product& p : products) EXPECT_EQ(p.name.substr(0, p.name.find('(')), "SmallSun") << p.time;
    products.clear();
    // Takes the shroom to 60.05 s, just past the minute, so that growth has begun but is far from
    // over.
    Run(1.05);
    EXPECT_EQ(shroom->movieClip()->CurrentSequence(), "Grow");
    // The shadow widens with frames 28 to 72 of "Grow".
    Object* shadow = shroom->shadow();
    ASSERT_NE(shadow, nullptr);
    int checked = 0;
    while (shroom->movieClip()->CurrentSequence() == "Grow") {
        // The shroom reads the frame the clip shows as its step runs, before the clip moves on.
        int frame = shroom->movieClip()->CurrentFrame() - shroom->movieClip()->FirstFrame("Grow");
        Run(1.0 / 60);
        if (frame < 28 || frame > 72) continue;
        // The width runs from 0.6 at frame 28 to 44 / 45 + 0.6 = 1.58 at frame 72.
        EXPECT_NEAR(shadow->GetTransform().LocalScale().x, (frame - 28) / 45.0f + 0.6f, 1e-4f) << frame;
        ++checked;
    }
    // Fails if the loop went by without really checking the widening.
    EXPECT_GT(checked, 40);
    EXPECT_EQ(shroom->movieClip()->CurrentSequence(), "Idle-Big");
    EXPECT_EQ(shroom->spawnPoint, shroom->spawnPointAfterGrow);
    products.clear();
    // One interval of 3 s and a little more, so one product is due.
    Run(3.1);
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(products[0].name.substr(0, products[0].name.find('(')), "Sun");
}

TEST_F(SunProducerTest, TheZombieShroomsGlowMakesAZombieForThePlantsOnItsGroundLine) {
    auto* shroom = Plant<game::ZombieShroom>("ZombieShroom", 4);  // the first glow at 2 s
    shroom->attribute.damageAddition = game::Damage::Of(game::Element::Physical, 7);
    Run(2 + 0.6 + 1.6);  // the glow lands, grows and summons after its 1.5 s
    std::vector<game::Zombie*> zombies;
    // Only root objects are searched, so the summoned zombie must stand on its own and not as a
    // child of the glow or the shroom.
    for (Object* o : scene->RootObjects())
        if (auto* z = o->GetComponent<game::Zombie>()) zombies.push_back(z);
    ASSERT_EQ(zombies.size(), 1u);
    game::Zombie& zombie = *zombies[0];
    EXPECT_EQ(zombie.camp, game::Camp::PLANT);
    // Sharing the shroom's ground line puts the zombie in the shroom's row.
    EXPECT_FLOAT_EQ(zombie.GetTransform().Position().y, shroom->GetTransform().Position().y);
    EXPECT_FLOAT_EQ(zombie.attribute.damageAddition[game::Element::Physical], 7)
        << "the mushroom's attributes";
    EXPECT_TRUE(products.empty()) << "no sun";
}

TEST_F(SunProducerTest, TheSunTalentShortensTheIntervalOfPlantsTaggedSunOnce) {
    auto player = std::make_shared<game::Player>();
    player->talantTree.sunProduceSpeedBonus = 0.25f;
    // The profile has to be current before the flower runs its first frame, because that is when
    // the bonus is applied.
    game::PlayerManager::SetCurrentPlayer(player);
    SunProducer* flower = Plant("Sunflower");
    auto* shroom = Plant<game::ZombieShroom>("ZombieShroom");  // not tagged Sun
    Run(1.0 / 60);
    // A bonus of 0.25 divides the interval: 20 / 1.25 = 16 s. Applied twice it would be 12.8,
    // which the check after the second call rules out.
    EXPECT_FLOAT_EQ(flower->spawnInterval, 20 / 1.25f);
    flower->ApplySunProduceSpeedBonus();  // as the talent step may ask again
    EXPECT_FLOAT_EQ(flower->spawnInterval, 20 / 1.25f);
    EXPECT_FLOAT_EQ(shroom->spawnInterval, 30);
}

TEST_F(SunProducerTest, NothingIsProducedOnceTheLevelIsWon) {
    SunProducer* flower = Plant("Sunflower");
    Run(9.5);
    EXPECT_GT(flower->headBrightness(), 0) << "it glows in the last second";
    // Set at 9.5 s, half a second before the first sun is due, so the win has to stop a product
    // that is nearly ready.
    wonFlag->won = true;
    // Without the win, suns would have come at 10 and 30 s, both inside this run.
    Run(30);
    EXPECT_TRUE(products.empty());
    // Progress falls back to nothing and doesn't merely pause at its last value.
    EXPECT_FLOAT_EQ(flower->spawnValue(), 0);
    EXPECT_FLOAT_EQ(flower->headBrightness(), 0);
}

}  // namespace
}  // namespace vorn::test
