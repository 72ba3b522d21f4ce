/*
 * Plays through the shipped talent screen as a player would: open a node's dialog, invest, then
 * save, restore, reset or leave. Changes go first to the screen's working tree and reach the
 * profile's tree on saving, while a confirmed reset empties the profile at once. The tests compare
 * the two trees at each stage, and some restart the game to see what was written to disk.
 */
#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/ScreenSceneFixture.h"
#include "game/screens/dialogs/EnsureDialog.h"
#include "game/screens/talent/TalantScreen.h"
#include "game/screens/talent/TalentDialog.h"
#include "game/screens/talent/TalentLink.h"
#include "game/screens/talent/TalentNode.h"
#include "game/screens/talent/TalentPanel.h"

namespace vorn::game {
namespace {

// The shipped tree: "damage_bonus.1" is the root of the first branch, linked to
// "damage_bonus_L.1", which leads on to "physical_damage_bonus.1".
constexpr const char* kRoot = "damage_bonus.1";
constexpr const char* kSecond = "damage_bonus_L.1";
constexpr const char* kThird = "physical_damage_bonus.1";

class TalentScreenTest : public test::ScreenSceneTest {
protected:
    // A profile of level 0 whose finished acts give `points` talent points.
    void OpenWithPoints(int points) {
        // Inverts the rule of one point per ten finished adventure levels: 2 points need level 19,
        // as (19 + 1) / 10 is 2. With no experience the profile's level adds nothing.
        MakeProfile("小明", points * 10 - 1);
        Load("Talent");
    }
    static TalantScreen& Screen() { return *TalantScreen::Current(); }
    static TalentNode& Node(const char* key) {
        TalentNode* node = Screen().NodeOf(key);
        EXPECT_NE(node, nullptr) << key;
        return *node;
    }
    // Opens the node's dialog and answers whether its invest button could be pressed.
    static bool CanInvest(const char* key) {
        // The button has two separate states: hidden for a node already pointed, shown but not
        // interactable when the node is out of reach or no point is free. Only both together count
        // as a yes. The dialog is hidden again so that the next check starts from a closed one.
        Node(key).OnClick();
        TalentDialog* dialog = TalentDialog::Current();
        bool can = TalentDialog::IsEnabled() && dialog->buttonInvest->Owner().ActiveSelf() &&
                   dialog->buttonInvest->Interactable();
        TalentDialog::Hide();
        return can;
    }
    // Goes through the dialog's handler rather than the tree, so the reach and point rules apply
    // as they do for a click.
    static void Invest(const char* key) {
        Node(key).OnClick();
        TalentDialog::Current()->OnClick_Point();
    }
    static const TalentTree& Saved() { return PlayerManager::CurrentPlayer()->talantTree; }
    // Searches the links held by every node, so it does not matter which end keeps the link.
    // Returns null when the two are not linked.
    static TalentLink* LinkOf(const char* a, const char* b) {
        for (TalentNode* node : Screen().Nodes())
            for (const Ref<TalentLink>& link : node->links)
                if (link->IsLinkOf(&Node(a), &Node(b))) return link.Get();
        return nullptr;
    }
};

TEST_F(TalentScreenTest, EveryKeyOfTheTreeIsPlacedOnceAndEveryNonRootHasALink) {
    OpenWithPoints(1);
    int specials = 0;
    for (TalentNode* node : Screen().Nodes()) {
        SCOPED_TRACE(node->key);
        ASSERT_GE(node->key.size(), 3u);
        // Cuts the two-character suffix, so "damage_bonus.1" gives "damage_bonus". The size check
        // above keeps the subtraction from wrapping below zero.
        std::string talent = node->key.substr(0, node->key.size() - 2);
        if (node->key.ends_with(".S")) {
            ++specials;
            EXPECT_TRUE(node->isRevisionNode());
        } else {
            EXPECT_TRUE(TalentTree::HaveKey(talent));
        }
        EXPECT_FALSE(node->name.empty());
        EXPECT_FALSE(node->description.empty());
        EXPECT_TRUE(node->isRootNode || !node->links.empty());
    }
    // The tree's map does not list the special nodes, so they are added to its size. A key without
    // a node, or one node too many, breaks the sum.
    EXPECT_EQ(Screen().Nodes().size(), TalentTree::TalantMap().size() + specials);
    EXPECT_EQ(specials, 6);
}

TEST_F(TalentScreenTest, InvestingFollowsTheLinksAndSavedPointsComeBackWhenTheScreenReopens) {
    OpenWithPoints(2);
    EXPECT_FALSE(CanInvest(kSecond)) << "not a root and no linked node pointed";
    EXPECT_TRUE(CanInvest(kRoot));
    EXPECT_FALSE(LinkOf(kRoot, kSecond)->connected());

    Invest(kRoot);
    EXPECT_TRUE(Node(kRoot).pointed());
    EXPECT_TRUE(LinkOf(kRoot, kSecond)->connected());
    EXPECT_TRUE(Screen().anyPointNotSave());
    EXPECT_EQ(Screen().panel->availablePoint(), 1);
    EXPECT_FALSE(Saved().NodePointed(kRoot)) << "only the working copy has it";
    Node(kRoot).OnClick();
    EXPECT_FALSE(TalentDialog::Current()->buttonInvest->Owner().ActiveSelf())
        << "a pointed node has no invest button";
    TalentDialog::Hide();

    Invest(kSecond);
    // Both points are spent by now, so the third node is refused for want of a point although its
    // neighbour is pointed.
    EXPECT_FALSE(CanInvest(kThird)) << "reached, but no point is free";
    Node(kThird).OnClick();
    EXPECT_TRUE(TalentDialog::Current()->buttonInvest->Owner().ActiveSelf())
        << "shown, only not interactable";
    // Calls the handler directly, past the button's disabled state, so the handler has to check
    // the points itself.
    TalentDialog::Current()->OnClick_Point();
    EXPECT_FALSE(Node(kThird).pointed()) << "a click that slips through spends nothing";
    TalentDialog::Hide();

    Screen().OnClick_Save();
    EXPECT_FALSE(Screen().anyPointNotSave());
    EXPECT_TRUE(Screen().buttonReset->Interactable());
    Screen().OnClick_Back();
    Run().StepFrames(2);
    Restart();
    Load("Main");  // the profiles are read where the game starts
    Load("Talent");
    ASSERT_NE(PlayerManager::CurrentPlayer(), nullptr);
    EXPECT_TRUE(Saved().NodePointed(kRoot) && Saved().NodePointed(kSecond));
    EXPECT_TRUE(Node(kRoot).pointed() && Node(kSecond).pointed());
    EXPECT_EQ(Screen().panel->pointedPoint(), 2);
    EXPECT_EQ(Screen().panel->availablePoint(), 0);
}

TEST_F(TalentScreenTest, RestoreReturnsTheTreePanelAndLinksToTheSavedState) {
    OpenWithPoints(3);
    Invest(kRoot);
    Screen().OnClick_Save();
    Invest(kSecond);
    // One pointed end is enough to connect a link: the third node is not pointed here.
    EXPECT_TRUE(LinkOf(kSecond, kThird)->connected());
    Screen().OnClick_Restore();
    EXPECT_TRUE(Node(kRoot).pointed());
    EXPECT_FALSE(Node(kSecond).pointed());
    // Stays connected through the saved root alone, while the link beyond the second node loses
    // its only pointed end.
    EXPECT_TRUE(LinkOf(kRoot, kSecond)->connected());
    EXPECT_FALSE(LinkOf(kSecond, kThird)->connected());
    EXPECT_EQ(Screen().panel->pointedPoint(), 1);
    EXPECT_FALSE(Screen().anyPointNotSave());
}

TEST_F(TalentScreenTest, PointsSpentAfterAResetAndLeftWithNoDoNotReachTheProfile) {
    OpenWithPoints(3);
    Invest(kRoot);
    Screen().OnClick_Save();
    Screen().OnClick_Reset();
    ASSERT_TRUE(EnsureDialog::IsEnabled());
    // The reset waits for this answer, then clears the profile's tree without a separate save.
    EnsureDialog::Current()->OnClick_Positive();
    EXPECT_EQ(Saved().pointedNodeCount(), 0);
    EXPECT_FALSE(Screen().buttonReset->Interactable());
    EXPECT_FALSE(Node(kRoot).pointed());
    EXPECT_FALSE(LinkOf(kRoot, kSecond)->connected());

    Invest(kRoot);
    Screen().OnClick_Back();
    EnsureDialog* ask = EnsureDialog::Current();
    ASSERT_TRUE(EnsureDialog::IsEnabled());
    EXPECT_EQ(ask->textContent->GetText(), "您有分配的天赋点未保存，是否保存？");
    EXPECT_EQ(ask->textNegative->GetText(), "否");
    // Leaves the screen and drops the working tree. The checks that follow look at the profile in
    // memory first, then at the one read back from disk after a restart.
    ask->OnClick_Negative();
    Run().StepFrames(2);
    EXPECT_EQ(Saved().pointedNodeCount(), 0);
    Restart();
    Load("Main");
    EXPECT_EQ(Saved().pointedNodeCount(), 0) << "nothing was written either";
}

TEST_F(TalentScreenTest, ASpecialNodeIsSwitchedOffAndOnInTheWorkingCopyAndThePanelSaysSo) {
    OpenWithPoints(5);
    TalentTree& profile = PlayerManager::CurrentPlayer()->talantTree;
    for (const char* key : {"sun_produce_speed_bonus.1", "steady_pea.S"}) profile.PointNode(key);
    // The nodes were put into the profile after the first load, so the screen is loaded again to
    // copy them into its working tree.
    Load("Talent");
    TalentNode& special = Node("steady_pea.S");
    ASSERT_TRUE(special.pointed());
    EXPECT_TRUE(special.toggleEnable->Owner().ActiveSelf());
    Screen().panel->Refresh();
    EXPECT_NE(Screen().panel->textAttributes->GetText().find("豌豆射手发射更大的豌豆"), std::string::npos);
    special.toggleEnable->SetIsOn(false);
    // Switching is asked for by the talent's bare name, while pointing uses the full node key with
    // its ".S" suffix.
    EXPECT_FALSE(Screen().viewerTalantTree.SpecialNodeEnabled("steady_pea"));
    EXPECT_TRUE(profile.SpecialNodeEnabled("steady_pea")) << "not saved yet";
    // No Refresh is called in between: the toggle itself has to bring the panel up to date.
    EXPECT_EQ(Screen().panel->textAttributes->GetText().find("豌豆射手发射更大的豌豆"), std::string::npos);
    EXPECT_TRUE(Screen().anyPointNotSave());
    Screen().OnClick_Save();
    EXPECT_FALSE(profile.SpecialNodeEnabled("steady_pea"));
    EXPECT_TRUE(profile.NodePointed("steady_pea.S")) << "a switched-off node still costs its point";
}

}  // namespace
}  // namespace vorn::game
