/*
 * Loads the shipped talent screen for made-up profiles and compares what its side panel shows with
 * expected numbers, colours and text. Points, level and bar come from the profile's experience,
 * adventure level and pointed nodes, while the summary is read from the screen's working tree.
 * Rich text is compared as parsed spans, so the checks concern what is displayed rather than how
 * the tags are written.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RichText.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/ScreenSceneFixture.h"
#include "game/screens/talent/TalantScreen.h"
#include "game/screens/talent/TalentPanel.h"

namespace vorn::game {
namespace {

class TalentPanelTest : public test::ScreenSceneTest {
protected:
    // Looked up anew on each call, because every Load builds another screen and a kept reference
    // would point into the old one.
    static TalentPanel& Panel() { return *TalantScreen::Current()->panel; }
    // What a player reads, piece by piece: the text of each span and whether it is coloured.
    static std::vector<std::pair<std::string, Color>> Spans(const Text& text) {
        // The text's own colour is passed as the default, so untagged spans come back in the
        // colour they are drawn in.
        std::vector<std::pair<std::string, Color>> spans;
        for (const TextSpan& span : ParseRichText(text.GetText(), text.color))
            spans.emplace_back(span.text, span.color);
        return spans;
    }
    // The object may carry several outlines; the last one in component order is the one whose
    // colour follows the free points.
    static Outline& Glow() {
        std::vector<Outline*> outlines = Panel().textAvailablePoint->Owner().GetComponents<Outline>();
        return *outlines.back();
    }
};

const Color kGold{1, 0.75f, 0, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Runs the colour through the same parser as the panel's text, so both sides are converted alike
// and can be compared exactly. The single "x" guarantees a span for front() to return.
Color Hex(const std::string& hex) {
    return ParseRichText("<color=" + hex + ">x</color>", Color::Black()).front().color;
}

// The points, the level and the experience bar of profiles from a fresh one to the top level,
// and one whose saved nodes outnumber its points.
TEST_F(TalentPanelTest, PointsLevelAndBarFollowTheProfile) {
    struct Case {
        float exp;
        int adventure;
        std::vector<const char*> saved;
        int total, pointed;
        const char* level;
        float bar;
    };
    // The total is the level plus one point for each ten adventure levels finished, counted as
    // (adventure + 1) / 10: adventure 9 gives 1, and 50 gives 5, which with level 50 makes 55. For
    // 1000 experience the bar stands at (1000 - 879) / (1330 - 879), about 0.27 of the way from
    // level 3 to 4. At the top level it stays full.
    const Case cases[] = {
        {0, 0, {}, 0, 0, "0", 0},
        {112.5f, 0, {}, 0, 0, "0", 0.5f},
        {1000, 3, {"health_bonus.1"}, 3, 1, "3", (1000 - 879) / float(1330 - 879)},
        {225, 9, {}, 2, 0, "1", 0},  // a finished act adds a point
        {957898, 50, {}, 55, 0, "50", 1},
        {0, 9, {"health_bonus.1", "health_bonus_L.1"}, 1, 2, "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        Restart();
        Player& player = MakeProfile("小明", c.adventure);
        player.exp = c.exp;
        // Nodes and experience are set before the scene loads, since the screen takes its working
        // tree from the profile at that time. PointNode does not check the points, which lets the
        // last case spend 2 of 1.
        for (const char* key : c.saved) player.talantTree.PointNode(key);
        Load("Talent");
        TalentPanel& panel = Panel();
        using Spans_ = std::vector<std::pair<std::string, Color>>;
        const Color base = panel.textTotalPoint->color;
        EXPECT_EQ(Spans(*panel.textTotalPoint),
                  (Spans_{{"总天赋点数：", base}, {std::to_string(c.total), Hex("#ffcc00")}}));
        EXPECT_EQ(Spans(*panel.textPointedPoint), (Spans_{{"已配置点数：", panel.textPointedPoint->color},
                                                          {std::to_string(c.pointed), Hex("#ffcc00")}}));
        // Goes to -1 in the last case. The colours depend on the number being non-zero, not
        // positive, so an overspent profile is gold as well.
        int free = c.total - c.pointed;
        EXPECT_EQ(panel.availablePoint(), free);
        EXPECT_EQ(panel.textAvailablePoint->GetText(), std::to_string(free));
        EXPECT_EQ(panel.textAvailablePoint->color, free != 0 ? kGold : kGrey);
        EXPECT_EQ(Glow().effectColor,
                  free != 0 ? Color(1, 235 / 255.f, 4 / 255.f, 1) : Color(0.625f, 0.625f, 0.625f, 1));
        EXPECT_EQ(panel.textLevel->GetText(), c.level);
        EXPECT_NEAR(panel.expBar->progress(), c.bar, 1e-6);
        EXPECT_NEAR(panel.expBar->imageFilled->GetFillAmount(), c.bar, 1e-6);
        // The empty part is filled from what the full part leaves, so the two amounts must add up
        // to 1.
        EXPECT_NEAR(panel.expBar->imageEmpty->GetFillAmount(), 1 - c.bar, 1e-6);
    }
}

// The summary is rich text: the value is bold and blue, the label after a no-break space plain,
// a special talent green after its mark; the panel shows it rendered, never its tags.
TEST_F(TalentPanelTest, TheSummaryShowsItsValuesInTheirColours) {
    Player& player = MakeProfile("小明", 49);
    player.exp = 1000;
    Load("Talent");
    TalentPanel& panel = Panel();
    ASSERT_TRUE(panel.textAttributes->richText);
    const Color base = panel.textAttributes->color;
    const Color blue = Hex("#0099ff");
    struct Case {
        std::vector<const char*> keys;
        std::vector<TextSpan> spans;
    };
    // Nodes of one talent are summed into a single line: 8% from the first health node becomes 28%
    // with the second. A reduction carries a minus sign. The special talent's line break is a span
    // of its own, because the green ends before it.
    const Case cases[] = {
        {{}, {{"未配置任何天赋点", base, false}}},
        {{"health_bonus.1"}, {{"+", base, false}, {"8%", blue, true}, {"\u00A0植物生命\n", base, false}}},
        {{"health_bonus.1", "health_bonus_L.1"},
         {{"+", base, false}, {"28%", blue, true}, {"\u00A0植物生命\n", base, false}}},
        {{"cooldown_reduction.1"},
         {{"-", base, false}, {"5%", blue, true}, {"\u00A0种植冷却时间\n", base, false}}},
        {{"extra_sun.1"}, {{"+", base, false}, {"25", blue, true}, {"\u00A0初始阳光\n", base, false}}},
        {{"solar_lawnmower.S"},
         {{"◆\u00A0", base, false},
          {"小推车消灭僵尸后留下阳光", Hex("#22ff22"), false},
          {"\n", base, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.empty() ? "none" : c.keys.back());
        TalantScreen& screen = *TalantScreen::Current();
        // Starts each case from an empty tree, or the nodes of earlier cases would add to the
        // values. The tree is changed behind the panel's back, so Refresh has to be called by
        // hand.
        screen.viewerTalantTree = TalentTree();
        for (const char* key : c.keys) screen.viewerTalantTree.PointNode(key);
        panel.Refresh();
        std::vector<TextSpan> spans = ParseRichText(panel.textAttributes->GetText(), base);
        // Stops here on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(spans.size(), c.spans.size()) << panel.textAttributes->GetText();
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].text) << i;
            EXPECT_EQ(spans[i].color, c.spans[i].color) << i;
            EXPECT_EQ(spans[i].bold, c.spans[i].bold) << i;
        }
        // Special nodes count as spent points just as the numbered ones do.
        EXPECT_EQ(panel.pointedPoint(), static_cast<int>(c.keys.size()));
    }
}

}  // namespace
}  // namespace vorn::game
