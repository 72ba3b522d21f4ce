/*
 * Tests the application's version text and its two switches, dev run and quit request. The
 * switches are read through static calls but belong to the current runtime, so a new one starts
 * with both off.
 */
#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/Bootstrap.h"

namespace vorn {
namespace {

TEST(ApplicationTest, VersionIsTheProjectVersion) {
    const std::string& v = Application::Version();
    bool digitsAndDots =
        std::all_of(v.begin(), v.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    EXPECT_TRUE(digitsAndDots && std::count(v.begin(), v.end(), '.') == 2 && v.front() != '.' &&
                v.back() != '.')
        << v;
}

TEST(ApplicationTest, SwitchesBelongToOneRuntime) {
    {
        // The inner scope ends this runtime before the next one starts, so whatever the second
        // still saw would have leaked.
        Runtime first;
        EXPECT_FALSE(Application::IsDevRun());
        EXPECT_FALSE(Application::QuitRequested());
        Application::SetDevRun(true);
        Application::Quit();
        EXPECT_TRUE(Application::IsDevRun());
        EXPECT_TRUE(Application::QuitRequested());
    }
    Runtime next;
    EXPECT_FALSE(Application::IsDevRun());
    EXPECT_FALSE(Application::QuitRequested());
}

TEST(ApplicationTest, TheBootstrapSetsTheDevRun) {
    // The dev run comes first, so the second pass also shows that its switch is not carried over.
    for (bool dev : {true, false}) {
        BootstrapOptions options;
        options.devRun = dev;
        auto runtime = Bootstrap::Start(options);
        EXPECT_EQ(Application::IsDevRun(), dev);
        EXPECT_FALSE(Application::QuitRequested());
    }
}

}  // namespace
}  // namespace vorn
