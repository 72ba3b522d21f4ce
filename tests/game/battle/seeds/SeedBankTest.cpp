// The seed bank before a battle: eight slots, one packet flying at a time, the gap closing at
// once while the removed packet flies home.
#include "game/battle/BattleSceneFixture.h"

namespace vorn::test {
namespace {

using game::BattleState;
using game::SeedBank;
using game::SeedPacket;

// Moves packets between chooser and bank by clicks and checks slots, order and positions. Build
// gives each slot a known place, so the length and direction of a flight can be worked out, and
// waits for the choosing phase. Since the bank refuses clicks during a flight, Move waits until
// the packet has landed; tests that look at a flight itself call OnClick directly.
class SeedBankTest : public BattleSceneTest {
protected:
    // Chooser slots stand to the right of the bank's, so packets fly left into the bank.
    void Build(int packetCount) {
        BuildScene(packetCount);
        // Bank slot i stands at (i, 3) and chooser slot i at (10 + i, 0), so an x position alone
        // tells which slot a packet is in.
        for (size_t i = 0; i < bank->slotContainer->Children().size(); ++i)
            bank->slotContainer->Children()[i]->GetTransform().SetPosition(Vec3{static_cast<float>(i), 3, 0});
        for (size_t i = 0; i < packets.size(); ++i)
            packets[i]->Owner().ParentObject()->GetTransform().SetPosition(
                Vec3{10 + static_cast<float>(i), 0, 0});
        ASSERT_TRUE(RunUntil([&] { return controller->State() == BattleState::Choosing; }));
    }
    // Clicks the packet and waits for its flight to end.
    void Move(SeedPacket* packet) {
        packet->OnClick();
        ASSERT_TRUE(RunUntil([&] { return !bank->Flying(); }, 120));
    }
    std::string ParentName(const SeedPacket* packet) const { return packet->Owner().ParentObject()->Name(); }
};

TEST_F(SeedBankTest, APacketFliesIntoItsSlotAndNoOtherMovesMeanwhile) {
    Build(3);
    packets[0]->OnClick();
    EXPECT_TRUE(packets[0]->inSeedBank) << "in the bank from the click on";
    EXPECT_TRUE(bank->Flying());
    packets[1]->OnClick();
    EXPECT_FALSE(packets[1]->inSeedBank) << "refused while one flies";
    packets[0]->OnClick();
    EXPECT_TRUE(packets[0]->inSeedBank) << "not even the flying one comes back";
    runtime->StepFrames(6);
    float x = packets[0]->GetTransform().Position().x;
    // Six frames are 0.1 s, so 2.5 units along a path 10 across and 3 up, whose length is the root
    // of 109. About 2.39 of them go left, which puts x near 7.61.
    EXPECT_NEAR(x, 10 - 25.0f * 6 / 60 * 10 / std::sqrt(109.0f), 0.05f)
        << "25 units a second towards the slot";
    ASSERT_TRUE(RunUntil([&] { return !bank->Flying(); }, 60));
    EXPECT_EQ(ParentName(packets[0]), "Slot0");
    EXPECT_NEAR(packets[0]->GetTransform().Position().x, 0, 1e-4f);
    Move(packets[1]);
    EXPECT_EQ(bank->Item(1), packets[1]);
}

TEST_F(SeedBankTest, TheNinthPacketIsRefused) {
    Build(9);
    for (int i = 0; i < 8; ++i) Move(packets[static_cast<size_t>(i)]);
    ASSERT_EQ(bank->packetCount(), SeedBank::kCapacity);
    // The limit is tried both ways, by the bank's own call and by a click, and the packet must
    // stay in its chooser slot.
    EXPECT_FALSE(bank->AddPacket(*packets[8]));
    packets[8]->OnClick();
    EXPECT_FALSE(packets[8]->inSeedBank);
    EXPECT_EQ(ParentName(packets[8]), "ChooserSlot8");
}

TEST_F(SeedBankTest, RemovingTheThirdOfFiveClosesTheGapAtOnceWhileItFliesHome) {
    Build(5);
    for (SeedPacket* p : packets) Move(p);
    packets[2]->OnClick();
    EXPECT_FALSE(packets[2]->inSeedBank);
    // The bank's list is now packets 0, 1, 3 and 4. The count, the items and the parents have all
    // changed before a single frame has passed.
    EXPECT_EQ(bank->packetCount(), 4);
    EXPECT_EQ(bank->Item(2), packets[3]);
    EXPECT_EQ(bank->Item(3), packets[4]);
    EXPECT_EQ(ParentName(packets[3]), "Slot2") << "the fourth jumps at once";
    EXPECT_EQ(ParentName(packets[4]), "Slot3");
    EXPECT_NEAR(packets[4]->GetTransform().Position().x, 3, 1e-4f);
    EXPECT_NE(ParentName(packets[2]), "ChooserSlot2") << "still flying";
    ASSERT_TRUE(RunUntil([&] { return !bank->Flying(); }, 120));
    EXPECT_EQ(ParentName(packets[2]), "ChooserSlot2");
    // The third packet's home is chooser slot 2, at 10 + 2.
    EXPECT_NEAR(packets[2]->GetTransform().Position().x, 12, 1e-4f);
}

}  // namespace
}  // namespace vorn::test
