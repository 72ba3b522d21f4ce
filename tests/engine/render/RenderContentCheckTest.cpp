// The drawing module's part of the content check, over a small content folder with one fault
// of each kind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

// Each test writes its own content folder, runs the check and compares the faults, so the exact
// fault counts depend on nothing else lying in that folder.
class RenderContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        root = fs::path(::testing::TempDir()) / ("vorn_render_check_" + std::to_string(::getpid()));
        BootstrapOptions options;
        options.contentRoots = {root};
        run = Bootstrap::Start(options);
    }
    void TearDown() override {
        // The runtime that was started on this folder ends before the folder is deleted.
        run.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << text;
    }
    std::vector<ContentFault> Faults() { return ContentCheck::Run().faults.All(); }
    // Passing empty words matches any fault of that file, because find("") succeeds at position 0.
    static bool Has(const std::vector<ContentFault>& faults, const std::string& file,
                    const std::string& words) {
        for (auto& f : faults)
            if (f.file == file && f.Describe().find(words) != std::string::npos) return true;
        return false;
    }
    fs::path root;
    std::unique_ptr<Runtime> run;
};

TEST_F(RenderContentCheckTest, ReportsEachFaultWithItsFile) {
    Write("project/sorting_layers.json", R"({"layers": ["Normal", "Row0-Plant"]})");
    Write("pictures/ok.svg", "<svg viewBox='0 0 10 10'><rect width='5' height='5'/></svg>");
    Write("pictures/words.svg", "<svg viewBox='0 0 10 10'>\n<text>sun</text></svg>");
    Write("pictures/broken.png", "not a png");
    Write("materials/odd.json", R"({"shader": "Glass"})");
    // Row9-Plant is missing from the list written above, while the picture it is paired with is
    // good, so the scene has the layer as its one fault.
    Write("scenes/S.json", R"({"objects": [{"name": "Sun", "components": [
        {"class": "Render::SpriteRenderer", "fields": {"picture": "pictures/ok.svg", "sortingLayer": "Row9-Plant"}}]}]})");
    auto faults = Faults();
    std::string all;
    for (auto& f : faults) all += f.Describe() + "\n";
    EXPECT_TRUE(Has(faults, "pictures/words.svg", "line 2: <text>")) << all;
    EXPECT_TRUE(Has(faults, "pictures/broken.png", "PNG")) << all;
    EXPECT_TRUE(Has(faults, "materials/odd.json", "shader")) << all;
    EXPECT_TRUE(Has(faults, "scenes/S.json", "'Row9-Plant'")) << all;
    EXPECT_FALSE(Has(faults, "pictures/ok.svg", "")) << all;
    // Four files were each found above, so a total of four means one fault apiece and none
    // elsewhere.
    EXPECT_EQ(faults.size(), 4u) << all;
}

// No list file is written here, so the layer of A passes and UI-Upper on B is the single fault.
TEST_F(RenderContentCheckTest, WithoutALayerListOnlyNormalIsKnown) {
    Write("scenes/S.json", R"({"objects": [
        {"name": "A", "components": [{"class": "Render::SpriteRenderer", "fields": {"sortingLayer": "Normal"}}]},
        {"name": "B", "components": [{"class": "Render::SpriteRenderer", "fields": {"sortingLayer": "UI-Upper"}}]}]})");
    auto faults = Faults();
    // Stops the test before faults[0] would index an empty vector.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].objectPath, "B");
    EXPECT_NE(faults[0].field.find("sortingLayer"), std::string::npos);
}

// The list parses as JSON but is refused because Normal is not its first name.
TEST_F(RenderContentCheckTest, ABrokenLayerListIsReported) {
    Write("project/sorting_layers.json", R"({"layers": ["Back", "Normal"]})");
    auto faults = Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].file, "project/sorting_layers.json");
}

}  // namespace
}  // namespace vorn
