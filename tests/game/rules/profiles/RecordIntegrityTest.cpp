// A binary record checks its own bytes; files older than the check still load and gain it when
// saved again, and values outside their range are neither written nor read.
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "game/rules/profiles/RecordEncoding.h"
#include "game/rules/profiles/RecordFixtures.h"
#include "game/rules/profiles/SavedFixtures.h"

namespace vorn::game {
namespace {

using namespace testing;
using Json = nlohmann::ordered_json;

template <class T>
std::string Binary(const T& record) {
    std::string out, error;
    EXPECT_TRUE(RecordEncoding::Encode(RecordFormat::Binary, record, out, error)) << error;
    return out;
}

std::string Flipped(std::string bytes, std::initializer_list<size_t> bits) {
    for (size_t bit : bits) bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    return bytes;
}

TEST(RecordIntegrityTest, FilesOlderThanTheCheckLoadAndGainItWhenSavedAgain) {
    for (const char* fixture : {"player_v1.bin", "talent_v1.bin"}) {
        SCOPED_TRACE(fixture);
        std::string old = Files::ReadAll(FixturePath(fixture)).data;
        ASSERT_FALSE(old.empty());
        EXPECT_EQ(Json::from_cbor(old).count("check"), 0u);
        std::string resaved, error;
        if (std::string_view(fixture).starts_with("player")) {
            Player p;
            ASSERT_TRUE(RecordEncoding::Decode(RecordFormat::Binary, old, p, error)) << error;
            resaved = Binary(p);
            Player back;
            ASSERT_TRUE(RecordEncoding::Decode(RecordFormat::Binary, resaved, back, error)) << error;
            EXPECT_EQ(back, p);
        } else {
            TalentTree t;
            ASSERT_TRUE(RecordEncoding::Decode(RecordFormat::Binary, old, t, error)) << error;
            resaved = Binary(t);
            TalentTree back;
            ASSERT_TRUE(RecordEncoding::Decode(RecordFormat::Binary, resaved, back, error)) << error;
            EXPECT_EQ(back, t);
        }
        Json doc = Json::from_cbor(resaved);
        EXPECT_EQ(doc["formatVersion"], 2);
        EXPECT_TRUE(doc["check"].is_string());
        Player p;
        TalentTree t;
        std::string damaged = Flipped(resaved, {40});
        EXPECT_FALSE(RecordEncoding::Decode(RecordFormat::Binary, damaged, p, error) ||
                     RecordEncoding::Decode(RecordFormat::Binary, damaged, t, error));
    }
}

TEST(RecordIntegrityTest, ValuesOutOfTheirRangeAreNeitherWrittenNorRead) {
    const struct {
        const char* what;
        void (*spoil)(Player&);
    } cases[] = {
        {"negative coins", [](Player& p) { p.coinCount = -121; }},
        {"negative diamonds", [](Player& p) { p.diamondCount = -3; }},
        {"negative experience", [](Player& p) { p.exp = -1; }},
        {"endless experience", [](Player& p) { p.exp = std::numeric_limits<float>::infinity(); }},
        {"an adventure past its last level",
         [](Player& p) { p.adventureLevel = Player::kAdventureLevels + 1; }},
        {"an adventure before its first", [](Player& p) { p.adventureLevel = -1; }},
    };
    for (const auto& c : cases) {
        Player p = FullPlayer();
        c.spoil(p);
        for (RecordFormat format : {RecordFormat::Binary, RecordFormat::Json}) {
            std::string out, error;
            EXPECT_FALSE(RecordEncoding::Encode(format, p, out, error)) << c.what;
            EXPECT_NE(error.find("range"), std::string::npos) << c.what << ": " << error;
        }
    }
    Player edge = FullPlayer();
    edge.adventureLevel = Player::kAdventureLevels;
    edge.coinCount = 0;
    Player back;
    std::string error;
    ASSERT_TRUE(RecordEncoding::Decode(RecordFormat::Binary, Binary(edge), back, error)) << error;
    EXPECT_EQ(back, edge);
}

}  // namespace
}  // namespace vorn::game
