/*
 * Checks the table of texts the game shows, from the file down to a filled placeholder. Some tests
 * run the content checks and compare the faults they report; others look texts up through GameText
 * in a running Runtime. The fixture class starts a runtime for each test, and StartRuntime
 * replaces it with one over a fixture folder. A runtime reads its table once, so a lookup test has
 * to choose its folder before the first text is asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"
#include "game/rules/text/GameText.h"
#include "game/rules/text/StringTable.h"
#include "game/rules/text/StringTableCheck.h"

namespace vorn::test {
namespace {

using game::GameText;
using game::StringTable;
namespace texts = game::texts;

std::string TextFixture(const std::string& name) {
    return std::string(VORN_TEST_DIR) + "/game/rules/text/fixtures/" + name;
}

// Turns faults into their messages, so a test compares wording and order together and a failure
// prints readable lines.
std::vector<std::string> Describe(const std::vector<ContentFault>& faults) {
    std::vector<std::string> out;
    for (const ContentFault& f : faults) out.push_back(f.Describe());
    return out;
}

class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override { StartRuntime(""); }
    void TearDown() override { runtime.reset(); }
    // A runtime over the fixture folder (the shipped content when empty).
    void StartRuntime(const std::string& fixture) {
        // The old runtime has to go first. Assigning the new one directly would start it while the
        // old one was still alive.
        runtime.reset();
        BootstrapOptions start;
        if (!fixture.empty()) start.contentRoots = {TextFixture(fixture)};
        runtime = Bootstrap::Start(start);
        Log::SetQuiet(true);
        // Many of these tests cause faults on purpose, so their log messages are dropped. The
        // faults themselves are still collected and can be read with RunFaults.
        Log::SetMessageSink([](const std::string&) {});
    }
    std::vector<std::string> RunFaults() { return Describe(AssetCache::Of(*runtime).Faults().All()); }

    std::unique_ptr<Runtime> runtime;
};

TEST_F(StringTableTest, TheCheckReportsMissingKeysUnshownOrUnknownValuesAndGlyphsTheFontLacks) {
    ContentPaths::SetRoots({TextFixture("table")});
    // The number is how many values the code passes for that key. test.named is listed with 0 and
    // with 1; its text shows {0}, so only the use with 0 is a fault.
    const game::TextKeyUse keys[] = {
        {"dialog.ok", 0},    {"test.named", 0}, {"test.missing", 0},
        {"test.dropped", 1}, {"test.extra", 1}, {"test.named", 1},
    };
    ContentFaults faults(false);
    game::CheckStringTable(keys, faults);
    // The fault from reading the file comes first, then those of the keys in the order given, then
    // the glyph. Placeholders count from 0, so a single value fills {0} and the {1} of test.extra
    // is left over.
    EXPECT_EQ(Describe(faults.All()),
              (std::vector<std::string>{
                  "text/strings.json, field 'test.number': expected a string",
                  "text/strings.json, field 'test.named': shows {0}, but the code gives 0 values",
                  "text/strings.json, field 'test.missing': no text for a key the code shows",
                  "text/strings.json, field 'test.dropped': never shows {0}, a value the code gives",
                  "text/strings.json, field 'test.extra': shows {1}, but the code gives 1 value",
                  "text/strings.json, field 'test.glyph': the font cannot show U+E000",
              }));
}

TEST_F(StringTableTest, TheContentCheckKnowsEveryKeyTheCodeDeclares) {
    ContentPaths::SetRoots({TextFixture("table")});
    ContentFaults ignored(false);
    // Read here only to learn which keys the fixture has. The faults of this reading are dropped
    // because the check below makes its own report.
    game::StringTableFile fixture = StringTable::Read(ignored);
    ContentCheckReport report = ContentCheck::Run();
    std::vector<std::string> all = Describe(report.faults.All());
    // Looks for one exact line and allows others, since the full check also reports on other
    // content.
    auto reported = [&](const std::string& line) {
        return std::find(all.begin(), all.end(), line) != all.end();
    };

    std::vector<game::TextKeyUse> declared = game::TextKeyBase::Declared();
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(declared.empty());
    int lacking = 0;
    for (const game::TextKeyUse& key : declared) {
        // A key the fixture does have is no missing text, so no such line is expected for it.
        if (fixture.texts.count(key.id)) continue;
        ++lacking;
        EXPECT_TRUE(reported("text/strings.json, field '" + std::string(key.id) +
                             "': no text for a key the code shows"))
            << key.id << "\n"
            << ::testing::PrintToString(all);
    }
    EXPECT_GT(lacking, 0) << "the fixture leaves out some of the game's keys";
    EXPECT_TRUE(reported("text/strings.json, field 'test.glyph': the font cannot show U+E000"))
        << ::testing::PrintToString(all);
}

TEST_F(StringTableTest, TheShippedTableHoldsEveryDeclaredKey) {
    ContentFaults faults(false);
    // Uses the runtime from SetUp, which runs over the shipped content. Reading and checking share
    // one list of faults, so a value of the wrong type fails the test as well as a missing key.
    EXPECT_TRUE(StringTable::Read(faults).found);
    std::vector<game::TextKeyUse> declared = game::TextKeyBase::Declared();
    game::CheckStringTable(declared, faults);
    EXPECT_TRUE(faults.Empty()) << ::testing::PrintToString(Describe(faults.All()));
}

TEST_F(StringTableTest, TextsComeFromTheRuntimesTableAndAMissingKeyShowsItselfReportedOnce) {
    StartRuntime("table");
    EXPECT_EQ(GameText::Get(texts::kDialogOk), "好");
    EXPECT_EQ(GameText::Format(texts::kHudYourHouse, std::string("小明")), "小明的家");
    EXPECT_EQ(GameText::Get(texts::kDialogCancel), "dialog.cancel");
    // Asked a second time on purpose: the list below must hold this key's fault only once.
    EXPECT_EQ(GameText::Get(texts::kDialogCancel), "dialog.cancel");
    EXPECT_EQ(GameText::Format(texts::kHudZombieLevel, "3"), "hud.zombie_level") << "no placeholder to fill";
    // The table is read at the first lookup or before, so its fault leads, and the missing keys
    // follow in the order they were asked for.
    EXPECT_EQ(RunFaults(),
              (std::vector<std::string>{
                  "text/strings.json, field 'test.number': expected a string",
                  "text/strings.json, field 'dialog.cancel': no text for this key; the key shows instead",
                  "text/strings.json, field 'hud.zombie_level': no text for this key; the key shows "
                  "instead",
              }));

    // Read once per runtime: other roots change nothing until the next runtime.
    ContentPaths::SetRoots({TextFixture("empty")});
    // A table read again from the new folder would give the key here instead of the text.
    EXPECT_EQ(GameText::Get(texts::kDialogOk), "好");
}

TEST_F(StringTableTest, WithoutATableEveryKeyShowsItselfAndTheFileIsReportedOnce) {
    StartRuntime("empty");
    EXPECT_EQ(GameText::Get(texts::kDialogOk), "dialog.ok");
    EXPECT_EQ(GameText::Get(texts::kDialogCancel), "dialog.cancel");
    // Two lookups failed, but the missing file is reported once and the single keys are not.
    EXPECT_EQ(RunFaults(), (std::vector<std::string>{
                               "text/strings.json: no such file: every text shows as its key",
                           }));

    runtime.reset();
    // Makes sure that no runtime is left, so the lookup below really runs without one.
    ASSERT_EQ(Runtime::TryCurrent(), nullptr);
    EXPECT_EQ(GameText::Get(texts::kDialogOk), "dialog.ok") << "no runtime, no table";
}

TEST(TextPlaceholdersTest, ValuesFillTheirPlaceholdersAndAnythingElseStaysAsWritten) {
    struct Case {
        const char* text;
        std::vector<std::string_view> values;
        const char* filled;
        // The numbers in order of appearance, repeats included, whether or not a value was given
        // for them.
        std::vector<int> placeholders;
    };
    // Values are chosen by number and not by position, so {1} takes the second one. With one
    // value, {2} stays in the text but is still listed as a placeholder. {10}, {x} and a lone
    // brace are not placeholders at all: they stay as written and are not listed.
    const Case cases[] = {
        {"{0}的房子", {"小明"}, "小明的房子", {0}},
        {"{1}比{0}", {"甲", "乙"}, "乙比甲", {1, 0}},
        {"{0}和{0}", {"甲"}, "甲和甲", {0, 0}},
        {"{0}与{2}", {"甲"}, "甲与{2}", {0, 2}},
        {"{x}{10}{", {"甲"}, "{x}{10}{", {}},
        {"<color=#ffcc00>{0}</color>", {"12"}, "<color=#ffcc00>12</color>", {0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::FillPlaceholders(c.text, c.values), c.filled) << c.text;
        EXPECT_EQ(game::PlaceholdersOf(c.text), c.placeholders) << c.text;
    }
}

}  // namespace
}  // namespace vorn::test
