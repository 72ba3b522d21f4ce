// The questions before a battle, from what the bank holds and where the battle is.
#include <gtest/gtest.h>

#include "game/actors/plants/Plant.h"
#include "game/actors/plants/SpiritualMarigold.h"
#include "game/actors/plants/SunProducer.h"
#include "game/actors/plants/ZombieShroom.h"
#include "game/battle/seeds/EnsureTexts.h"
#include "game/rules/text/GameText.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

using game::EnsurePlant;
using game::EnsureTexts;
using game::GameText;
namespace texts = game::texts;

// Checks the questions in two halves. EnsureTexts is given hand-made EnsurePlant values, so each
// rule can be tried without plant objects, and EnsurePlant::Of is then checked on objects that
// carry real plant components. The helpers below set only the facts a case needs and leave the
// others at their defaults.
class EnsureTextsTest : public CoreTest {
protected:
    BootstrapOptions Start() const override {
        BootstrapOptions options;
        options.contentRoots = {std::string(VORN_SOURCE_DIR) + "/content"};
        return options;
    }
};

EnsurePlant Sunny() {
    return {.name = "晴花", .sunProducer = true};
}
// An empty base marks a plant that is no upgrade, so it raises no question about a missing base.
EnsurePlant Named(std::string name, std::string base = {}) {
    return {.name = std::move(name), .basePlant = std::move(base)};
}
EnsurePlant Water(std::string name) {
    return {.name = std::move(name), .water = true};
}
EnsurePlant Pot() {
    return {.name = "陶盆", .flowerPot = true};
}

TEST_F(EnsureTextsTest, QuestionsComeInTheirOrderAndOnlyWhenTheirRuleHolds) {
    const std::string noSun = GameText::Get(texts::kSeedsNoSunProducer);
    const std::string noWater = GameText::Get(texts::kSeedsNoWaterPlant);
    const std::string noPot = GameText::Get(texts::kSeedsNoFlowerPot);
    // One text is pinned to its literal wording. Comparing Get with Get alone would also pass if a
    // lookup failed in the same way on both sides.
    ASSERT_EQ(noSun, "你没有选能生产阳光的植物，确定要继续吗？");
    struct Case {
        const char* what;
        std::vector<EnsurePlant> bank;
        bool pool, roof;
        std::vector<std::string> expected;
    };
    // Each case gives the whole expected list, so an extra question or a changed order fails too.
    // The last one breaks four rules at once: no sun producer, 丙 without 乙, 浮叶 without a pool, and
    // a roof without a pot, asked in that order. A pool with no water plant asks once, while a dry
    // lawn asks once for each water plant.
    const Case cases[] = {
        {"a sun producer asks nothing", {Sunny(), Named("甲")}, false, false, {}},
        {"no sun producer", {Named("甲")}, false, false, {noSun}},
        {"an empty bank asks for sun", {}, false, false, {noSun}},
        {"upgrade with its base", {Sunny(), Named("乙", "甲"), Named("甲")}, false, false, {}},
        {"two upgrades without bases, in bank order",
         {Sunny(), Named("丙", "乙"), Named("丁", "甲")},
         false,
         false,
         {"你确定要在没有乙的情况下使用丙？", "你确定要在没有甲的情况下使用丁？"}},
        {"pool with a water plant", {Sunny(), Water("浮叶")}, true, false, {}},
        {"pool without water plants", {Sunny()}, true, false, {noWater}},
        {"dry lawn with two water plants",
         {Sunny(), Water("浮叶"), Water("水草")},
         false,
         false,
         {"你确定要在没有泳池的情况下使用浮叶？", "你确定要在没有泳池的情况下使用水草？"}},
        {"roof with a pot", {Sunny(), Pot()}, false, true, {}},
        {"roof question last",
         {Named("丙", "乙"), Water("浮叶")},
         false,
         true,
         {noSun, "你确定要在没有乙的情况下使用丙？", "你确定要在没有泳池的情况下使用浮叶？", noPot}},
    };
    for (const Case& c : cases) EXPECT_EQ(EnsureTexts(c.bank, c.pool, c.roof), c.expected) << c.what;
}

TEST_F(EnsureTextsTest, APlantTemplateIsReadForItsGroundAndBase) {
    Object* plant = Object::Create("Template");
    auto* p = plant->AddComponent<game::Plant>();
    p->name = "浮叶";
    p->basePlant = "睡叶";
    p->plantingGround = game::GridType::Water;
    // The object has a Plant but no sun producer, so water must come from the planting ground
    // alone and sunProducer must stay false.
    EnsurePlant read = EnsurePlant::Of(plant);
    EXPECT_EQ(read.name, "浮叶");
    EXPECT_EQ(read.basePlant, "睡叶");
    EXPECT_TRUE(read.water);
    EXPECT_FALSE(read.sunProducer);
    EXPECT_EQ(EnsurePlant::Of(nullptr).name, "") << "a missing template counts as no plant";
}

TEST_F(EnsureTextsTest, OnlyProducersOfSunCountAsSunProducers) {
    // Takes a pointer to any component type and reads its owner the way a plant template is read.
    auto producer = [](auto* component) { return EnsurePlant::Of(&component->Owner()).sunProducer; };
    EXPECT_TRUE(producer(Object::Create("Flower")->AddComponent<game::SunProducer>()));
    // The three refusals matter as much as the one yes: a rule that accepted any plant, or
    // anything that makes something, would pass without them.
    EXPECT_FALSE(producer(Object::Create("Packets")->AddComponent<game::SpiritualMarigold>()));
    EXPECT_FALSE(producer(Object::Create("Zombies")->AddComponent<game::ZombieShroom>()));
    EXPECT_FALSE(producer(Object::Create("Nut")->AddComponent<game::Plant>()));
}

}  // namespace
}  // namespace vorn::test
