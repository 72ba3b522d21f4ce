// The project's sorting layer list: its order is the drawing contract, and bad list files are
// refused with the file named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Core.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Bootstrap.h"

namespace vorn {
namespace {

class SortingLayersTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one gets its own started
    // runtime.
    std::unique_ptr<Runtime> run = Bootstrap::Start();
};

TEST_F(SortingLayersTest, ProjectListFollowsTheRowsBackToFront) {
    const SortingLayers& layers = SortingLayers::Project();
    EXPECT_EQ(layers.NameOf(0), "Normal");
    // Normal holds index 0, so the rows must follow without a gap: Row0-Plant is 1, Row0-Fx is 4,
    // Row1-Plant is 5 and Row6-Fx is 28.
    int previous = 0;
    for (int row = 0; row <= 6; ++row)
        for (const char* kind : {"Plant", "Zombie", "Projectile", "Fx"}) {
            std::string name = "Row" + std::to_string(row) + "-" + kind;
            int index = layers.IndexOf(name);
            EXPECT_EQ(index, previous + 1) << name;
            previous = index;
        }
    // The UI layers need only come later in this order; other layers may stand between them and
    // the rows.
    EXPECT_GT(layers.IndexOf("UI-Lower"), previous);
    EXPECT_GT(layers.IndexOf("UI-Upper"), layers.IndexOf("UI-Lower"));
    EXPECT_EQ(layers.Names().back(), "UI-Upper");
    // Rows end at 6, and an unknown name gives -1 instead of falling back to Normal.
    EXPECT_EQ(layers.IndexOf("Row7-Plant"), -1);
}

TEST_F(SortingLayersTest, BadListFilesAreRefused) {
    struct Case {
        const char* text;
        const char* says;
    };
    std::string file = ::testing::TempDir() + "vorn_layers_" + std::to_string(::getpid()) + ".json";
    for (const Case& c :
         {Case{"[1,2]", "not a JSON object"}, Case{"{\"layers\": []}", "list of names"},
          Case{"{\"layers\": [\"Normal\", 3]}", "must be a name"},
          Case{"{\"layers\": [\"Normal\", \"A\", \"A\"]}", "listed twice"},
          Case{"{\"layers\": [\"A\", \"Normal\"]}", "first layer"}, Case{"{", "not a JSON"}}) {
        // The temporary stream truncates the previous case's text and closes at the end of the
        // statement, so Load reads the complete new text.
        std::ofstream(file) << c.text;
        SortingLayers out;
        std::string error;
        EXPECT_FALSE(SortingLayers::Load(file, out, error)) << c.text;
        EXPECT_NE(error.find(file), std::string::npos);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::remove(file.c_str());
}

// The renderer keeps its layer by name: once the list is replaced, Row0-Plant moves from index 1
// to 2 without being set again.
TEST_F(SortingLayersTest, RenderersFollowAReplacedList) {
    Runtime runtime;
    runtime.CreateScene("Test");
    auto* sprite = Object::Create("S")->AddComponent<SpriteRenderer>();
    sprite->SetSortingLayerName("Row0-Plant");
    EXPECT_EQ(sprite->SortingLayerIndex(), 1);
    SortingLayers::SetProject({"Normal", "Back", "Row0-Plant"});
    EXPECT_EQ(sprite->SortingLayerIndex(), 2);
}

}  // namespace
}  // namespace vorn
