#include <algorithm>

#include "engine/core/StaticSlot.h"
#include "engine/platform/Application.h"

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

TEST(ApplicationTest, SwitchesAreSetByTheAppAndClearedByAReset) {
    StaticSlots::ResetAll();
    EXPECT_FALSE(Application::IsDevRun());
    EXPECT_FALSE(Application::QuitRequested());
    Application::SetDevRun(true);
    Application::Quit();
    EXPECT_TRUE(Application::IsDevRun());
    EXPECT_TRUE(Application::QuitRequested());
    StaticSlots::ResetAll();
    EXPECT_FALSE(Application::IsDevRun());
    EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
}  // namespace vorn
