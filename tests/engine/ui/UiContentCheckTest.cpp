/*
 * Runs the content check over small fixture folders and compares each reported fault's file, place
 * and message with what the fixture is built to trigger. The content has to be started before
 * ContentCheck::Run.
 */
#include <gtest/gtest.h>

#include "engine/scene/ContentCheck.h"
#include "support/ContentFixture.h"

namespace vorn::test {
namespace {

TEST(UiContentCheckTest, ReportsTextsTheFontCannotShowAndBadAnimators) {
    auto run = StartWithContent(std::string(VORN_TEST_DIR) + "/engine/ui/fixtures/content");
    ContentCheckReport report = ContentCheck::Run();
    std::string all;
    for (auto& f : report.faults.All()) all += f.Describe() + "\n";
    // The exact count comes first, because the code below reads entries 0 and 1. On failure, the
    // collected descriptions show which faults were found.
    ASSERT_EQ(report.faults.Count(), 2u) << all;
    // The order of the two faults is not relied on: the text fault is picked by its file, and the
    // animator fault is whichever entry is left, found by comparing addresses.
    const ContentFault& text =
        report.faults.All()[0].file == "scenes/Texts.json" ? report.faults.All()[0] : report.faults.All()[1];
    const ContentFault& animator =
        &text == &report.faults.All()[0] ? report.faults.All()[1] : report.faults.All()[0];
    EXPECT_EQ(text.file, "scenes/Texts.json");
    EXPECT_EQ(text.objectPath, "Hud/Tip");
    EXPECT_EQ(text.field, "components[0].fields.text");
    // Both characters are gathered into a single fault for the field, not one fault each.
    EXPECT_EQ(text.message, "the font cannot show U+E000, U+1F600");
    EXPECT_EQ(animator.file, "animators/Broken.json");
    EXPECT_EQ(animator.field, "states[0].transitions[0].to");
    EXPECT_EQ(animator.message, "names no state");
}

// A camera canvas under another canvas is a fault; a world canvas there and camera canvases side
// by side are not.
TEST(UiContentCheckTest, ReportsACameraCanvasInsideAnotherCanvas) {
    auto run = StartWithContent(std::string(VORN_TEST_DIR) + "/engine/ui/fixtures/canvas");
    ContentCheckReport report = ContentCheck::Run();
    ASSERT_EQ(report.faults.Count(), 1u);
    const ContentFault& fault = report.faults.All()[0];
    EXPECT_EQ(fault.file, "scenes/Nested.json");
    EXPECT_EQ(fault.objectPath, "Hud/Panel/Bar");
    EXPECT_EQ(fault.field, "components[0]");
    // Only a telling part of the message is compared, so its other wording may change.
    EXPECT_NE(fault.message.find("covers the whole view"), std::string::npos);
}

}  // namespace
}  // namespace vorn::test
