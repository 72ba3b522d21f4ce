/*
 * Tests where the data folder lies: below XDG_DATA_HOME, or at an override. The path is looked up
 * once per runtime, so the tests restart the runtime to see a change.
 */
#include <stdlib.h>

#include <filesystem>

#include "engine/platform/DataFolder.h"
#include "support/TempDataFolder.h"

namespace vorn {
namespace {

class DataFolderTest : public testing::TempDataFolder {};

TEST_F(DataFolderTest, FollowsXdgDataHomeAndExists) {
    EXPECT_EQ(DataFolder::Path(), Root() + "/Vorn/Vorn");
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder::Path()));
    EXPECT_EQ(DataFolder::Join("Players/x"), Root() + "/Vorn/Vorn/Players/x");
}

TEST_F(DataFolderTest, ANewRuntimeFollowsTheEnvironmentAgain) {
    std::string first = DataFolder::Path();
    // The path has already been read above, so this change must wait for the restart.
    setenv("XDG_DATA_HOME", (Root() + "/other").c_str(), 1);
    EXPECT_EQ(DataFolder::Path(), first) << "looked up once";
    Restart();
    EXPECT_EQ(DataFolder::Path(), Root() + "/other/Vorn/Vorn");
}

TEST_F(DataFolderTest, AnOverrideHoldsForItsRuntime) {
    DataFolder::SetOverride(Root() + "/elsewhere/");
    // The slash at the end of the override is dropped, so that joined paths do not get two.
    EXPECT_EQ(DataFolder::Path(), Root() + "/elsewhere");
    EXPECT_TRUE(std::filesystem::is_directory(Root() + "/elsewhere"));
    {
        Runtime inner;  // a throwaway runtime inside the run sees the run's folder
        EXPECT_EQ(DataFolder::Path(), Root() + "/elsewhere");
    }
    Restart();
    EXPECT_EQ(DataFolder::Path(), Root() + "/Vorn/Vorn");
}

}  // namespace
}  // namespace vorn
