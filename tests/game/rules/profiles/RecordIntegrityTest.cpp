// A binary record checks its own bytes: a file damaged on the disk is refused (and its backup
// used), never read with changed values; files older than the check still load and gain it when
// saved again.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/rules/profiles/FileUtil.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/profiles/RecordEncoding.h"
#include "game/rules/profiles/RecordFixtures.h"
#include "game/rules/profiles/SavedFixtures.h"
#include "support/TempDataFolder.h"

namespace vorn::game {
namespace {

using namespace testing;
using Json = nlohmann::ordered_json;

// Encoding must succeed for the tests to mean anything; a failure is recorded here and the test
// goes on with the bytes it got.
template <class T>
std::string Binary(const T& record) {
    std::string out, error;
    EXPECT_TRUE(RecordEncoding::Encode(RecordFormat::Binary, record, out, error)) << error;
    return out;
}

// Bits are counted through the whole file from the lowest bit of byte 0, so bit 40 is the lowest
// bit of byte 5. Each must be below eight times the size, which is not checked. The bytes are
// taken by value and the caller's copy stays intact.
std::string Flipped(std::string bytes, std::initializer_list<size_t> bits) {
    for (size_t bit : bits) bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    return bytes;
}

// Every single flipped bit, and pairs of flipped bits near and far apart, of each record.
template <class T>
void ExpectEveryFlipRefused(const T& original, const char* what) {
    const std::string bytes = Binary(original);
    const size_t bits = bytes.size() * 8;
    int loaded = 0;
    // Each attempt starts from the good bytes and a new record, so flips do not add up. Loads are
    // counted instead of failing one by one, which gives a single line of output even if thousands
    // of flips get through.
    auto attempt = [&](std::initializer_list<size_t> flips) {
        T record;
        std::string error;
        if (RecordEncoding::Decode(RecordFormat::Binary, Flipped(bytes, flips), record, error)) ++loaded;
    };
    for (size_t bit = 0; bit < bits; ++bit) attempt({bit});
    // Pairs begin at every third bit. A gap of 1 hits neighbouring bits, 7 and 9 mostly fall in
    // adjacent bytes, and 1000 puts the flips 125 bytes apart; a record of 1000 bits or fewer
    // simply gets no pairs for that gap.
    for (size_t gap : {1u, 7u, 9u, 63u, 1000u})
        for (size_t bit = 0; bit + gap < bits; bit += 3) attempt({bit, bit + gap});
    EXPECT_EQ(loaded, 0) << what << ": damaged files that loaded";
}

TEST(RecordIntegrityTest, FlippedBitsNeverLoad) {
    ExpectEveryFlipRefused(FullPlayer(), "player");
    ExpectEveryFlipRefused(FullTree(), "talent tree");
    // An empty player has different lengths and contents from the filled one, so the check is not
    // proved on one layout alone.
    ExpectEveryFlipRefused(Player(), "empty player");
}

TEST(RecordIntegrityTest, AFileWithoutItsCheckIsRefusedWhateverItHolds) {
    const std::string bytes = Binary(FullPlayer());
    // Parsed once as a plain CBOR map, so that members can be changed without RecordEncoding
    // writing a matching check.
    Json doc = Json::from_cbor(bytes);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut before the check", bytes.substr(0, bytes.size() - 8)},
        {"check dropped",
         [&] {
             Json d = doc;
             // What remains is a well-formed map of the current format with every value intact. It
             // must still be refused, or removing the check would be enough to get round it.
             d.erase("check");
             auto b = Json::to_cbor(d);
             return std::string(b.begin(), b.end());
         }()},
        {"values edited and the old check kept",
         [&] {
             Json d = doc;
             // The new amount is within the allowed range, so nothing but the old check can give
             // the edit away.
             d["coinCount"] = 999999;
             auto b = Json::to_cbor(d);
             return std::string(b.begin(), b.end());
         }()},
        {"check in capitals",
         [&] {
             std::string b = bytes;
             // The check is the last eight characters of the file. Its spelling counts as well as
             // its value; otherwise some flipped bits would only change the case of a letter and
             // the file would load.
             for (size_t i = b.size() - 8; i < b.size(); ++i) b[i] = static_cast<char>(toupper(b[i]));
             return b;
         }()},
    };
    for (const auto& c : cases) {
        if (c.bytes == bytes) continue;  // capitals change nothing when the check has no letters
        Player p;
        std::string error;
        EXPECT_FALSE(RecordEncoding::Decode(RecordFormat::Binary, c.bytes, p, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(RecordIntegrityTest, FilesOlderThanTheCheckLoadAndGainItWhenSavedAgain) {
    for (const char* fixture : {"player_v1.bin", "talent_v1.bin"}) {
        SCOPED_TRACE(fixture);
        std::string old = Files::ReadAll(FixturePath(fixture)).data;
        // Stops at a fixture that could not be read, before its empty bytes reach the CBOR parser,
        // which would throw.
        ASSERT_FALSE(old.empty());
        EXPECT_EQ(Json::from_cbor(old).count("check"), 0u);
        std::string resaved, error;
        // The file name decides which record type to decode; both branches then do the same: load
        // the old file, save it again, and load the result.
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
        // Saving always writes the current format, whatever format the record was loaded from.
        EXPECT_EQ(doc["formatVersion"], 2);
        EXPECT_TRUE(doc["check"].is_string());
        Player p;
        TalentTree t;
        std::string damaged = Flipped(resaved, {40});
        // The bytes may hold a player or a tree, so both decoders are tried and neither may accept
        // them.
        EXPECT_FALSE(RecordEncoding::Decode(RecordFormat::Binary, damaged, p, error) ||
                     RecordEncoding::Decode(RecordFormat::Binary, damaged, t, error));
    }
}

TEST(RecordIntegrityTest, ValuesOutOfTheirRangeAreNeitherWrittenNorRead) {
    const struct {
        const char* what;
        // Receives a filled, valid player and breaks one field, so the refusal can be put down to
        // that field.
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
        // The range is checked on the way out in both formats, so a bad value in memory is
        // reported when saving and does not become a file that cannot be loaded again.
        for (RecordFormat format : {RecordFormat::Binary, RecordFormat::Json}) {
            std::string out, error;
            EXPECT_FALSE(RecordEncoding::Encode(format, p, out, error)) << c.what;
            EXPECT_NE(error.find("range"), std::string::npos) << c.what << ": " << error;
        }
    }
    // Both limits are inclusive: the last adventure level and zero coins are valid, while one step
    // further in either direction is refused.
    Player edge = FullPlayer();
    edge.adventureLevel = Player::kAdventureLevels;
    edge.coinCount = 0;
    Player back;
    std::string error;
    ASSERT_TRUE(RecordEncoding::Decode(RecordFormat::Binary, Binary(edge), back, error)) << error;
    EXPECT_EQ(back, edge);
}

class DamagedProfileFileTest : public vorn::testing::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        Log::SetQuiet(true);
        PlayerManager::Init();
    }
    // PlayerManager hands out paths relative to the data folder, and Files needs them in full. A
    // backup path is therefore derived first and completed afterwards.
    static std::string Full(const std::string& path) { return FileUtil::FullPath(path); }
    static std::string Bytes(const std::string& path) { return Files::ReadAll(Full(path)).data; }
};

// A refused load leaves every file of the profile byte for byte as it was.
TEST_F(DamagedProfileFileTest, AFlippedBitFallsBackToTheBackupAndChangesNoFile) {
    ASSERT_TRUE(PlayerManager::CreatePlayer("甲"));
    // 120 coins in the record against 0 in the backup make it plain which of the two files a load
    // has used.
    PlayerManager::CurrentPlayer()->coinCount = 120;
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayer());  // the backup holds 0 coins
    PlayerManager::CurrentPlayer()->talantTree.PointNode("spore.S");
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayerTalent());
    const std::string record = PlayerManager::RecordPath("甲");
    // The good bytes are read after the last save, so each round below starts from the final state
    // of the files.
    const std::string good = Bytes(record);
    const std::string backup = Bytes(Files::BackupPath(record));
    const std::string talent = Bytes(PlayerManager::TalentPath("甲"));

    const struct {
        const char* what;
        bool keepBackup;
        bool loads;
        // Read only when the load succeeds; in the second case it has no effect.
        int coins;
    } cases[] = {{"with its backup", true, true, 0}, {"without a backup", false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One bit in the first byte, one in the middle byte and the very last bit of the file:
        // damage at the start, in the values and in the check.
        for (size_t bit : {size_t{3}, good.size() * 4, good.size() * 8 - 1}) {
            std::string damaged = Flipped(good, {bit});
            ASSERT_TRUE(Files::WriteAtomic(Full(record), damaged));
            // The backup is put right after the record has been written, so each round starts with
            // the wanted backup, whatever an earlier round or that write left behind.
            if (c.keepBackup)
                ASSERT_TRUE(Files::WriteAtomic(Full(Files::BackupPath(record)), backup));
            else
                Files::Delete(Full(Files::BackupPath(record)));
            std::string message;
            std::shared_ptr<Player> loaded = PlayerManager::LoadPlayer("甲", &message);
            EXPECT_EQ(loaded != nullptr, c.loads) << bit;
            if (loaded) {
                EXPECT_EQ(loaded->coinCount, c.coins) << bit;
            }
            // The player is told in both cases, even when the backup could be loaded and the game
            // can go on.
            EXPECT_FALSE(message.empty()) << bit;
            // Loading from the backup does not repair the record; the damaged bytes stay until
            // something saves the profile.
            EXPECT_EQ(Bytes(record), damaged) << bit;
            if (c.keepBackup) {
                EXPECT_EQ(Bytes(Files::BackupPath(record)), backup) << bit;
            }
            EXPECT_EQ(Bytes(PlayerManager::TalentPath("甲")), talent) << bit;
        }
    }
}

}  // namespace
}  // namespace vorn::game
