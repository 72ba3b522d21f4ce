// Profiles outlive their list: a lost or damaged settings file, or a profile dropped from the
// list, must not cost the player a profile whose files are still there.
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoredSettings.h"
#include "game/rules/profiles/FileUtil.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/profiles/ProfileNames.h"
#include "support/TempDataFolder.h"

namespace vorn::game {
namespace {

using Names = std::vector<std::string>;

// SetUp leaves PlayerManager uninitialised, so a test must call Restart, directly or through
// MakeProfiles, before it touches a profile. Restart stands for closing the game and starting it
// again: what a test sees afterwards has to come from the files.
class ProfileListRecoveryTest : public vorn::testing::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        Log::SetQuiet(true);
    }
    void Restart() {
        TempDataFolder::Restart();
        Log::SetQuiet(true);
        PlayerManager::Init();
    }
    static std::string SettingsFile() { return DataFolder::Join(StoredSettings::kFileName); }
    static std::string RecordFile(const std::string& name) {
        return FileUtil::FullPath(PlayerManager::RecordPath(name));
    }
    // Writes straight to the path without going through Files, so the old bytes are lost and no
    // backup is made of them. The stream is a temporary that closes at the end of the statement,
    // so the next call already finds the whole file.
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Three profiles with their own coins; "小明" also has a talent file.
    void MakeProfiles() {
        // A failed ASSERT in here leaves only this helper; the calling test goes on with whatever
        // profiles were made.
        Restart();
        for (const char* name : {"b", "小明", "a"}) {
            ASSERT_TRUE(PlayerManager::CreatePlayer(name)) << name;
            // The length is in bytes, not characters: "小明" takes six bytes in UTF-8 and gets 60
            // coins, while "a" and "b" get 10 each. Tests work the figure out again from the name,
            // so no table of coins is needed.
            PlayerManager::CurrentPlayer()->coinCount = static_cast<int>(std::string(name).size()) * 10;
            ASSERT_TRUE(PlayerManager::SaveCurrentPlayer());
        }
        ASSERT_TRUE(PlayerManager::SetCurrentPlayerName("小明"));
        PlayerManager::CurrentPlayer()->talantTree.PointNode("spore.S");
        ASSERT_TRUE(PlayerManager::SaveCurrentPlayerTalent());
        // Files the folder may hold that are no profile of their own.
        std::string folder = FileUtil::FullPath(PlayerManager::PlayerFolderName());
        Write(folder + "/notes.txt", "x");
        Write(folder + "/profile-_61", "not how \"a\" is written");
        Write(folder + "/profile-a_2db", "a name with a dash");
    }
};

TEST_F(ProfileListRecoveryTest, AStartWithoutTheStoredListFindsEveryProfileAgainAndSaysSo) {
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; SettingsFile is
        // static and can be called without the fixture object.
        void (*damage)();
    } cases[] = {
        {"settings deleted with their backup",
         [] {
             // The backup has to go as well, or the list could be restored from it and the search
             // through the profile files would not be reached.
             Files::Delete(SettingsFile());
             Files::Delete(Files::BackupPath(SettingsFile()));
         }},
        {"settings damaged without a backup",
         [] {
             // The text ends inside a string, so it does not parse at all.
             Write(SettingsFile(), "{\"Players\": \"a-b");
             Files::Delete(Files::BackupPath(SettingsFile()));
         }},
        {"the list stored as a number",
         [] {
             // This one parses as JSON and only the type of the list is wrong, so a check for
             // broken text alone would not notice it.
             Write(SettingsFile(), "{\"Players\": 7, \"sound_volumn\": 0.5}");
             Files::Delete(Files::BackupPath(SettingsFile()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeProfiles();
        c.damage();
        Restart();
        Names names = PlayerManager::PlayerNames();
        // The order in which the files are found is not part of the promise. Sorting goes by byte
        // value, which puts "小明" last, and the check of the talent tree below relies on that.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (Names{"a", "b", "小明"}));
        ASSERT_NE(PlayerManager::CurrentPlayer(), nullptr);
        // The list is asked for again because the local copy has been sorted and its front may be
        // another name.
        EXPECT_EQ(PlayerManager::CurrentPlayerName(), PlayerManager::PlayerNames().front());
        // There is exactly one message, and its count of 3 also shows that the stray files from
        // MakeProfiles, the backups and the talent file were not taken for profiles.
        EXPECT_EQ(PlayerManager::TakeMessages(),
                  (Names{"玩家列表丢失或已损坏，已从存档文件中找回3个玩家。"}));
        for (const std::string& name : names) {
            ASSERT_TRUE(PlayerManager::SetCurrentPlayerName(name)) << name;
            EXPECT_EQ(PlayerManager::CurrentPlayer()->coinCount, static_cast<int>(name.size()) * 10) << name;
        }
        // The loop left the last sorted name, "小明", as the current player, the one profile with a
        // talent file.
        EXPECT_TRUE(PlayerManager::CurrentPlayer()->talantTree.NodePointed("spore.S"));
        // The rebuilt list is stored again, so the next start needs no rebuilding.
        Restart();
        EXPECT_EQ(PlayerManager::PlayerNames().size(), 3u);
        EXPECT_TRUE(PlayerManager::TakeMessages().empty());
        // The cases share one data folder, so the profiles must be gone before MakeProfiles
        // creates the same names again.
        for (const std::string& name : names) ASSERT_TRUE(PlayerManager::DeletePlayer(name));
    }
}

TEST_F(ProfileListRecoveryTest, AnEmptyStoredListIsKeptAsTheListAndAFreshStartSaysNothing) {
    Restart();
    // On a first start there is neither a list nor a profile file; finding nothing must not be
    // reported as a lost list.
    EXPECT_TRUE(PlayerManager::PlayerNames().empty());
    EXPECT_TRUE(PlayerManager::TakeMessages().empty());
    MakeProfiles();
    StoredSettings::SetString("Players", "");
    ASSERT_TRUE(StoredSettings::Flush());
    Restart();
    // The records made above are still on the disk, yet no name comes back: a list that can be
    // read is believed, and the files are not searched.
    EXPECT_TRUE(PlayerManager::PlayerNames().empty());
    EXPECT_EQ(PlayerManager::CurrentPlayer(), nullptr);
}

TEST_F(ProfileListRecoveryTest, CreatingAnUnlistedProfileTakesItsFilesBack) {
    MakeProfiles();
    // Drops "b" and "小明" from the list while their files stay. The flush puts the shortened list
    // on the disk, where the restart reads it.
    StoredSettings::SetString("Players", "a");
    ASSERT_TRUE(StoredSettings::Flush());
    std::string record = Files::ReadAll(RecordFile("小明")).data;
    Restart();
    ASSERT_EQ(PlayerManager::PlayerNames(), (Names{"a"}));

    ProfileResult created = PlayerManager::CreatePlayer("小明");
    ASSERT_TRUE(created) << created.message;
    EXPECT_EQ(created.message, "已找回不在玩家列表中的玩家“小明”的存档。");
    // The profile taken back goes to the front of the list, ahead of "a".
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"小明", "a"}));
    // Six bytes of name times 10, as MakeProfiles saved it; a new profile would not have these
    // coins.
    EXPECT_EQ(PlayerManager::CurrentPlayer()->coinCount, 60);
    EXPECT_TRUE(PlayerManager::CurrentPlayer()->talantTree.NodePointed("spore.S"));
    EXPECT_EQ(Files::ReadAll(RecordFile("小明")).data, record) << "taken back, not written anew";

    // A record that cannot be read is never replaced by a new profile.
    Write(RecordFile("b"), "damaged");
    // Without this the record could still be read from its backup and the refusal would not be
    // tested.
    Files::Delete(Files::BackupPath(RecordFile("b")));
    ProfileResult refused = PlayerManager::CreatePlayer("b");
    EXPECT_FALSE(refused);
    // The first line tells the player that the name is taken by an unlisted file, the second why
    // that file could not simply be taken back.
    EXPECT_EQ(refused.message,
              "已有名为“b”的存档文件（不在玩家列表中），请换一个名字。\n"
              "玩家“b”的存档文件已损坏，无法读取。文件已原样保留。");
    EXPECT_EQ(Files::ReadAll(RecordFile("b")).data, "damaged");
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"小明", "a"}));
}

TEST_F(ProfileListRecoveryTest, OnlyNamesTheEncodingWritesAreReadBackFromFileNames) {
    const struct {
        const char* file;
        // Holds no value where the file name must not be read as a profile.
        std::optional<std::string> name;
    } cases[] = {
        {"profile-a", "a"},
        {"profile-_41lice", "Alice"},
        {"profile-_e5_b0_8f_e6_98_8e", "小明"},
        {"profile-a.bak", std::nullopt},
        {"profile-a.talent", std::nullopt},
        {"profile-a.damaged", std::nullopt},
        {"profile-", std::nullopt},
        {"profile-_61", std::nullopt},  // "a" is written as itself
        {"profile-_4", std::nullopt},   // cut short
        {"profile-_4G", std::nullopt},  // not hex
        {"profile-_2d", std::nullopt},  // "-" is no name
        {"profile-_0a", std::nullopt},  // a line break is no name
        {"profile-_ff", std::nullopt},  // not UTF-8
        {"settings.json", std::nullopt},
    };
    // An escape is an underscore and two hex digits for one byte: "_41" gives "A", and the six
    // escapes of the third case give the six UTF-8 bytes of "小明". A name is accepted only in the
    // spelling the encoding itself would write, so two files can never stand for the same profile.
    for (const auto& c : cases) EXPECT_EQ(ProfileNames::NameOfFile(c.file), c.name) << c.file;
}

}  // namespace
}  // namespace vorn::game
