// The content check of SVG pictures: what the rasteriser cannot draw is reported with file,
// line and element; the project's own pictures pass.
#include <gtest/gtest.h>

#include "engine/render/SvgCheck.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {
namespace {

struct SvgCase {
    const char* what;
    const char* body;     // inside <svg viewBox='0 0 100 100'>
    const char* element;  // expected offending element; empty: no problem
    int line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of SvgCase.
// Failures then show the case's description instead of raw bytes.
void PrintTo(const SvgCase& c, std::ostream* os) {
    *os << c.what;
}

class SvgCheckCases : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgCheckCases, ReportsWhatTheLoaderCannotDraw) {
    const SvgCase& c = GetParam();
    std::string text =
        std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>\n") + c.body + "\n</svg>";
    auto problems = CheckSvgText(text, "pictures/x.svg");
    // Wrapped in a string so that the text is tested, not the pointer.
    if (std::string(c.element).empty()) {
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(problems.empty()) << FormatSvgProblem(problems.front());
        return;
    }
    // One fault must give one problem: the rect inside the clipPath case, for example, adds no
    // second report.
    ASSERT_EQ(problems.size(), 1u) << c.what;
    EXPECT_EQ(problems[0].file, "pictures/x.svg");
    EXPECT_EQ(problems[0].element, c.element);
    EXPECT_EQ(problems[0].line, c.line);
}

// A forbidden attribute or style is blamed on the element that carries it, which is why the
// clip-path and filter cases expect rect. The harmless cases guard against matching on words
// alone: filter='none' and a tag inside a comment must pass.
INSTANTIATE_TEST_SUITE_P(
    Features, SvgCheckCases,
    ::testing::Values(
        SvgCase{"shapes, gradients and groups are fine",
                "<defs><radialGradient id='g'><stop offset='0' stop-color='#fff'/></radialGradient></defs>\n"
                "<g transform='translate(10 10)'><path d='M0 0 L10 10' stroke='#000' fill='url(#g)'/></g>",
                "", 0},
        SvgCase{"text", "<text x='0' y='10'>sun</text>", "text", 2},
        SvgCase{"use", "<circle id='c' r='5'/>\n<use href='#c' x='20'/>", "use", 3},
        SvgCase{"clip path element", "<clipPath id='k'><rect width='5' height='5'/></clipPath>", "clipPath",
                2},
        SvgCase{"clip-path attribute", "<g>\n<rect width='5' height='5' clip-path='url(#k)'/></g>", "rect",
                3},
        SvgCase{"mask", "<mask id='m'/>", "mask", 2},
        SvgCase{"filter in a style", "<rect width='5' height='5' style='fill:#f00; filter: url(#f)'/>",
                "rect", 2},
        SvgCase{"embedded image", "<image href='data:image/png;base64,AAAA' width='5' height='5'/>", "image",
                2},
        SvgCase{"namespaced text", "<svg:text>hi</svg:text>", "svg:text", 2},
        SvgCase{"a filter set to none is harmless", "<rect width='5' height='5' filter='none'/>", "", 0},
        SvgCase{"comments may mention anything", "<!-- <text> would be wrong here -->", "", 0}));

// Width and height do not stand in for a viewBox, and a viewBox of zero width is refused like a
// missing one.
TEST(SvgCheckTest, RootNeedsAViewBox) {
    auto missing = CheckSvgText("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>", "a.svg");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].message.find("viewBox"), std::string::npos);
    auto bad = CheckSvgText("<svg viewBox='0 0 0 10'/>", "b.svg");
    ASSERT_EQ(bad.size(), 1u);
    // rfind with position 0 tests for a prefix: the formatted problem must begin with file, line
    // and element.
    EXPECT_EQ(FormatSvgProblem(bad[0]).rfind("b.svg:1: <svg>: viewBox", 0), 0u) << FormatSvgProblem(bad[0]);
}

TEST(SvgCheckTest, BrokenMarkupNamesTheLine) {
    auto problems = CheckSvgText("<svg viewBox='0 0 10 10'>\n<rect width='5\n", "c.svg");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_NE(problems[0].message.find("width"), std::string::npos);
    // An unreadable file has to yield a problem, since an empty result means that the picture
    // passed.
    EXPECT_FALSE(CheckSvgFile("/nonexistent/d.svg").empty());
}

TEST(SvgCheckTest, ProjectPicturesPass) {
    auto run = Bootstrap::Start();
    std::vector<SvgProblem> problems;
    auto pictures = ContentPaths::List("pictures", ".svg");
    // Without this, an empty listing would skip the loop and the test would pass with nothing
    // checked.
    EXPECT_FALSE(pictures.empty());
    for (const std::string& path : pictures) {
        // List gives paths relative to the content; Find turns each into the real file that
        // CheckSvgFile opens.
        auto more = CheckSvgFile(ContentPaths::Find(path)->string());
        problems.insert(problems.end(), more.begin(), more.end());
    }
    std::string all;
    for (auto& p : problems) all += FormatSvgProblem(p) + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
}  // namespace vorn
