/*
 * Sends filled records through RecordEncoding in its two formats, JSON text and binary CBOR, and
 * checks what comes back. The round trips go from a fixture through Encoded to Decodes and end in
 * a comparison with the original; the error cases feed in hand-written text or a CBOR map changed
 * by EditedBinary. The formats follow different rules: text tolerates absent members and works out
 * talent bonuses from the nodes, while binary keeps bonuses as stored and refuses a map whose
 * members do not match. A failed decode has to give a reason and, as FromJson checks for text,
 * leave the target record untouched.
 */
#include <nlohmann/json.hpp>

#include "game/rules/profiles/RecordEncoding.h"
#include "game/rules/profiles/RecordFixtures.h"

namespace vorn::game {
namespace {

using testing::FullPlayer;
using testing::FullTree;
using Json = nlohmann::ordered_json;

// A failed encode is recorded as a test failure but does not stop the test, which then goes on
// with whatever is in the output string.
template <class T>
std::string Encoded(RecordFormat format, const T& record) {
    std::string out, error;
    EXPECT_TRUE(RecordEncoding::Encode(format, record, out, error)) << error;
    return out;
}

// Holds every decode in these tests to one rule: the error text is empty exactly when decoding
// succeeds. Callers that expect a refusal pass a pointer to get the reason.
template <class T>
bool Decodes(RecordFormat format, std::string_view bytes, T& out, std::string* why = nullptr) {
    std::string error;
    bool ok = RecordEncoding::Decode(format, bytes, out, error);
    EXPECT_EQ(ok, error.empty()) << error;
    if (why) *why = error;
    return ok;
}

Player FromJson(const std::string& text, std::string* why = nullptr) {
    Player p;
    // No readable record can hold this value, since negative coins are refused, so finding it
    // afterwards proves that nothing was assigned.
    p.coinCount = -999;  // a failed decode must not leave a half record
    bool ok = Decodes(RecordFormat::Json, text, p, why);
    if (!ok) {
        EXPECT_EQ(p.coinCount, -999);
    }
    return p;
}

TEST(RecordEncodingTest, JsonPlayerRoundTripLeavesTheTreeToItsOwnFile) {
    Player original = FullPlayer();
    Player decoded;
    ASSERT_TRUE(Decodes(RecordFormat::Json, Encoded(RecordFormat::Json, original), decoded));
    Player expected = original;
    // The text of a player leaves the tree out, so the decoded player has a newly constructed one
    // in place of the fixture's.
    expected.talantTree = TalentTree();
    EXPECT_EQ(decoded, expected);
}

TEST(RecordEncodingTest, JsonMembersComeInTheirOrder) {
    Json doc = Json::parse(Encoded(RecordFormat::Json, FullPlayer()));
    std::vector<std::string> members;
    // The order can be checked only because ordered_json keeps members as they stand in the text;
    // the default json type would sort them by name.
    for (auto& [key, value] : doc.items()) members.push_back(key);
    EXPECT_EQ(members,
              (std::vector<std::string>{"record", "formatVersion", "name", "coinCount", "diamondCount",
                                        "adventureLevel", "exp", "purchasedItemDict", "completedMinigameDict",
                                        "challengeLevelDict", "survivalLevelDict"}));
    EXPECT_EQ(doc["record"], "Player");
    EXPECT_EQ(doc["formatVersion"], 2);
    // In text a dictionary is two parallel arrays, where the key at one index belongs to the value
    // at the same index: 2 goes with 31 and 7 with 2.
    EXPECT_EQ(doc["survivalLevelDict"], Json::parse(R"({"keys": [2, 7], "values": [31, 2]})"));
    // 4321.75 has an exact float value, so no rounding digits appear in the text.
    EXPECT_EQ(doc["exp"].dump(), "4321.75");
    Json tree = Json::parse(Encoded(RecordFormat::Json, FullTree()));
    EXPECT_EQ(tree["record"], "TalentTree");
    // Index 2 is the first member after the two of the header, "record" and "formatVersion".
    EXPECT_EQ(std::next(tree.begin(), 2).key(), "version");
    EXPECT_EQ(tree.size(), 4u) << "derived bonuses are not part of the text";
    std::string text = Encoded(RecordFormat::Json, FullPlayer());
    EXPECT_NE(text.find("\n    \"coinCount\": 12345,\n"), std::string::npos) << "pretty printed";
    EXPECT_NE(text.find("小明"), std::string::npos) << "UTF-8, not escapes";
}

TEST(RecordEncodingTest, JsonTreeRebuildsItsBonusesFromItsNodes) {
    TalentTree original = FullTree();
    TalentTree decoded;
    ASSERT_TRUE(Decodes(RecordFormat::Json, Encoded(RecordFormat::Json, original), decoded));
    EXPECT_EQ(decoded.PointedNodes(), original.PointedNodes());
    // The disabled level node's step is gone after the rebuild; everything else is equal.
    TalentTree expected = original;
    // The fixture points health_addition.2 and then disables it, which leaves its 25 in the bonus.
    // A rebuild adds up enabled nodes only, so the decoded tree is lower by that step.
    expected.healthAddition -= 25;
    EXPECT_EQ(decoded, expected);
}

// The nodes are dropped and the bonuses with them, but the stored version number is kept as it was
// read. The text has no record header; it passes as a file of the first format because the tree's
// fields are all there.
TEST(RecordEncodingTest, JsonTreeOfAnotherVersionGivesThePointsBack) {
    TalentTree decoded;
    ASSERT_TRUE(Decodes(
        RecordFormat::Json,
        R"({"version": 2, "m_PointedNodeDictionary": {"keys": ["extra_sun.1"], "values": [1]}})", decoded));
    EXPECT_EQ(decoded.pointedNodeCount(), 0);
    EXPECT_EQ(decoded.extraSun, 0);
    EXPECT_EQ(decoded.version, 2);
}

// Unlike text, a binary player carries its talent tree, so the whole record is compared. The odd
// bonus values below could not survive if loading worked the bonuses out again from the nodes.
TEST(RecordEncodingTest, BinaryRoundTripsKeepEveryFieldAsStored) {
    Player original = FullPlayer();
    original.talantTree.sunRecoveryRate = 0.6f;  // not what the nodes give: kept as stored
    Player decoded;
    ASSERT_TRUE(Decodes(RecordFormat::Binary, Encoded(RecordFormat::Binary, original), decoded));
    EXPECT_EQ(decoded, original);

    TalentTree tree = FullTree();
    tree.version = 7;  // no version check on a binary load
    tree.projectileSpeedBonus = 1.5f;
    TalentTree decodedTree;
    ASSERT_TRUE(Decodes(RecordFormat::Binary, Encoded(RecordFormat::Binary, tree), decodedTree));
    EXPECT_EQ(decodedTree, tree);
}

TEST(RecordEncodingTest, AJsonRecordLackingMembersKeepsConstructedValues) {
    // Covers four kinds of gap at once: members that are absent, a null dictionary, a dictionary
    // without its keys, and an unknown member, which is ignored.
    Player p = FromJson(R"({"record": "Player", "formatVersion": 1,
                            "name": "甲", "coinCount": 5, "completedMinigameDict": null,
                            "survivalLevelDict": {"values": []}, "unknown": [1, 2]})",
                        nullptr);
    EXPECT_EQ(p.name, "甲");
    EXPECT_EQ(p.coinCount, 5);
    EXPECT_EQ(p.diamondCount, 0);
    EXPECT_TRUE(p.purchasedItemDict.empty());
    EXPECT_TRUE(p.completedMinigameDict.empty());

    TalentTree t;
    ASSERT_TRUE(Decodes(RecordFormat::Json, R"({"record": "TalentTree", "formatVersion": 1})", t));
    // With no version in the text the tree keeps the one it was constructed with.
    EXPECT_EQ(t.version, TalentTree::Version);
}

TEST(RecordEncodingTest, AJsonDictionaryWithARepeatedKeyKeepsTheLaterValue) {
    Player p = FromJson(R"({"record": "Player", "formatVersion": 1,
                            "challengeLevelDict": {"keys": [3, 1, 3], "values": [1, 2, 9]}})");
    // The pairs are taken in order: 3 gets 1, 1 gets 2, then 3 is overwritten with 9. Two entries
    // remain out of three pairs.
    EXPECT_EQ(p.challengeLevelDict, (SerializableDictionary<int, int>{{1, 2}, {3, 9}}));
}

TEST(RecordEncodingTest, MalformedJsonRecordsAreErrors) {
    // Left open after the comma; each case that uses it adds one member and the closing brace, so
    // the header is in order and the member is what gets refused.
    const std::string header = R"({"record": "Player", "formatVersion": 1, )";
    // The numeric cases sit just outside their types: 3000000000 is above the int limit of
    // 2147483647, and 1e300 is far beyond the largest float. Arrays of unequal length and the list
    // of pairs, which is the binary form of a dictionary, are refused too.
    const std::string cases[] = {
        "",
        "[1, 2]",
        header + R"("coinCount": "many"})",
        header + R"("coinCount": 1.5})",
        header + R"("coinCount": 3000000000})",
        header + R"("exp": 1e300})",
        header + R"("purchasedItemDict": {"keys": ["a", "b"], "values": [true]}})",
        header + R"("purchasedItemDict": {"keys": [1], "values": [true]}})",
        header + R"("purchasedItemDict": [["a", true]]})",
        header + R"("name": "a"} trailing)",
    };
    for (const std::string& text : cases) {
        std::string why;
        // The returned player is not needed; FromJson has already checked that the failed decode
        // left it alone.
        FromJson(text, &why);
        EXPECT_FALSE(why.empty()) << text;
    }
}

// A binary record is a map; these edit one of the full player's members. The file is made one of
// format 1, which carries no check of its bytes, so what is refused is the edit itself.
std::string EditedBinary(const std::function<void(Json&)>& edit) {
    Json doc = Json::from_cbor(Encoded(RecordFormat::Binary, FullPlayer()));
    doc.erase("check");
    doc["formatVersion"] = 1;
    // Runs after the format has been set to 1, so an edit can still choose another format, as the
    // first case below does with 3.
    edit(doc);
    std::vector<uint8_t> bytes = Json::to_cbor(doc);
    return std::string(bytes.begin(), bytes.end());
}

TEST(RecordEncodingTest, BinaryRecordsOfAnotherShapeAreErrors) {
    struct Case {
        const char* what;
        std::function<void(Json&)> edit;
        // Text that the error must contain. It shows that the record was refused for the edit and
        // not for some unrelated reason.
        const char* mentions;
    } cases[] = {
        {"a newer format", [](Json& d) { d["formatVersion"] = 3; }, "format 3"},
        {"another record", [](Json& d) { d["record"] = "TalentTree"; }, "TalentTree"},
        {"a missing field", [](Json& d) { d.erase("coinCount"); }, "coinCount"},
        {"an extra field", [](Json& d) { d["cheat"] = 1; }, "members"},
        {"a wrong type", [](Json& d) { d["exp"] = "lots"; }, "exp"},
        {"text arrays in binary", [](Json& d) { d["survivalLevelDict"] = Json::object(); },
         "survivalLevelDict"},
        {"a broken entry", [](Json& d) { d["survivalLevelDict"] = Json::parse("[[1]]"); },
         "survivalLevelDict"},
        {"a negative bonus", [](Json& d) { d["talantTree"]["healthBonus"] = -0.5; }, "healthBonus"},
        {"an endless bonus",
         [](Json& d) { d["talantTree"]["damageBonus"]["fire"] = std::numeric_limits<double>::infinity(); },
         "damageBonus.fire"},
        {"a bonus that is not a number",
         [](Json& d) { d["talantTree"]["cooldownReduction"] = std::numeric_limits<double>::quiet_NaN(); },
         "cooldownReduction"},
        {"a negative sun bonus", [](Json& d) { d["talantTree"]["extraSun"] = -25; }, "extraSun"},
        {"negative coins", [](Json& d) { d["coinCount"] = -121; }, "coinCount"},
        {"negative diamonds", [](Json& d) { d["diamondCount"] = -1; }, "diamondCount"},
        {"negative experience", [](Json& d) { d["exp"] = -0.5; }, "exp"},
        {"an adventure beyond its levels", [](Json& d) { d["adventureLevel"] = 51; }, "at most 50"},
        {"an adventure below its first level", [](Json& d) { d["adventureLevel"] = -1; }, "adventureLevel"},
        {"a check on a format without one", [](Json& d) { d["check"] = "00000000"; }, "members"},
    };
    for (auto& c : cases) {
        Player p;
        std::string why;
        EXPECT_FALSE(Decodes(RecordFormat::Binary, EditedBinary(c.edit), p, &why)) << c.what;
        EXPECT_NE(why.find(c.mentions), std::string::npos) << c.what << ": " << why;
    }
    // These bytes are an undamaged player, so only the record kind can be at fault, and the error
    // has to name the kind that was found.
    TalentTree t;
    std::string why;
    EXPECT_FALSE(Decodes(RecordFormat::Binary, Encoded(RecordFormat::Binary, FullPlayer()), t, &why));
    EXPECT_NE(why.find("Player"), std::string::npos) << why;
}

TEST(RecordEncodingTest, TextThatIsNotUtf8CannotBeWrittenAsJson) {
    Player p;
    // The bytes FF and FE occur nowhere in valid UTF-8. By default nlohmann's dump throws on such
    // text, and Encode has to turn that into a false result with a reason.
    p.name = "\xff\xfe";
    std::string out, error;
    EXPECT_FALSE(RecordEncoding::Encode(RecordFormat::Json, p, out, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vorn::game
