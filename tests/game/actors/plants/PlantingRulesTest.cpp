// Which cells accept which plant, and what the refusal says.
#include <gtest/gtest.h>

#include "PlantingFixture.h"
#include "game/actors/plants/Cattail.h"
#include "game/actors/plants/CoffeeBean.h"
#include "game/actors/plants/FlowerPot.h"
#include "game/actors/plants/Lilypad.h"
#include "game/actors/plants/PotatoMine.h"
#include "game/actors/plants/Pumpkin.h"
#include "game/screens/hud/Subtitle.h"

namespace vorn::test {
namespace {

using game::FlowerPot;
using game::GridType;
using game::Lilypad;
using game::Plant;
using game::Pumpkin;
using game::Vec2i;

// The table's functions reach Put, Candidate and Obstacle through a reference to this class. That
// compiles because PlantingTest declares them public; a test body may not use protected members
// through a reference to its base.
class PlantingRulesTest : public PlantingTest {};

// Each case prepares a cell, asks a candidate whether it may be planted there and compares both
// the answer and the exact text shown. All cases share one lawn and one recorder, so the loop has
// to tidy up after each.
TEST_F(PlantingRulesTest, EachRuleRefusesWithItsOwnTextInItsOrder) {
    using Setup = std::function<void(PlantingRulesTest&, Vec2i)>;
    using Ask = std::function<Plant*(PlantingRulesTest&)>;
    auto nothing = [](PlantingRulesTest&, Vec2i) {};
    // The name differs from the base plant that the first case asks for, so this plant fills the
    // slot without serving as a base.
    auto plantIn = [](PlantingRulesTest& t, Vec2i c) { t.Put(c, "甲"); };
    auto lilypadIn = [](PlantingRulesTest& t, Vec2i c) { t.Put<Lilypad>(c, "睡莲"); };
    auto potIn = [](PlantingRulesTest& t, Vec2i c) { t.Put<FlowerPot>(c, "陶土盆"); };
    auto landPlant = [](PlantingRulesTest& t) { return t.Candidate("射手"); };
    auto waterPlant = [](PlantingRulesTest& t) {
        return t.Candidate("水草", [](Plant& p) { p.plantingGround = GridType::Water; });
    };
    // Tells the pad from real ground: an ordinary land plant is accepted on a lily pad, this one
    // is refused there and accepted on soil.
    auto rootPlant = [](PlantingRulesTest& t) {
        return t.Candidate("土豆", [](Plant& p) { p.needToTakeRoot = true; });
    };
    auto lilypad = [](PlantingRulesTest& t) -> Plant* { return t.Candidate<Lilypad>("睡莲"); };
    auto pot = [](PlantingRulesTest& t) -> Plant* { return t.Candidate<FlowerPot>("陶土盆"); };
    auto pumpkin = [](PlantingRulesTest& t) -> Plant* { return t.Candidate<Pumpkin>("金瓜壳"); };
    // The base plant is matched by name, so this text has to equal the name that lilypadIn gives
    // its pad.
    auto cattail = [](PlantingRulesTest& t) -> Plant* {
        return t.Candidate<game::Cattail>("蒲尾叉", [](Plant& p) {
            p.plantingGround = GridType::Water;
            p.basePlant = "睡莲";
        });
    };
    auto mine = [](PlantingRulesTest& t) -> Plant* { return t.Candidate<game::PotatoMine>("伏地薯"); };
    // Candidate builds the plant in code, not from a template, so the slot type is set here. The
    // bean is then refused on an empty cell and accepted on a planted one.
    auto bean = [](PlantingRulesTest& t) -> Plant* {
        return t.Candidate<game::CoffeeBean>(
            "醒神豆", [](game::CoffeeBean& p) { p.type = game::PlantType::Consumable; });
    };
    struct Case {
        const char* what;
        int row;
        Setup setup;
        Ask ask;
        const char* refusal;  // nullptr: allowed; "": refused without a word
    };
    const Case cases[] = {
        {"an upgrade elsewhere", kSoil, plantIn,
         [](PlantingRulesTest& t) { return t.Candidate("升级草", [](Plant& p) { p.basePlant = "乙"; }); },
         "升级草只能种在乙上"},
        {"the slot is taken", kSoil, plantIn, landPlant, "不可重叠放置!"},
        {"the slot before the obstacle", kSoil,
         [](PlantingRulesTest& t, Vec2i c) {
             // Two reasons to refuse at once: the expected text is the one for the taken slot,
             // which fixes that the slot is checked before the obstacle.
             t.Put(c, "甲");
             t.Obstacle(c, "墓碑");
         },
         landPlant, "不可重叠放置!"},
        {"an untagged obstacle", kSoil, [](PlantingRulesTest& t, Vec2i c) { t.Obstacle(c, "Untagged"); },
         landPlant, "不能把植物种在这里!"},
        {"a tagged obstacle", kSoil, [](PlantingRulesTest& t, Vec2i c) { t.Obstacle(c, "墓碑"); }, landPlant,
         "不可把植物种在墓碑上!"},
        {"a water plant on soil", kSoil, nothing, waterPlant, "水草只能种在水上!"},
        {"a water plant on a pad", kWater, lilypadIn, waterPlant, "水草只能种在水上!"},
        {"a water plant on water", kWater, nothing, waterPlant, nullptr},
        {"a hard-ground plant on soil", kSoil, nothing,
         [](PlantingRulesTest& t) {
             return t.Candidate("石花", [](Plant& p) { p.plantingGround = GridType::HardGround; });
         },
         "石花只能种在硬地上!"},
        {"a hard-ground plant on hard ground", kHard, nothing,
         [](PlantingRulesTest& t) {
             return t.Candidate("石花", [](Plant& p) { p.plantingGround = GridType::HardGround; });
         },
         nullptr},
        {"a land plant on water", kWater, nothing, landPlant, "请先种荷叶!"},
        {"a land plant on a pad", kWater, lilypadIn, landPlant, nullptr},
        {"a land plant on hard ground", kHard, nothing, landPlant, "请先种花盆!"},
        {"a land plant in a pot", kHard, potIn, landPlant, nullptr},
        {"a land plant in a pot off its base", kHard,
         [](PlantingRulesTest& t, Vec2i c) {
             t.Put<FlowerPot>(c, "陶土盆");
             // The pot is found in its slot and then moved by 0.01. The refusal is the same as
             // with no pot at all, so the rule depends on where the pot stands and not just on the
             // slot being filled.
             t.PlantInCell(c, game::PlantType::Pallet)->GetTransform().Translate({0.01f, 0, 0});
         },
         landPlant, "请先种花盆!"},
        {"a rooted plant on a pad", kWater, lilypadIn, rootPlant, "土豆只能种在地面上!"},
        {"a rooted plant on soil", kSoil, nothing, rootPlant, nullptr},
        {"the cell right of a wide plant", kSoil,
         [](PlantingRulesTest& t, Vec2i c) {
             // Stands in column 3 while the question is about column 4. CoversCellToRight makes it
             // take that cell too.
             t.Put<WidePlant>({c.x - 1, c.y}, "加农");
         },
         landPlant, "不可重叠放置!"},
        {"a lily pad on soil", kSoil, nothing, lilypad, "睡莲只能种在水上!"},
        {"a lily pad on a taken pad", kWater, lilypadIn, lilypad, "不可重叠放置!"},
        {"a lily pad on water", kWater, nothing, lilypad, nullptr},
        {"a pot on soil", kSoil, nothing, pot, "花盆只能种在硬地上!"},
        {"a pot under a plant", kHard, [](PlantingRulesTest& t, Vec2i c) { t.Put(c, "石花"); }, pot,
         "不可重叠放置!"},
        {"a pot on a tagged obstacle", kHard, [](PlantingRulesTest& t, Vec2i c) { t.Obstacle(c, "弹坑"); },
         pot, "不可把植物种在弹坑上!"},
        {"a pot on an untagged obstacle", kHard,
         [](PlantingRulesTest& t, Vec2i c) { t.Obstacle(c, "Untagged"); }, pot, "不能把植物种在这里!"},
        {"a pot on hard ground", kHard, nothing, pot, nullptr},
        {"a pumpkin round a plant", kSoil, plantIn, pumpkin, nullptr},
        {"a pumpkin round a pumpkin", kSoil,
         [](PlantingRulesTest& t, Vec2i c) { t.Put<Pumpkin>(c, "金瓜壳"); }, pumpkin, "不可重叠放置!"},
        {"a pumpkin round a wide plant", kSoil,
         [](PlantingRulesTest& t, Vec2i c) { t.Put<WidePlant>(c, "加农"); }, pumpkin, ""},
        {"a pumpkin on water", kWater, nothing, pumpkin, "请先种荷叶!"},
        {"a cattail on a lily pad", kWater, lilypadIn, cattail, nullptr},
        {"a cattail round a plant on a pad", kWater,
         [](PlantingRulesTest& t, Vec2i c) {
             // The right base is there, but a plant already stands on it, so the overlap text wins
             // over the base-plant text. This text has no exclamation mark, unlike the other
             // overlap cases, and the whole string is compared.
             t.Put<Lilypad>(c, "睡莲");
             t.Put(c, "甲");
         },
         cattail, "不可重叠放置"},
        {"a cattail on bare water", kWater, nothing, cattail, "蒲尾叉只能种在睡莲上"},
        {"a pumpkin round a cattail", kWater,
         [](PlantingRulesTest& t, Vec2i c) { t.Put<game::Cattail>(c, "蒲尾叉"); }, pumpkin, nullptr},
        {"a cattail on the lawn", kSoil, plantIn, cattail, "蒲尾叉只能种在睡莲上"},
        {"a mine on water", kWater, nothing, mine, "伏地薯不能种在水里"},
        {"a mine on a pad", kWater, lilypadIn, mine, "伏地薯不能种在水里"},
        {"a mine on soil", kSoil, nothing, mine, nullptr},
        {"a wake bean on an empty cell", kSoil, nothing, bean, "请选择一个植物!"},
        {"a wake bean on a plant", kSoil, plantIn, bean, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Column 4 leaves room on the left for the wide plant.
        const Vec2i cell{4, c.row};
        c.setup(*this, cell);
        Plant* candidate = c.ask(*this);
        // The recorder keeps the messages of earlier cases, so the check is on growth, not on the
        // total.
        size_t before = recorder->shown.size();
        // An empty refusal is not a null pointer, so it still expects false here.
        EXPECT_EQ(candidate->CanPlant(Cell(cell)), c.refusal == nullptr);
        // Null has to be tested first, since the second half reads through the pointer. Both null
        // and empty mean that no message may appear.
        if (!c.refusal || !*c.refusal) {
            EXPECT_EQ(recorder->shown.size(), before);
        } else {
            // Stops the test before back() is called on a list that may be empty.
            ASSERT_EQ(recorder->shown.size(), before + 1);
            EXPECT_EQ(recorder->Last(), c.refusal);
            EXPECT_TRUE(recorder->shown.back().showOnce);
            EXPECT_FLOAT_EQ(recorder->shown.back().time, 3);
        }
        Destroy(&candidate->Owner());
        // Clear also runs a frame, in which the destroyed objects go, the candidate included. The
        // cell on the left is cleared for the wide plant's sake.
        Clear(cell);
        Clear({cell.x - 1, cell.y});
    }
}

// CanPlant does more than answer here: when it says yes to an upgrade it also removes the base
// plant, so it must not be called just to find out.
TEST_F(PlantingRulesTest, AnUpgradeDestroysItsBasePlantDuringTheCheck) {
    Plant* base = Put({2, kSoil}, "乙");
    Plant* upgrade = Candidate("升级草", [](Plant& p) { p.basePlant = "乙"; });
    EXPECT_TRUE(upgrade->CanPlant(Cell({2, kSoil})));
    EXPECT_EQ(Cell({2, kSoil})[game::PlantType::Normal], nullptr)
        << "the slot is free for the upgrade at once";
    // The slot empties at once but the object lives until the next frame, so a Ref can still be
    // made from the pointer here. It turns false once the object is gone.
    Ref<Plant> gone(base);
    Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(recorder->shown.empty());
}

// The same replacement as for an upgrade, but the base sits in the Pallet slot instead of the
// Normal one.
TEST_F(PlantingRulesTest, ACattailTakesTheLilyPadsPlace) {
    Ref<Plant> pad(Put<Lilypad>({2, kWater}, "睡莲"));
    Plant* cattail = Candidate<game::Cattail>("蒲尾叉", [](Plant& p) {
        p.plantingGround = GridType::Water;
        p.basePlant = "睡莲";
    });
    EXPECT_TRUE(cattail->CanPlant(Cell({2, kWater})));
    EXPECT_EQ(Cell({2, kWater})[game::PlantType::Pallet], nullptr) << "the pad's slot is free at once";
    Frames(1);
    EXPECT_FALSE(pad);
}

TEST_F(PlantingRulesTest, ARefusalShowsOncePerRunButRefusesEveryTime) {
    runtime->BeginBuild();
    Object* line = Object::Create("Subtitle");
    // Starts inactive, so that the line being active later can come from the refusal alone.
    line->SetActive(false);
    line->AddComponent<game::Subtitle>();
    runtime->EndBuild();
    Put({3, kSoil});
    Plant* candidate = Candidate("射手");
    EXPECT_FALSE(candidate->CanPlant(Cell({3, kSoil})));
    EXPECT_TRUE(line->ActiveSelf());
    // Switched off by hand, so that a repeated message would show by turning the line on again.
    line->SetActive(false);
    EXPECT_FALSE(candidate->CanPlant(Cell({3, kSoil})));
    EXPECT_FALSE(line->ActiveSelf()) << "the second refusal is silent";
    // The text itself is the key under which a shown message is remembered.
    EXPECT_TRUE(game::Subtitle::ShownMap().contains("不可重叠放置!"));
}

}  // namespace
}  // namespace vorn::test
