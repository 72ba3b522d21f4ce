/*
 * Checks the path from marked-up text to placed runs: markup becomes coloured and bold spans, and
 * LayoutText breaks these into lines and gives each run a position and width. UTF-8 decoding and
 * the font's character coverage are tested on their own. Expected widths are measured with the
 * same font at size 20, so the layout tests depend on proportions and not on fixed pixel numbers.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace vorn::test {
namespace {

// The colour handed to the parser for text outside any colour tag; it differs from the tag
// colours, so a span that wrongly falls back to it is noticed.
const Color kBase{0.2f, 0.2f, 0.2f, 1};
// The same colour as #ffcc00 in the markup: cc is 204, and 204 / 255 = 0.8.
const Color kGold{1, 0.8f, 0, 1};

TEST(RichTextTest, ParsesColourAndBoldIntoSpans) {
    struct Case {
        const char* markup;
        std::vector<TextSpan> spans;
    };
    const Case cases[] = {
        {"总天赋点数：<color=#ffcc00>12</color>", {{"总天赋点数：", kBase, false}, {"12", kGold, false}}},
        {"<color=white>白</color>字", {{"白", Color::White(), false}, {"字", kBase, false}}},
        {"<b>粗<color=#ffcc00>金</color></b>", {{"粗", kBase, true}, {"金", kGold, true}}},
        {"<color=#ffcc0080>半</color>", {{"半", {1, 0.8f, 0, 128 / 255.0f}, false}}},
        // Not markup: kept as written.
        {"a<c <color=nope>x</b>", {{"a<c <color=nope>x", kBase, false}}},
        {"1 < 2", {{"1 < 2", kBase, false}}},
        // Unclosed tags run to the end; a stray closing tag does nothing.
        {"</color><b>未闭合", {{"未闭合", kBase, true}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<TextSpan> spans = ParseRichText(c.markup, kBase);
        // Stops here when the counts differ, since the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.markup;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].text) << c.markup;
            EXPECT_EQ(spans[i].bold, c.spans[i].bold) << c.markup;
            EXPECT_NEAR(spans[i].color.r, c.spans[i].color.r, 1e-3) << c.markup;
            EXPECT_NEAR(spans[i].color.g, c.spans[i].color.g, 1e-3) << c.markup;
            EXPECT_NEAR(spans[i].color.a, c.spans[i].color.a, 1e-3) << c.markup;
        }
    }
    EXPECT_EQ(StripRichText("已配置点数：<color=#ffcc00>3</color>"), "已配置点数：3");
}

TEST(Utf8Test, BadBytesBecomeReplacementCharacters) {
    // The two bytes begin a three-byte character that never ends; together they become one
    // replacement, not two.
    EXPECT_EQ(utf8::Decode("a\xE4\xB8"), (std::u32string{U'a', utf8::kReplacement}));
    EXPECT_EQ(utf8::Decode("\xC0\xAF"), (std::u32string{utf8::kReplacement}));  // overlong
    EXPECT_EQ(utf8::Decode("植物"), U"植物");
    EXPECT_EQ(utf8::Encode(U"僵尸×2"), "僵尸×2");
    // Turns a character index into a byte offset: two Chinese characters of three bytes each put
    // the third character at byte 6.
    EXPECT_EQ(utf8::OffsetOf("植物a", 2), 6u);
}

TEST(FontTest, TheFontShowsEveryCharacterTheGameUses) {
    // Symbols and full-width punctuation of the game's texts, the no-break space included.
    const char* text = "◆·×，。！？：；（）「」《》、…—“”\u00A0僵尸的房子0123456789ABCxyz%+-/";
    EXPECT_EQ(FontLibrary::MissingGlyphs(text), std::vector<char32_t>{});
    // Line breaks and tabs have no glyph to show, so they are not reported as missing.
    EXPECT_EQ(FontLibrary::MissingGlyphs("换行\n与\t制表"), std::vector<char32_t>{});
}

// U+E000 occurs twice but is listed once, and the result follows the order of first appearance.
// The ordinary character between them is in the font and so is left out.
TEST(FontTest, ReportsCharactersTheFontLacksOnceEach) {
    // A private-use character, an emoji and bad bytes.
    EXPECT_EQ(FontLibrary::MissingGlyphs("好\uE000好\U0001F600\uE000\xFF"),
              (std::vector<char32_t>{0xE000, 0x1F600, utf8::kReplacement}));
}

class LayoutTest : public ::testing::Test {
protected:
    // Font size 20 must match the size passed to MeasureTextWidth in the tests, and the height of
    // 200 is what the vertical alignment checks count on.
    TextLayoutResult Layout(const char* markup, float width, TextAnchor anchor = TextAnchor::UpperLeft,
                            bool wrap = true) {
        TextLayoutSettings s;
        s.fontSize = 20;
        s.width = width;
        s.height = 200;
        s.wrap = wrap;
        s.alignment = anchor;
        TextLayoutResult r;
        EXPECT_TRUE(LayoutText(ParseRichText(markup, kBase), s, r));
        return r;
    }
    // Joins the runs of each line into one string, so tests can compare line breaks without caring
    // how colour or boldness splits a line. Growing the list to the run's line number leaves an
    // empty string for a line that has no runs.
    static std::vector<std::string> Lines(const TextLayoutResult& r) {
        std::vector<std::string> lines;
        for (const TextRun& run : r.runs) {
            if (static_cast<size_t>(run.line) >= lines.size())
                lines.resize(static_cast<size_t>(run.line) + 1);
            lines[static_cast<size_t>(run.line)] += run.text;
        }
        return lines;
    }
};

TEST_F(LayoutTest, WrapsChineseAnywhereButKeepsPunctuationOffTheLineStart) {
    float w = MeasureTextWidth("中", 20);
    ASSERT_GT(w, 0);
    // Room for 3.5 characters holds three and never a fourth, with half a character to spare for
    // rounding.
    EXPECT_EQ(Lines(Layout("一二三四五六", w * 3.5f)), (std::vector<std::string>{"一二三", "四五六"}));
    // The comma may not begin a line, so the character before it moves down with it.
    EXPECT_EQ(Lines(Layout("一二三，四五", w * 3.5f)), (std::vector<std::string>{"一二", "三，四", "五"}));
}

TEST_F(LayoutTest, WrapsLatinAtSpacesAndBreaksOverlongWords) {
    // The wider of the two expected lines, plus a pixel for rounding, fits either line but not a
    // further word. The space at the break is dropped from both lines.
    float w = std::max(MeasureTextWidth("plant the", 20), MeasureTextWidth("peas now", 20));
    EXPECT_EQ(Lines(Layout("plant the peas now", w + 1)),
              (std::vector<std::string>{"plant the", "peas now"}));
    EXPECT_EQ(Lines(Layout("a\nb", 500)), (std::vector<std::string>{"a", "b"}));
    float one = MeasureTextWidth("x", 20);
    // There is no space to break at, so the word itself is split after the two letters that fit in
    // 2.5 widths.
    EXPECT_EQ(Lines(Layout("xxxx", one * 2.5f)), (std::vector<std::string>{"xx", "xx"}));
    // With wrapping off, the text stays on one line even though 10 pixels cannot hold it.
    EXPECT_EQ(Lines(Layout("no wrap here", 10, TextAnchor::UpperLeft, false)),
              (std::vector<std::string>{"no wrap here"}));
}

TEST_F(LayoutTest, AlignsLinesInTheBoxAndKeepsRunsOfOneLook) {
    TextLayoutResult r = Layout("<color=#ffcc00>金</color>币", 300, TextAnchor::MiddleRight);
    ASSERT_EQ(r.runs.size(), 2u);
    float w = r.lineWidths[0];
    // The two colours form two runs of one line. The line as a whole is pushed right, so its first
    // run starts at 300 minus the line width and the second follows directly.
    EXPECT_NEAR(r.runs[0].x, 300 - w, 0.01);
    EXPECT_NEAR(r.runs[1].x, r.runs[0].x + r.runs[0].width, 0.01);
    EXPECT_NEAR(r.runs[0].y, (200 - r.lineHeight) / 2, 0.01);
    EXPECT_EQ(r.runs[0].color, kGold);
    TextLayoutResult centred = Layout("币", 300, TextAnchor::LowerCenter);
    EXPECT_NEAR(centred.runs[0].x, (300 - centred.lineWidths[0]) / 2, 0.01);
    // Here y is counted down from the top of the box, so the bottom line starts one line height
    // above 200.
    EXPECT_NEAR(centred.runs[0].y, 200 - centred.lineHeight, 0.01);
}

TEST_F(LayoutTest, BoldRunsAreAsWideAsTheyAreDrawn) {
    TextLayoutResult r = Layout("<b>坚果</b>能", 500);
    ASSERT_EQ(r.runs.size(), 2u);
    Font* bold = FontLibrary::Get(20, true);
    // Draws the text with the same bold font, because the width of the finished picture is what
    // the layout has to reserve. The surface belongs to this test and is freed after its width has
    // been read.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(bold->Handle(), "坚果", SDL_Color{255, 255, 255, 255});
    ASSERT_TRUE(drawn);
    EXPECT_FLOAT_EQ(r.runs[0].width, static_cast<float>(drawn->w)) << "no gap after a bold run";
    SDL_FreeSurface(drawn);
    EXPECT_FLOAT_EQ(r.runs[1].x, r.runs[0].x + r.runs[0].width);
}

}  // namespace
}  // namespace vorn::test
