// A plant of the plant camp takes the current profile's talents when it comes into play.
#include <gtest/gtest.h>

#include <optional>

#include "PlantingFixture.h"
#include "game/rules/profiles/PlayerManager.h"
#include "support/DataFolderScope.h"

namespace vorn::test {
namespace {

// A profile needs a data folder of its own.
class PlantTalentTest : public PlantingTest {
protected:
    void SetUp() override {
        m_Folder.emplace();
        PlantingTest::SetUp();
        auto player = std::make_shared<game::Player>();
        player->name = "tester";
        player->talantTree.PointNode("nut_health_addition.1");
        game::PlayerManager::SetCurrentPlayer(player);
    }
    void TearDown() override {
        PlantingTest::TearDown();
        m_Folder.reset();
    }
    std::optional<testing::DataFolderScope> m_Folder;
};

TEST_F(PlantTalentTest, OnlyPlantsOfThePlantCampTakeTheBonusAndStartAtTheNewMaximum) {
    auto nut = [](game::Plant& p) { p.tags = {game::PlantTag::Nut}; };
    game::Plant* ours = Put({1, kSoil}, "石壳栗", nut);
    game::Plant* theirs = Put({2, kSoil}, "石壳栗", [&](game::Plant& p) {
        nut(p);
        p.camp = game::Camp::ZOMBIE;
    });
    EXPECT_FLOAT_EQ(ours->maxHp, 100 + 250);
    EXPECT_FLOAT_EQ(ours->hp(), 350);
    EXPECT_FLOAT_EQ(theirs->maxHp, 100);
}

}  // namespace
}  // namespace vorn::test
