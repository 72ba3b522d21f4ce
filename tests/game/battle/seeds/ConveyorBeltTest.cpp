// The conveyor belt: fixed plants first, then drawn ones without repeats, ten at most, rising
// and stacking; its packets are free.
#include <map>

#include "game/actors/pickups/Sun.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/battle/seeds/ConveyorBelt.h"
#include "game/lawn/GridSystem.h"

namespace vorn::test {
namespace {

using game::ConveyorBelt;

// Runs a real belt inside a battle scene and reads back what it supplied. Build writes the supply
// settings into the level first and leaves the grid, the belt and its track to addToScene, so belt
// is null until BuildScene has run. Time then passes in Seconds or single frames, and Supplied
// lists the plant paths in belt order for comparison with the paths that Plant makes from short
// names.
class ConveyorBeltTest : public BattleSceneTest {
protected:
    void Build(std::vector<std::string> templates, std::vector<std::string> fixed, float interval) {
        level->showSeedBank = false;
        level->showConveyorBelt = true;
        level->conveyorBeltSupplyTime = interval;
        for (const std::string& name : templates)
            level->conveyorBeltPlants.emplace_back().SetPath(Plant(name));
        for (const std::string& name : fixed)
            level->conveyorBeltFixedPlants.emplace_back().SetPath(Plant(name));
        addToScene = [this] {
            Object::Create("Grid")->AddComponent<game::GridSystem>();
            Object* beltObject = Object::Create("Belt");
            belt = beltObject->AddComponent<ConveyorBelt>();
            Object* track = Object::Create("Track", &beltObject->GetTransform());
            auto* box = track->AddComponent<RectTransform>();
            box->SetSizeDelta({100, 1100});
            belt->packetContainer = box;
            belt->seedPacket.SetPath("templates/ui/TestPacket.json");
        };
        BuildScene(0);
    }
    static std::string Plant(const std::string& name) { return "templates/plants/" + name + ".json"; }
    std::vector<std::string> Supplied() const {
        std::vector<std::string> paths;
        for (int i = 0; i < belt->packetCount(); ++i) paths.push_back(belt->Item(i)->plant.Path());
        return paths;
    }

    ConveyorBelt* belt = nullptr;
};

TEST_F(ConveyorBeltTest, FixedPlantsComeFirstInOrderThenEachTemplateOncePerRound) {
    Build({"Cheap", "Slow"}, {"Upgrade", "Floater"}, 1);
    // 0.99 s stops just short of the first supply. The 5.6 s after it bring the clock to 6.59 s,
    // so the supplies at 1 to 6 s have come and the seventh has not.
    Seconds(0.99);
    EXPECT_EQ(belt->packetCount(), 0) << "the first after one interval";
    Seconds(5.6);
    std::vector<std::string> got = Supplied();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0], Plant("Upgrade"));
    EXPECT_EQ(got[1], Plant("Floater"));
    // Items 2 and 3 are one round, 4 and 5 the next. The order within a round is drawn, so the
    // pairs are compared as counts; a repeat would give a single entry of 2 and fail.
    for (size_t round : {2u, 4u}) {
        std::map<std::string, int> seen{{got[round], 1}};
        seen[got[round + 1]]++;
        EXPECT_EQ(seen, (std::map<std::string, int>{{Plant("Cheap"), 1}, {Plant("Slow"), 1}})) << round;
    }
    EXPECT_TRUE(belt->Item(0)->isFree());
}

TEST_F(ConveyorBeltTest, WithoutTemplatePlantsNothingComesNotEvenTheFixedOnes) {
    Build({}, {"Upgrade"}, 0.5f);
    Seconds(5);
    EXPECT_EQ(belt->packetCount(), 0);
}

TEST_F(ConveyorBeltTest, TenAtMostAndTheTimerRunsOnSoAUsedPacketIsReplacedAtOnce) {
    Build({"Cheap"}, {}, 0.25f);
    // 4 s holds sixteen intervals of 0.25 s, well over the ten packets allowed.
    Seconds(4);
    ASSERT_EQ(belt->packetCount(), ConveyorBelt::kMaxPackets);
    Seconds(2);
    EXPECT_EQ(belt->packetCount(), ConveyorBelt::kMaxPackets);
    // The two further seconds on a full belt alone account for 1.9, so the timer is neither
    // stopped nor reset while there is no room.
    EXPECT_GT(belt->supplyInterruptTime(), 1.9f);
    Destroy(&belt->Item(3)->Owner());
    runtime->StepFrames(1);
    EXPECT_EQ(belt->packetCount(), ConveyorBelt::kMaxPackets - 1);
    runtime->StepFrames(1);
    EXPECT_EQ(belt->packetCount(), ConveyorBelt::kMaxPackets) << "in the first frame after one is gone";
}

TEST_F(ConveyorBeltTest, PacketsRiseAndStackBelowTheTop) {
    Build({"Cheap"}, {}, 1);
    Seconds(1.01);
    ASSERT_EQ(belt->packetCount(), 1);
    const float bottom = -550, top = 550;  // the track's box around its pivot
    // The packet starts 50 below the track's lower edge, at -600, and has barely moved. The 3.5
    // allows for about two frames at 100 units a second.
    EXPECT_NEAR(belt->Item(0)->GetTransform().LocalPosition().y, bottom - 50, 3.5f);
    Seconds(1);
    EXPECT_NEAR(belt->Item(0)->GetTransform().LocalPosition().y, bottom + 50, 3.5f) << "100 a second";
    // From -600 to the resting place at 500 takes 11 s, and the next two packets start one and two
    // seconds later, so all three have stopped by now.
    Seconds(20);
    ASSERT_GE(belt->packetCount(), 3);
    EXPECT_FLOAT_EQ(belt->Item(0)->GetTransform().LocalPosition().y, top - 50);
    EXPECT_FLOAT_EQ(belt->Item(1)->GetTransform().LocalPosition().y, top - 150);
    EXPECT_FLOAT_EQ(belt->Item(2)->GetTransform().LocalPosition().y, top - 250);
}

TEST_F(ConveyorBeltTest, ABeltPacketPlantsForNothingAndIsUsedUp) {
    Build({"Slow"}, {}, 0.5f);
    Seconds(0.6);
    ASSERT_EQ(belt->packetCount(), 1);
    game::Sun::SetValue(30);
    // A Ref turns empty when its object is destroyed, so the last line can ask whether the packet
    // is gone; a raw pointer could not tell.
    Ref<game::SeedPacket> packet(belt->Item(0));
    ASSERT_NE(packet->Plant(game::Vec2i{2, 2}), nullptr);
    EXPECT_EQ(game::Sun::Value(), 30) << "its price of 100 is not paid";
    runtime->StepFrames(1);
    EXPECT_FALSE(packet);
}

}  // namespace
}  // namespace vorn::test
