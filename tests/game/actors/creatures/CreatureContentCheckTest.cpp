#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"

namespace vorn::test {
namespace {

namespace fs = std::filesystem;

// A creature whose sprites would read its flash channel as opacity is a content fault.
TEST(CreatureContentCheckTest, CreatureRenderersNeedTheFlashMaterial) {
    fs::path root = fs::temp_directory_path() / ("vorn_creatures_" + std::to_string(::getpid()));
    fs::create_directories(root / "templates");
    fs::create_directories(root / "materials");
    std::ofstream(root / "materials/creature.json") << R"({"shader": "Creature"})";
    std::ofstream(root / "templates/Plain.json") << R"({
      "components": [{"class": "Game::Creature"}],
      "children": [
        {"name": "Good", "components": [{"class": "Render::SpriteRenderer", "fields": {"material": "materials/creature.json"}}]},
        {"name": "Bad", "components": [{"class": "Render::SpriteRenderer"}]}
      ]})";
    std::ofstream(root / "templates/Ghost.json") << R"({
      "components": [{"class": "Game::Creature", "fields": {"initialColor": [1, 1, 1, 0.5]}},
                     {"class": "Render::SpriteRenderer"}]})";
    ContentCheckReport report;
    {
        BootstrapOptions start;
        start.contentRoots = {root};
        std::unique_ptr<Runtime> runtime = Bootstrap::Start(start);
        report = ContentCheck::Run();
    }
    fs::remove_all(root);

    std::vector<std::string> flashFaults;
    for (const ContentFault& f : report.faults.All())
        if (f.message.find("\"Creature\" material") != std::string::npos) flashFaults.push_back(f.Describe());
    ASSERT_EQ(flashFaults.size(), 1u) << report.faults.All().size();
    EXPECT_NE(flashFaults[0].find("templates/Plain.json: object 'Plain/Bad'"), std::string::npos)
        << flashFaults[0];
}

}  // namespace
}  // namespace vorn::test
