/*
 * Checks the key-value settings store through its static calls: typed reads with defaults, saving
 * to disk, and recovery from a damaged file. A set value can be read back at once, but it reaches
 * the file only through Flush, and Restart makes later reads depend on what was flushed. Several
 * tests plant or inspect the file directly through Files, using the same path as the store. The
 * store keeps its state behind static functions, so every test relies on the fixture to give it a
 * folder and settings of its own.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoredSettings.h"
#include "support/TempDataFolder.h"

namespace vorn {
namespace {

class StoredSettingsTest : public testing::TempDataFolder {
protected:
    // Built from the store's own file name, so text planted here is what the store loads and a
    // flush overwrites it.
    std::string FilePath() const { return DataFolder::Join(StoredSettings::kFileName); }
};

TEST_F(StoredSettingsTest, ReadsGiveTheirDefaultUntilSet) {
    // The default 7 differs from the 1 stored later, so the two reads of this key can tell a
    // fallback from a stored value.
    EXPECT_EQ(StoredSettings::GetInt("full_screen", 7), 7);
    EXPECT_EQ(StoredSettings::GetFloat("music_volumn", 1.0f), 1.0f);
    EXPECT_EQ(StoredSettings::GetString("Players", "none"), "none");
    EXPECT_FALSE(StoredSettings::HasKey("Players"));
    StoredSettings::SetInt("full_screen", 1);
    StoredSettings::SetFloat("music_volumn", 0.25f);
    StoredSettings::SetString("Players", "甲-乙");
    EXPECT_EQ(StoredSettings::GetInt("full_screen", 7), 1);
    EXPECT_EQ(StoredSettings::GetFloat("music_volumn", 1.0f), 0.25f);
    EXPECT_EQ(StoredSettings::GetString("Players", "none"), "甲-乙");
}

TEST_F(StoredSettingsTest, AKeyOfAnotherTypeReadsAsTheDefault) {
    StoredSettings::SetString("s", "text");
    StoredSettings::SetFloat("f", 0.5f);
    StoredSettings::SetInt("i", 3);
    EXPECT_EQ(StoredSettings::GetInt("s", -1), -1);
    // A stored 0.5 is not cut down to 0: an int read of a float counts as a mismatch and gives the
    // default.
    EXPECT_EQ(StoredSettings::GetInt("f", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("i", "d"), "d");
    // Int to float is the one conversion allowed here, so the stored 3 reads as 3.0 and the
    // default -1 is not used.
    EXPECT_EQ(StoredSettings::GetFloat("i", -1), 3.0f);
}

TEST_F(StoredSettingsTest, OnlyFlushedValuesSurviveARestart) {
    StoredSettings::SetInt("kept", 5);
    StoredSettings::SetFloat("volume", 0.8f);
    StoredSettings::SetString("name", "小明");
    ASSERT_TRUE(StoredSettings::Flush());
    // This set and the delete below come after the flush and stay in memory only. The restart
    // therefore forgets "lost" and brings "name" back.
    StoredSettings::SetInt("lost", 9);
    StoredSettings::DeleteKey("name");
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("kept"), 5);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.8f);
    EXPECT_EQ(StoredSettings::GetString("name"), "小明");
    EXPECT_FALSE(StoredSettings::HasKey("lost"));
    // Floats keep their type and short form on disk.
    EXPECT_NE(Files::ReadAll(FilePath()).data.find("0.8"), std::string::npos);
}

TEST_F(StoredSettingsTest, WholeNumbersPastTheIntRangeSurviveARestart) {
    // 2038-01-19 03:14:08 UTC is one second past the int range; an old int value still reads.
    const int64_t past2038 = int64_t(2147483647) + 1;
    StoredSettings::SetInt64("late", past2038);
    StoredSettings::SetInt64("early", 1700000000);
    StoredSettings::SetInt("old", 1600000000);
    ASSERT_TRUE(StoredSettings::Flush());
    Restart();
    EXPECT_EQ(StoredSettings::GetInt64("late"), past2038);
    EXPECT_EQ(StoredSettings::GetInt64("early"), 1700000000);
    // The width of the setter is not remembered: 1700000000 is below 2147483647, so the plain int
    // read accepts a value stored through SetInt64.
    EXPECT_EQ(StoredSettings::GetInt("early"), 1700000000) << "an int while it fits";
    EXPECT_EQ(StoredSettings::GetInt64("old"), 1600000000);
    StoredSettings::SetString("text", "12");
    // Text is not parsed as a number, so "12" gives the default -1 and not 12.
    EXPECT_EQ(StoredSettings::GetInt64("text", -1), -1);
    EXPECT_EQ(StoredSettings::GetInt64("missing", -2), -2);
}

TEST_F(StoredSettingsTest, UnknownKeysSurviveAFlush) {
    const char* foreign = R"({"future": [1, {"a": null}], "flag": true, "huge": 99999999999, "whole": 2.0})";
    // The file is planted before this test's first settings call, so the set and flush below have
    // to merge with its keys, not replace them.
    ASSERT_TRUE(Files::WriteAtomic(FilePath(), foreign));
    StoredSettings::SetInt("new", 1);
    ASSERT_TRUE(StoredSettings::Flush());
    auto doc = nlohmann::json::parse(Files::ReadAll(FilePath()).data);
    EXPECT_EQ(doc["future"], nlohmann::json::parse(R"([1, {"a": null}])"));
    EXPECT_EQ(doc["flag"], true);
    EXPECT_EQ(doc["huge"], 99999999999LL);
    // If 2.0 were written back as 2, it would parse as an integer and the key would have changed
    // type.
    EXPECT_TRUE(doc["whole"].is_number_float());
    EXPECT_EQ(doc["new"], 1);
}

TEST_F(StoredSettingsTest, ADamagedFileIsKeptAsideAndTheBackupUsed) {
    ASSERT_TRUE(Files::WriteAtomic(FilePath(), R"({"volume": 0.5})"));
    // The second write turns the good first file into the backup, and its cut-off JSON cannot be
    // parsed. The 0.5 read below can only come from that backup.
    ASSERT_TRUE(Files::WriteAtomic(FilePath(), "{\"volume\": 0."));
    Restart();
    EXPECT_EQ(StoredSettings::GetFloat("volume", 1), 0.5f);
    EXPECT_EQ(Files::ReadAll(FilePath() + ".damaged").data, "{\"volume\": 0.");
    EXPECT_EQ(Files::ReadAll(FilePath()).data, "{\"volume\": 0.") << "left as it was until a flush";
}

TEST_F(StoredSettingsTest, ADamagedFileWithoutBackupGivesDefaults) {
    ASSERT_TRUE(Files::WriteAtomic(FilePath(), "\x01\x02 not json"));
    EXPECT_EQ(StoredSettings::GetInt("x", 4), 4);
    EXPECT_TRUE(Files::Exists(FilePath() + ".damaged"));
}

TEST_F(StoredSettingsTest, AFailedFlushLeavesTheFileOnDisk) {
    StoredSettings::SetInt("v", 1);
    ASSERT_TRUE(StoredSettings::Flush());
    std::string before = Files::ReadAll(FilePath()).data;
    StoredSettings::SetInt("v", 2);
    // The failure is set up after one good flush, so there is a complete file holding 1 to compare
    // with when writing 2 fails.
    Files::FailWritesAt(WriteStage::Write);
    EXPECT_FALSE(StoredSettings::Flush());
    EXPECT_EQ(Files::ReadAll(FilePath()).data, before);
}

}  // namespace
}  // namespace vorn
