/*
 * Tests the matrix that says which physics layers meet. JSON text goes into a PhysicsLayers
 * object, is checked there and is then read back through IndexOf, Name and Meet. Rejected input
 * has to leave the default matrix in force and log a single line, which the fixture catches
 * through a message sink. The last two tests load the matrix through the content roots, once from
 * the project and once from a broken file in a temporary folder.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

class PhysicsLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        // The sink appends to the fixture's vector, so a test can count the lines a load produced.
        // The runtime member is already started when this runs.
        Log::SetMessageSink([this](const std::string& line) { messages.push_back(line); });
    }
    std::unique_ptr<Runtime> run = Bootstrap::Start();
    std::vector<std::string> messages;
};

TEST_F(PhysicsLayersTest, ListedPairsMeetAndEverythingElseSkips) {
    PhysicsLayers layers;
    ASSERT_TRUE(layers.LoadJson(R"({"layers": ["Default", "Plant", "Zombie", "Projectile"],
        "pairs": [["Default", "*"], ["Plant", "Zombie"], ["Zombie", "Projectile"]]})",
                                "test"));
    int plant = layers.IndexOf("Plant"), zombie = layers.IndexOf("Zombie"),
        shot = layers.IndexOf("Projectile");
    EXPECT_EQ(zombie, 2);
    EXPECT_TRUE(layers.Meet(plant, zombie));
    EXPECT_TRUE(layers.Meet(zombie, plant));
    EXPECT_TRUE(layers.Meet(shot, zombie));
    // The star pairs Default, layer 0, with the other layers, so it meets Projectile without a
    // pair that names both.
    EXPECT_TRUE(layers.Meet(0, shot));
    // A layer meets itself only if a pair says so: Zombie is listed with Plant and with
    // Projectile, not with Zombie.
    EXPECT_FALSE(layers.Meet(zombie, zombie));
    EXPECT_FALSE(layers.Meet(plant, shot));
    EXPECT_FALSE(layers.Meet(shot, shot));
    EXPECT_FALSE(layers.Meet(0, 9));  // unnamed layers meet nothing once a matrix is loaded
    EXPECT_EQ(layers.Name(3), "Projectile");
    EXPECT_EQ(layers.IndexOf("Nothing"), -1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PhysicsLayersTest, BadFilesNameTheProblemAndKeepTheMatrix) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    const Case cases[] = {
        {"{", "not a JSON object"},
        {R"({"layers": "Plant", "pairs": []})", "'layers'"},
        {R"({"layers": ["A", "A"], "pairs": []})", "'A' is named twice"},
        {R"({"layers": ["A"], "pairs": [["A", "B"]]})", "pairs[0] names the unknown layer 'B'"},
        {R"({"layers": ["A"], "pairs": [["A"]]})", "pairs[0]"},
        {R"({"layers": ["A"], "pairs": [], "extra": 1})", "unknown field 'extra'"},
    };
    for (const Case& c : cases) {
        PhysicsLayers layers;
        messages.clear();
        EXPECT_FALSE(layers.LoadJson(c.json, "layers.json")) << c.json;
        ASSERT_EQ(messages.size(), 1u) << c.json;
        EXPECT_NE(messages[0].find("layers.json"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(c.mentions), std::string::npos) << messages[0];
        EXPECT_TRUE(layers.Meet(5, 7)) << c.json;  // the default matrix stands
    }
    PhysicsLayers layers;
    EXPECT_FALSE(layers.LoadFile("/nonexistent/physics_layers.json"));
}

TEST_F(PhysicsLayersTest, ProjectMatrixLoads) {
    PhysicsLayers layers;
    ASSERT_TRUE(LoadProjectLayers(layers));
    int zombie = layers.IndexOf("Zombie");
    ASSERT_GE(zombie, 0);
    EXPECT_FALSE(layers.Meet(zombie, zombie));
    EXPECT_TRUE(layers.Meet(zombie, layers.IndexOf("PlantProjectile")));
}

TEST_F(PhysicsLayersTest, ContentCheckReportsABrokenProjectMatrix) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("vorn_layers_" + std::to_string(::getpid()));
    fs::create_directories(root / "project");
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the check reads it.
    std::ofstream(root / kPhysicsLayersPath) << R"({"layers": ["A"], "pairs": [["A", "B"]]})";
    auto saved = ContentPaths::Roots();
    ContentPaths::SetRoots({root});
    ContentCheckReport report = ContentCheck::Run();
    PhysicsLayers layers;
    bool loaded = LoadProjectLayers(layers);
    // Roots are restored and the folder removed before the first ASSERT, which would leave the
    // test early and skip the cleanup.
    ContentPaths::SetRoots(saved);
    fs::remove_all(root);

    ASSERT_EQ(report.faults.Count(), 1u);
    EXPECT_EQ(report.faults.All()[0].file, kPhysicsLayersPath);
    EXPECT_NE(report.faults.All()[0].message.find("unknown layer 'B'"), std::string::npos);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(layers.Meet(0, 1));
}

}  // namespace
}  // namespace vorn::test
