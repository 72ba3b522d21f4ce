/*
 * Runs the content check over small sets of files written inside the tests and looks at the faults
 * it reports. Each test mixes correct content with faulty content, picks out the faults of the
 * rule in question by message text or component, then checks their exact number and the object or
 * file they name. The exact number matters as much as the match, since it shows that the correct
 * content was left alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"
#include "support/ContentFixture.h"

namespace vorn::test {
namespace {


// The content check over a content folder of just these files (content path, text).
ContentCheckReport CheckFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    return CheckContentFiles("creatures", files);
}

// Passed to each check so that templates naming this material find it.
const std::pair<std::string, std::string> kCreatureMaterial{"materials/creature.json",
                                                            R"({"shader": "Creature"})"};

// A creature whose sprites would read its flash channel as opacity is a content fault.
TEST(CreatureContentCheckTest, CreatureRenderersNeedTheFlashMaterial) {
    // Bad leaves out the material and is the one fault wanted. Ghost leaves it out too, but its
    // initial colour has an alpha of 0.5, so its alpha stands for opacity and the rule does not
    // apply.
    ContentCheckReport report = CheckFiles({kCreatureMaterial,
                                            {"templates/Plain.json", R"({
      "components": [{"class": "Game::Creature"}],
      "children": [
        {"name": "Good", "components": [{"class": "Render::SpriteRenderer", "fields": {"material": "materials/creature.json"}}]},
        {"name": "Bad", "components": [{"class": "Render::SpriteRenderer"}]}
      ]})"},
                                            {"templates/Ghost.json", R"({
      "components": [{"class": "Game::Creature", "fields": {"initialColor": [1, 1, 1, 0.5]}},
                     {"class": "Render::SpriteRenderer"}]})"}});

    // Picks faults by their wording, so a changed message in the check must be changed here as
    // well.
    std::vector<std::string> flashFaults;
    for (const ContentFault& f : report.faults.All())
        if (f.message.find("\"Creature\" material") != std::string::npos) flashFaults.push_back(f.Describe());
    ASSERT_EQ(flashFaults.size(), 1u) << report.faults.All().size();
    EXPECT_NE(flashFaults[0].find("templates/Plain.json: object 'Plain/Bad'"), std::string::npos)
        << flashFaults[0];
}

// Armour worn as regions of its wearer's clip must name a part and pictures that clip has, and
// one position per picture when it gives positions.
TEST(CreatureContentCheckTest, ArmourWearRegionsMustBeInTheWearersClip) {
    // The clip has the parts Body and Cone and the pictures body, cone and cone_1. Good keeps to
    // these. Bad breaks three rules: there is no part Hat, no picture cone_2, and only one
    // position for two pictures. Bare adds a fourth fault, armour with picture names on a creature
    // that has no movie clip.
    ContentCheckReport report = CheckFiles(
        {kCreatureMaterial,
         {"pictures/box.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)"},
         {"clips/wearer.clip.json", R"({
      "pictures": {"body": "pictures/box.svg", "cone": "pictures/box.svg", "cone_1": "pictures/box.svg"},
      "parts": [{"name": "Body", "picture": "body"}, {"name": "Cone", "picture": "cone"}],
      "sequences": [{"name": "Idle", "length": 4}]})"},
         {"templates/Wearer.json", R"({
      "components": [
        {"class": "Anim::MovieClip", "fields": {"clip": "clips/wearer.clip.json", "sequence": "Idle",
                                                "material": "materials/creature.json"}},
        {"class": "Game::Creature"}],
      "children": [
        {"name": "Good", "components": [{"class": "Game::Armor", "fields": {
          "clipPart": "Cone", "abrasionNames": ["cone", "cone_1"], "translatesAfterAbrase": [[0, 0], [0, -0.1]]}}]},
        {"name": "Bad", "components": [{"class": "Game::Armor", "fields": {
          "clipPart": "Hat", "abrasionNames": ["cone", "cone_2"], "translatesAfterAbrase": [[0, 0]]}}]}
      ]})"},
         {"templates/Bare.json", R"({
      "components": [{"class": "Game::Creature", "fields": {"initialColor": [1, 1, 1, 0.5]}}],
      "children": [{"name": "Cone", "components": [{"class": "Game::Armor", "fields": {"abrasionNames": ["cone"]}}]}]})"}});

    std::vector<std::string> wear;
    for (const ContentFault& f : report.faults.All())
        if (f.component == "Game::Armor") wear.push_back(f.Describe());
    ASSERT_EQ(wear.size(), 4u) << ::testing::PrintToString(wear);
    // Both texts must occur in the same fault, otherwise a field reported for one object could
    // pass for another.
    auto has = [&](const std::string& a, const std::string& b) {
        return std::any_of(wear.begin(), wear.end(), [&](const std::string& w) {
            return w.find(a) != std::string::npos && w.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("Wearer/Bad", "'clipPart'"));
    EXPECT_TRUE(has("Wearer/Bad", "'abrasionNames[1]'"));
    EXPECT_TRUE(has("Wearer/Bad", "'translatesAfterAbrase'"));
    EXPECT_TRUE(has("Bare/Cone", "movie clip"));
}

// The pole vaulter tells a tall nut by its name's ending only (its rule lives with the zombies).
TEST(CreatureContentCheckTest, ATallNutMustBeNamedAsOne) {
    // The file name stays TallNut.json while the folder and the plant's name vary, so two of them
    // fit in one content set.
    auto tallNut = [](const std::string& folder, const std::string& name) {
        return std::pair<std::string, std::string>{
            "templates/" + folder + "/TallNut.json",
            R"({"components": [{"class": "Game::Plant", "fields": {"name": ")" + name + R"("}}]})"};
    };
    ContentCheckReport report =
        CheckFiles({kCreatureMaterial,
                    tallNut("good", "巨墙高坚果"),
                    tallNut("bad", "巨墙"),
                    {"templates/bad/WallNut.json",
                     R"({"components": [{"class": "Game::Plant", "fields": {"name": "矮墙"}}]})"}});
    // One fault is wanted: 巨墙 in a TallNut file. The name 矮墙 lacks the ending too, but its file is
    // WallNut.json and the rule leaves it alone.
    std::vector<std::string> faults;
    for (const ContentFault& f : report.faults.All())
        if (f.message.find("pole vaulters") != std::string::npos) faults.push_back(f.Describe());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("templates/bad/TallNut.json"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace vorn::test
