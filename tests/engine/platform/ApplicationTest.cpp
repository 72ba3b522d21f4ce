#include <regex>

#include "engine/core/StaticSlot.h"
#include "engine/platform/Application.h"

namespace vorn {
namespace {

TEST(ApplicationTest, VersionIsTheProjectVersion) {
    EXPECT_TRUE(std::regex_match(Application::Version(), std::regex(R"(\d+\.\d+\.\d+)")))
        << Application::Version();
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
