// Shovelling with the sun-recovery talent gives sun back, one sun per 25 of the plant's price.
#include <gtest/gtest.h>

#include <optional>

#include "PlantingSceneFixture.h"
#include "game/rules/profiles/PlayerManager.h"
#include "support/DataFolderScope.h"

namespace vorn::test {
namespace {

using game::ShovelOffController;

// A step of 0.2 in the rate moves one place along the list, so 0.6 gives index 2, and any rate
// above 0 but under the first step still gets index 0. Above 1.0 the result stays on the last
// place, as it does for 0.6 on a list of two. An empty list has no valid place and gives -1.
TEST(ShovelRefundIndexTest, TheRateChoosesAmongTheFiveSunsAndNeverReadsOutside) {
    struct Case {
        float rate;
        int index;
    };
    for (Case c : {Case{0.2f, 0}, Case{0.4f, 1}, Case{0.6f, 2}, Case{0.8f, 3}, Case{1.0f, 4}, Case{0.1f, 0},
                   Case{0.0001f, 0}, Case{1.2f, 4}, Case{7.5f, 4}})
        EXPECT_EQ(ShovelOffController::RefundSunIndex(c.rate, 5), c.index) << c.rate;
    EXPECT_EQ(ShovelOffController::RefundSunIndex(0.6f, 2), 1) << "a shorter list";
    EXPECT_EQ(ShovelOffController::RefundSunIndex(0.6f, 0), -1);
}

// The folder scope opens before the base fixture's SetUp and closes after its TearDown, so it
// outlives the scene that works inside it.
class ShovelRefundTest : public PlantingSceneTest {
protected:
    void SetUp() override {
        m_Folder.emplace();
        setUpShovel = [](ShovelOffController& s) {
            // Filled in rising order, so index i holds RefundSun(i+1): rate 0.6 picks index 2, the
            // third path.
            for (int i = 1; i <= 5; ++i) {
                s.shovelSuns.emplace_back();
                s.shovelSuns.back().SetPath("templates/refund/RefundSun" + std::to_string(i) + ".json");
            }
        };
        PlantingSceneTest::SetUp();
    }
    void TearDown() override {
        PlantingSceneTest::TearDown();
        m_Folder.reset();
    }
    // Writes the rate straight into a new in-memory player without going through talent nodes,
    // which lets a case use rates such as 0.1 or 1.4.
    void Rate(float rate) {
        auto player = std::make_shared<game::Player>();
        player->name = "tester";
        player->talantTree.sunRecoveryRate = rate;
        game::PlayerManager::SetCurrentPlayer(player);
    }
    // Digs up a plant of that price in a fresh cell and waits for every returned sun to land.
    void Dig(int price) {
        // The eight cases of the table take columns 0 to 7 of row 2, so none is planted where an
        // earlier one stood.
        game::Plant* plant = Place("WallNut", {m_Column++, 2});
        plant->price = price;
        shovelling->ShovelPlant(*plant);
        // The largest case returns six suns, the last 0.5 s after the first; the rest of the wait
        // lets them land.
        Seconds(2);
    }
    // Adding a half before the cast rounds to the nearest frame, since the cast alone would cut
    // 5.99 down to 5.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    std::optional<testing::DataFolderScope> m_Folder;
    int m_Column = 0;
};

TEST_F(ShovelRefundTest, TheRateAndPriceDecideHowManySunsOfWhichKindComeBack) {
    struct Case {
        float rate;
        int price;
        int suns, each;  // returned suns and the price of each
    };
    // The count is the price divided by 25 with the remainder dropped: 150 gives six and 20 gives
    // none. The rate only picks the worth of each, except that rate 0 stops the refund altogether,
    // even at price 100.
    const Case cases[] = {
        {0.6f, 100, 4, 3}, {0.6f, 20, 0, 0}, {0.2f, 150, 6, 1}, {1.0f, 50, 2, 5},
        {1.4f, 25, 1, 5},  {0.1f, 75, 3, 1}, {0, 100, 0, 0},    {0.6f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rate " << c.rate << ", price " << c.price);
        Rate(c.rate);
        game::Sun::SetValue(0);
        // Events and sounds pile up over the loop, so each case compares with the counts taken
        // here.
        int collected = Events("sun.collected"), clicks = Sounds("sun_pickup");
        Dig(c.price);
        EXPECT_EQ(Events("sun.collected") - collected, c.suns);
        EXPECT_EQ(game::Sun::Value(), c.suns * c.each);
        EXPECT_EQ(Sounds("sun_pickup") - clicks, c.suns > 0 ? 1 : 0) << "one click for the whole refund";
        EXPECT_EQ(shovelling->GetComponent<ShovelOffController::SunReturner>(), nullptr)
            << "the returner is gone";
    }
}

TEST_F(ShovelRefundTest, SunsComeOneEveryTenthOfASecondFirstAtOnceAndOnlyWithASunCounter) {
    Rate(0.6f);
    game::Plant* plant = Place("WallNut", {4, 3});
    plant->price = 100;
    // Calling ReturnSun directly hands back the returner, whose progress can then be followed
    // frame by frame. A tenth of a second is six frames: the first sun comes on frame 1 and the
    // second on frame 7.
    auto* returner = shovelling->ReturnSun(*plant);
    ASSERT_NE(returner, nullptr);
    EXPECT_EQ(returner->count, 4);
    Frames(1);
    EXPECT_EQ(returner->returned, 1);
    Frames(5);
    EXPECT_EQ(returner->returned, 1);
    Frames(1);
    EXPECT_EQ(returner->returned, 2);

    // A level without a sun counter refunds nothing.
    sunBank->Owner().SetActive(false);
    int refunds = Events("shovel.refund");
    game::Plant* other = Place("WallNut", {5, 3});
    other->price = 100;
    shovelling->ShovelPlant(*other);
    EXPECT_EQ(Events("shovel.refund"), refunds);
}

}  // namespace
}  // namespace vorn::test
