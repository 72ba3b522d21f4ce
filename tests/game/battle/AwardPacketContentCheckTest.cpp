/*
 * Feeds a small content set, held in memory as path and JSON text pairs, to the content check and
 * tests how it matches plants awarded by levels with the packets in the battle HUD. Three helpers
 * write the JSON for a plant, a packet and a level, and a fourth runs the check and keeps just the
 * faults on awards and unlock levels. The single test mixes three wrong entries with entries that
 * must pass, so the fault count matters as much as the texts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentCheck.h"
#include "support/ContentFixture.h"

namespace vorn::test {
namespace {


// The faults the award check writes over a content folder of just these files.
std::vector<std::string> AwardFaults(const std::vector<std::pair<std::string, std::string>>& files) {
    ContentCheckReport report = CheckContentFiles("awards", files);
    std::vector<std::string> faults;
    // Faults on other fields are dropped, so whatever else the check says about these bare files
    // can't change the count the test relies on.
    for (const ContentFault& f : report.faults.All())
        if (f.field == "winPlant" || f.field == "unlockLevel") faults.push_back(f.Describe());
    return faults;
}

// The component list is empty because the awards and packets only need a plant file at this path
// to point to.
std::pair<std::string, std::string> Plant(const std::string& name) {
    return {"templates/plants/" + name + ".json", R"({"components": []})"};
}

// `more` is pasted as it is into the fields object straight after the plant, so it must be empty
// or begin with a comma, as in `, "unlockLevel": 3`.
std::string Packet(const std::string& plant, const std::string& more) {
    return R"({"name": ")" + plant +
           R"(", "components": [{"class": "Game::SeedPacket", "fields": {"plant": "templates/plants/)" +
           plant + R"(.json")" + more + "}}]}";
}

// Ids count from 0 while unlock levels count from 1: the award of id 0 must open on level 1, that
// of id 1 on level 2.
std::pair<std::string, std::string> Level(const std::string& file, int id, const std::string& plant,
                                          const std::string& type = "Adventure") {
    return {"levels/" + file + ".json", R"({"class": "Game::GeneralLevelAsset", "fields": {"id": )" +
                                            std::to_string(id) + R"(, "type": ")" + type +
                                            R"(", "winPlant": "templates/plants/)" + plant + R"(.json"}})"};
}

// Every award must open its packet on the next level, and a packet opening inside the made act
// must be awarded or sold; starting packets, later acts and other modes are left alone.
TEST(AwardPacketContentCheckTest, AwardsAndPacketUnlocksAgree) {
    std::string hud = R"({"name": "BattleHUD", "children": [)" + Packet("Right", R"(, "unlockLevel": 1)") +
                      "," + Packet("Late", R"(, "unlockLevel": 3)") + "," +
                      Packet("Loose", R"(, "unlockLevel": 4)") + "," +
                      Packet("Sold", R"(, "unlockLevel": 5, "itemName": "shop")") + "," +
                      Packet("Starter", "") + "," + Packet("LaterAct", R"(, "unlockLevel": 12)") + "," +
                      Packet("Minigame", R"(, "unlockLevel": 15)") + "]}";
    std::vector<std::string> faults = AwardFaults({Plant("Right"),
                                                   Plant("Late"),
                                                   Plant("Loose"),
                                                   Plant("Sold"),
                                                   Plant("Starter"),
                                                   Plant("LaterAct"),
                                                   Plant("Minigame"),
                                                   Plant("Unlisted"),
                                                   {"templates/ui/BattleHUD.json", hud},
                                                   Level("A", 0, "Right"),
                                                   Level("B", 1, "Late"),
                                                   Level("C", 2, "Unlisted"),
                                                   Level("M", 3, "Minigame", "Minigame")});
    // Exactly three also proves that Right, Sold, Starter, LaterAct and Minigame raise nothing.
    ASSERT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
    // Looks through the whole list, so the order in which faults are reported doesn't matter.
    auto has = [&](const std::string& part) {
        for (const std::string& f : faults)
            if (f.find(part) != std::string::npos) return true;
        return false;
    };
    // Level B has id 1, so its plant should open on 2, but the Late packet says 3.
    EXPECT_TRUE(has("levels/B.json") && has("must have unlockLevel 2, not 3"))
        << ::testing::PrintToString(faults);
    // The plant file exists, but the HUD holds no packet for it.
    EXPECT_TRUE(has("levels/C.json") && has("Unlisted.json' has no packet"))
        << ::testing::PrintToString(faults);
    // Loose is neither the award of a level here nor given an item name, unlike Sold.
    EXPECT_TRUE(has("Loose.json' opens on adventure level 4")) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace vorn::test
