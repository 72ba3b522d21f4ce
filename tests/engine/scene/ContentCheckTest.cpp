/*
 * Runs the content check over two fixture folders, one broken on purpose and one good. The first
 * test pairs each expected fault with a reported one and then compares the totals, so both missing
 * and surplus faults fail it. The second adds a checker of its own and expects its fault to be the
 * only one.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/scene/ContentCheck.h"
#include "support/ContentFixture.h"

namespace vorn::test {
namespace {

// File, object and field must match exactly, while the message need only contain the expected
// words.
TEST(ContentCheckTest, ReportsEveryFaultWithFileObjectAndField) {
    auto run = StartWithContent(FixtureDir("broken"));
    ContentCheckReport report = ContentCheck::Run();
    struct Expected {
        const char* file;
        const char* object;
        const char* field;
        const char* message;
    };
    const Expected expected[] = {
        {"scenes/Broken.json", "Spawner", "components[0]", "unknown component 'Test::Nope'"},
        {"scenes/Broken.json", "Walker", "colour", "unknown field"},
        {"scenes/Broken.json", "Walker", "count", "expected a whole number"},
        {"scenes/Broken.json", "Walker", "prefab", "no file 'templates/Missing.json'"},
        {"scenes/Broken.json", "Walker", "friendObject", "no object 'Nobody'"},
        {"scenes/Broken.json", "Walker", "chain", "is a Test::Roster, not a Test::Chain"},
        {"scenes/Broken.json", "Walker", "onPoke.calls[0].method",
         "no component of 'Spawner' has a method 'Action_Nope'"},
        {"scenes/Garbled.json", "", "", "not valid JSON"},
        {"templates/LoopB.json", "LoopB", "template", "derives, directly or not, from itself"},
        {"data/Roster.json", "", "zombies[1]", "no file 'templates/Gone.json'"},
        {"data/Unknown.json", "", "", "unknown data asset class 'Test::Nothing'"},
    };
    std::string all;
    for (auto& f : report.faults.All()) all += f.Describe() + "\n";
    // Marks faults already claimed, so that two expected entries cannot both be satisfied by the
    // same report.
    std::vector<bool> matched(report.faults.Count(), false);
    for (const Expected& e : expected) {
        bool found = false;
        for (size_t i = 0; i < report.faults.Count() && !found; ++i) {
            const ContentFault& f = report.faults.All()[i];
            if (matched[i] || f.file != e.file || f.objectPath != e.object || f.field != e.field ||
                f.message.find(e.message) == std::string::npos)
                continue;
            matched[i] = found = true;
        }
        EXPECT_TRUE(found) << "missing: " << e.file << " " << e.object << " " << e.field << " " << e.message
                           << "\nreported:\n"
                           << all;
    }
    // The unknown field of the object itself and of the component's fields are two faults.
    size_t colourFaults = 0;
    // Adding the comparison counts 1 for each fault on this field.
    for (auto& f : report.faults.All()) colourFaults += f.field == "colour";
    EXPECT_EQ(colourFaults, 2u) << all;
    // The table lists colour once but it is reported twice, so its 11 entries stand for 12 faults.
    EXPECT_EQ(report.faults.Count(), std::size(expected) + 1) << all;
    EXPECT_FALSE(report.Passed());
    EXPECT_EQ(report.scenes, 2);
    EXPECT_EQ(report.templates, 2);
    EXPECT_EQ(report.dataAssets, 2);
}

TEST(ContentCheckTest, GoodFixturesPassAndExtraCheckersRun) {
    auto run = StartWithContent(FixtureDir("good"));
    // Registered for the whole process, so it only reports while this test runs.
    static bool active = false;
    // Static like the flag above, so the checker can use both without capturing them.
    static int calls = 0;
    // A static local is initialised once, so repeating the test in one process does not register
    // the checker again.
    static ContentCheckerRegistration checker("test", [](ContentCheckContext& context) {
        if (!active) return;
        ++calls;
        // The fault is added only if the fixture's text file is found, which shows that the
        // checker runs with this content folder in use.
        if (ContentPaths::Find("texts/hello.txt"))
            context.faults.Add({"texts/hello.txt", "", "", "", "checked"});
    });
    active = true;
    // Reset because the static keeps its value if the test is repeated.
    calls = 0;
    ContentCheckReport report = ContentCheck::Run();
    active = false;
    EXPECT_EQ(calls, 1);
    // The single fault is the checker's own, so the good fixtures contribute none.
    ASSERT_EQ(report.faults.Count(), 1u);
    EXPECT_EQ(report.faults.All()[0].message, "checked") << report.faults.All()[0].Describe();
}

}  // namespace
}  // namespace vorn::test
