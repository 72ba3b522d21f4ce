// The shipped coin producer: coins from its list without repeats, lying where they land, and
// nothing once the schedule has run out.
#include <gtest/gtest.h>

#include <map>

#include "engine/anim/ClipModule.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/pickups/Money.h"
#include "game/actors/plants/Marigold.h"
#include "game/actors/plants/PlantWatcher.h"
#include "game/rules/SceneSingleton.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

// The battle as the marigold asks for it.
class FakeSchedule : public Component, public game::PlantWatcher {
public:
    bool over = false;
    void OnCreated() override { game::SceneSingleton<game::PlantWatcher>::Register(*this); }
    bool BattleRunning() const override { return true; }
    bool ScheduleOver() const override { return over; }
};

class MarigoldTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        ClipModule::Of(*runtime);
        MakeEffects();
        schedule = Object::Create("Battle")->AddComponent<FakeSchedule>();
        Object* source = AssetCache::Of(*runtime).Template("templates/plants/Marigold.json");
        ASSERT_NE(source, nullptr);
        InstantiateOptions at;
        at.position = Vec3{Base(2, 2).x, Base(2, 2).y, 0};
        marigold = runtime->Instantiate(*source, at)->GetComponent<game::Marigold>();
        ASSERT_NE(marigold, nullptr);
        marigold->spawnInterval = 2;  // before its first frame: products at 1, 3, 5, …
    }

    // The coins lying or flying now, by template name.
    std::map<std::string, int> Coins() const {
        std::map<std::string, int> names;
        runtime->Instances().ForEach(InstanceRegistry::KindId<game::Money>(), [&](Component& c) {
            if (c.Owner().IsDestroyPending()) return;
            const std::string& name = c.Owner().Name();
            ++names[name.substr(0, name.find('('))];
        });
        return names;
    }

    FakeSchedule* schedule = nullptr;
    game::Marigold* marigold = nullptr;
};

TEST_F(MarigoldTest, ItDropsItsWholeListOfCoinsEachCycleAndTheyLieWhereTheyLand) {
    runtime->StepFrames(7 * 60 + 6);  // four products, one cycle of its list
    EXPECT_EQ(Coins(), (std::map<std::string, int>{{"GoldCoin", 1}, {"SilverCoin", 3}}));
    bool lying = false;
    runtime->Instances().ForEach(InstanceRegistry::KindId<game::Money>(), [&](Component& c) {
        auto* drop = c.Owner().GetComponent<game::DropController>();
        ASSERT_NE(drop, nullptr) << "a produced coin expires like a produced sun";
        EXPECT_FLOAT_EQ(drop->dropY, marigold->GetTransform().Position().y);
        lying = lying || drop->landed();
    });
    EXPECT_TRUE(lying);
}

TEST_F(MarigoldTest, OnceTheScheduleIsOverItStopsForGoodAndStopsGlowing) {
    runtime->StepFrames(66);
    ASSERT_EQ(Coins().size(), 1u);
    schedule->over = true;
    runtime->StepFrames(1);
    schedule->over = false;        // the level's clock does not run back, but the plant must not ask again
    runtime->StepFrames(15 * 60);  // the first coin has expired meanwhile
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(marigold->headBrightness(), 0);
    EXPECT_EQ(marigold->spawnValue(), 0);
}

}  // namespace
}  // namespace vorn::test
