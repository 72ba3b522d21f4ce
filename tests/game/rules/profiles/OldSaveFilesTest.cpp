// Files written before the records were saved from their field declarations must load with every
// value, in both encodings.
#include "engine/platform/Files.h"
#include "game/rules/profiles/RecordEncoding.h"
#include "game/rules/profiles/SavedFixtures.h"

namespace vorn::game {
namespace {

using namespace testing;

// Failed expectations here don't end the function, since a fatal assertion needs a void return
// type. After a bad read or decode the caller still receives a record, and the messages name the
// fixture.
template <class T>
T LoadFixture(RecordFormat format, const char* name) {
    ReadResult file = Files::ReadAll(FixturePath(name));
    EXPECT_TRUE(file.Ok()) << name << ": " << file.error;
    T record;
    std::string error;
    EXPECT_TRUE(RecordEncoding::Decode(format, file.data, record, error)) << name << ": " << error;
    return record;
}

// Builds the expected node states: 1 stands for an enabled node, 2 for a disabled one.
SerializableDictionary<std::string, int> FixtureNodeDictionary() {
    SerializableDictionary<std::string, int> nodes;
    for (const char* key : kFixtureEnabledNodes) nodes[key] = 1;
    for (const char* key : kFixtureDisabledNodes) nodes[key] = 2;
    return nodes;
}

TEST(OldSaveFilesTest, ABinaryPlayerKeepsEveryValueAndItsStoredTree) {
    Player p = LoadFixture<Player>(RecordFormat::Binary, "player_v1.bin");
    EXPECT_EQ(p, FixturePlayer());
    EXPECT_EQ(p.talantTree.PointedNodes(), FixtureNodeDictionary());
    EXPECT_EQ(p.name, "小明 Ming");
    EXPECT_EQ(p.exp, 4321.75f);
}

TEST(OldSaveFilesTest, ABinaryTreeKeepsItsStoredBonuses) {
    TalentTree t = LoadFixture<TalentTree>(RecordFormat::Binary, "talent_v1.bin");
    // The binary record carries the bonuses beside the nodes, and decoding must take them as they
    // are. Recomputing them would turn the stored 45 extra sun into 25.
    EXPECT_EQ(t, FixtureStoredTree());
    EXPECT_EQ(t.PointedNodes(), FixtureNodeDictionary());
    EXPECT_EQ(t.extraSun, 45) << "as stored, not the 25 its nodes give";
    EXPECT_TRUE(t.damageAddition.isContinous);
}

TEST(OldSaveFilesTest, AJsonPlayerKeepsEveryValue) {
    Player p = LoadFixture<Player>(RecordFormat::Json, "player_v1.json");
    Player expected = FixturePlayer();
    expected.talantTree = TalentTree();  // the text record leaves the tree to its own file
    EXPECT_EQ(p, expected);
}

TEST(OldSaveFilesTest, AJsonTreeRebuildsItsBonusesFromItsNodes) {
    TalentTree t = LoadFixture<TalentTree>(RecordFormat::Json, "talent_v1.json");
    EXPECT_EQ(t.version, 1);
    EXPECT_EQ(t.PointedNodes(), FixtureNodeDictionary());
    TalentTree expected = FixtureNodes();
    // The fixture tree counts 25 health from the disabled node: 50 - 25 leaves the 25 checked
    // below.
    expected.healthAddition -= 25;  // the disabled level node adds nothing after a rebuild
    EXPECT_EQ(t, expected);
    EXPECT_EQ(t.extraSun, 25);
    EXPECT_EQ(t.healthAddition, 25);
    EXPECT_EQ(t.friendZombieHealthAddition, 100);
    EXPECT_EQ(t.friendZombieDamageAddition[Element::Magic], 20);
    EXPECT_EQ(t.pitcherDamageBonus, 0.12f);
    EXPECT_TRUE(t.SpecialNodeEnabled("burning_sun"));
    EXPECT_FALSE(t.SpecialNodeEnabled("spore"));
}

// What loads from an old file is saved in today's format and comes back the same.
TEST(OldSaveFilesTest, ResavedOldRecordsReadBackUnchanged) {
    // In the Json pass the player's tree is empty before and after, because that record leaves it
    // out. The tree's own record is what carries the nodes there.
    for (RecordFormat format : {RecordFormat::Binary, RecordFormat::Json}) {
        bool binary = format == RecordFormat::Binary;
        Player p = LoadFixture<Player>(format, binary ? "player_v1.bin" : "player_v1.json");
        TalentTree t = LoadFixture<TalentTree>(format, binary ? "talent_v1.bin" : "talent_v1.json");
        std::string bytes, error;
        // Decoding into new objects makes a value lost in encoding show up as its default instead
        // of surviving from the first load.
        Player p2;
        TalentTree t2;
        ASSERT_TRUE(RecordEncoding::Encode(format, p, bytes, error)) << error;
        // The buffer is shared by both records, so the player has to be decoded before the tree is
        // encoded into it.
        ASSERT_TRUE(RecordEncoding::Decode(format, bytes, p2, error)) << error;
        ASSERT_TRUE(RecordEncoding::Encode(format, t, bytes, error)) << error;
        ASSERT_TRUE(RecordEncoding::Decode(format, bytes, t2, error)) << error;
        EXPECT_EQ(p2, p);
        EXPECT_EQ(t2, t);
    }
}

}  // namespace
}  // namespace vorn::game
