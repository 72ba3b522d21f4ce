// A press on the lawn with a packet selected: planted, refused, or the packet goes back.
#include <gtest/gtest.h>

#include "PlantingSceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/lawn/IceRinkMarker.h"

namespace vorn::test {
namespace {

class PlantControllerTest : public PlantingSceneTest {
protected:
    // Selecting a packet is what enables the planting system, so this precedes each press that
    // should act on it. The assertion is fatal only to this helper; the calling test carries on
    // after a failure.
    void Select() {
        selection->SetSelectedPacket(packet);
        ASSERT_TRUE(planting->Enabled());
    }
    int Planted() const { return Events("plant.planted"); }
};

TEST_F(PlantControllerTest, AnIceTrackRefusesTheCellAndKeepsThePacketSelected) {
    Build<game::IceRinkMarker>("IceTrack", grid->GetCenterPosition(Vec2i{4, 3}), {}, [](Object& o) {
        o.AddComponent<BoxCollider>()->SetSize({3.6f, 1.2f});
    });
    // The later value of 150 shows that 50 was paid once, for the plant beside the track, and that
    // the refused press cost nothing.
    game::Sun::SetValue(200);
    Select();
    PressCell({4, 3});
    EXPECT_EQ(selection->selectedPacket(), packet);
    EXPECT_TRUE(planting->Enabled());
    EXPECT_EQ(Planted(), 0);
    EXPECT_EQ(Sounds("packet_back"), 0);
    EXPECT_TRUE(game::Subtitle::ShownMap().contains("不可把植物种在冰道上!"));
    // Next to the track the same packet plants.
    PressCell({4, 2});
    EXPECT_EQ(Planted(), 1);
    EXPECT_EQ(selection->selectedPacket(), nullptr);
    EXPECT_FALSE(planting->Enabled());
    EXPECT_EQ(game::Sun::Value(), 150);
    EXPECT_EQ(Sounds("packet_back"), 0);
}

TEST_F(PlantControllerTest, EveryOtherPressSendsThePacketBackWithItsSound) {
    // Fills the cell that the third case presses, so that one is refused for overlapping.
    Place("WallNut", {2, 0});
    struct Case {
        const char* what;
        std::function<void()> press;
    };
    // The cases share one lawn and run in this order. Each press clears the selection, so the loop
    // selects the packet anew, and the second case puts the limit back to −1 before the third
    // begins.
    const Case cases[] = {
        {"outside the lawn",
         [this] {
             Press(Base(0, 0) + Vec2{-2, 0});
         }},
        {"right of the plantable limit",
         [this] {
             grid->plantableRight(5);
             PressCell({6, 3});
             grid->plantableRight(-1);
         }},
        {"a refused cell",
         [this] {
             PressCell({2, 0});
         }},
    };
    int backs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select();
        c.press();
        EXPECT_EQ(selection->selectedPacket(), nullptr);
        EXPECT_FALSE(planting->Enabled());
        // The recorded sounds add up over the whole test, so the expected number rises by one with
        // each case: 1, 2, 3.
        EXPECT_EQ(Sounds("packet_back"), ++backs);
    }
    EXPECT_EQ(Planted(), 0);
    EXPECT_TRUE(game::Subtitle::ShownMap().contains("不可重叠放置!"));
    // The limit itself still takes plants.
    grid->plantableRight(5);
    Select();
    PressCell({5, 3});
    EXPECT_EQ(Planted(), 1);
}

}  // namespace
}  // namespace vorn::test
