/*
 * Feeds a made-up store and battle HUD to the content check and reads the faults it reports about
 * their purchase keys. Small helpers write the JSON, and the one test mixes matching entries with
 * four kinds of mismatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ContentCheck.h"
#include "support/ContentFixture.h"

namespace vorn::test {
namespace {

// Name and key are pasted in unescaped, so neither may hold a quote or backslash.
std::string Article(const std::string& name, const std::string& key) {
    return R"({"name": ")" + name +
           R"(", "components": [{"class": "Game::StoreItem", "fields": {"itemName": ")" + key +
           R"(", "prize": 10}}]})";
}

std::string Packet(const std::string& name, const std::string& key) {
    return R"({"name": ")" + name +
           R"(", "components": [{"class": "Game::SeedPacket", "fields": {"itemName": ")" + key + R"("}}]})";
}

// An article must unlock a packet, once; a packet waiting for a purchase must be sold.
TEST(StoreContentCheckTest, ArticlesAndThePacketsTheyUnlockAgree) {
    // "Sold" is the valid article; the other three are a repeated key, a key no packet has and an
    // empty key.
    std::string store = R"({"name": "StoreUI", "children": [)" + Article("Sold", "sold") + "," +
                        Article("Twice", "sold") + "," + Article("Idle", "idle") + "," +
                        Article("Keyless", "") + "]}";
    // An empty key is fine on a packet, unlike on an article: "Plain" is not waiting for a
    // purchase.
    std::string hud = R"({"name": "BattleHUD", "children": [)" + Packet("SoldPacket", "sold") + "," +
                      Packet("Orphan", "orphan") + "," + Packet("Plain", "") + "]}";
    // Both files go into one call because the keys are matched across them.
    ContentCheckReport report = CheckContentFiles(
        "store", {{"templates/ui/StoreUI.json", store}, {"templates/ui/BattleHUD.json", hud}});
    std::vector<std::string> faults;
    // Other faults in these bare objects are left out, so the count of four concerns the keys
    // alone.
    for (const ContentFault& f : report.faults.All())
        if (f.field == "itemName") faults.push_back(f.Describe());
    ASSERT_EQ(faults.size(), 4u) << ::testing::PrintToString(faults);
    auto has = [&](const std::string& part) {
        for (const std::string& f : faults)
            if (f.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Twice") && has("'sold' is sold by two articles")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(has("Idle") && has("'idle' unlocks no packet")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(has("Keyless") && has("needs the key")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(has("Orphan") && has("'orphan' is sold by no article")) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace vorn::test
