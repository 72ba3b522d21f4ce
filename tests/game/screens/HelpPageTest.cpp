// The menu's link opens the shipped help page and no other local file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/scene/ContentPaths.h"
#include "game/screens/dialogs/HelpPage.h"

namespace vorn::game {
namespace {

namespace fs = std::filesystem;

TEST(HelpPageTest, TheShippedPageIsFoundUnderTheContentRoots) {
    Runtime runtime;
    std::optional<std::string> page = HelpPage::Resolve(HelpPage::kContentPath);
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(fs::is_regular_file(*page));
    EXPECT_EQ(fs::path(*page).filename(), "index.html");
}

TEST(HelpPageTest, NoOtherAddressNamesALocalFile) {
    Runtime runtime;
    // Besides paths to other files, the list holds other spellings of the shipped page, such as
    // dot segments and upper case. They are refused too, so an address has to match as written,
    // not after it is normalised.
    for (const char* address :
         {"", "help/../help/index.html", "./help/index.html", "/etc/passwd", "file:///etc/passwd",
          "help/other.html", "text/strings.json", "HELP/INDEX.HTML"})
        EXPECT_FALSE(HelpPage::Resolve(address).has_value()) << address;
}

TEST(HelpPageTest, APageThatLinksOutOfItsRootIsRefused) {
    Runtime runtime;
    // The process id in the name keeps test runs at the same time out of each other's folder.
    fs::path base = fs::temp_directory_path() / ("vorn_help_" + std::to_string(::getpid()));
    fs::create_directories(base / "root" / "help");
    std::ofstream(base / "outside.html") << "<p>not ours</p>";
    // The link has the expected name inside the root, but its target lies beside the root, so a
    // check of the name alone would accept it.
    fs::create_symlink(base / "outside.html", base / "root" / "help" / "index.html");
    ContentPaths::SetRoots({base / "root"});
    std::optional<std::string> linked = HelpPage::Resolve(HelpPage::kContentPath);
    fs::remove(base / "root" / "help" / "index.html");
    // The counter-check: a regular file at the same path is accepted, so the refusal came from the
    // link and not from the temporary root.
    std::ofstream(base / "root" / "help" / "index.html") << "<p>ours</p>";
    std::optional<std::string> own = HelpPage::Resolve(HelpPage::kContentPath);
    // Both results are already stored, so the folder can go before they are checked.
    fs::remove_all(base);
    EXPECT_FALSE(linked.has_value());
    EXPECT_TRUE(own.has_value());
}

}  // namespace
}  // namespace vorn::game
