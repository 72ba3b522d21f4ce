/*
 * Runs the profile store against real files in a temporary folder: creating, switching, renaming,
 * deleting, saving and recovering profiles, and the messages given when something fails. The order
 * of the profiles lives in a stored setting, their content in record and talent files, and the
 * cases compare these with what the manager holds in memory. Restart drops that memory and lets
 * Init load it again, so a check made after it shows what really reached the disk.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoredSettings.h"
#include "game/rules/profiles/FileUtil.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/profiles/ProfileNames.h"
#include "support/TempDataFolder.h"

namespace vorn::game {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// SetUp does not initialise the player manager, so a test has to call Init or Restart before it
// uses profiles.
class PlayerManagerTest : public vorn::testing::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        Log::SetQuiet(true);
    }

    // Everything in memory is forgotten, as when the program starts again.
    void Restart(bool dev = false) {
        TempDataFolder::Restart();
        Log::SetQuiet(true);
        // The run mode has to be set before Init, because development runs and the shipped game
        // load different profile lists and folders.
        Application::SetDevRun(dev);
        PlayerManager::Init();
    }
    // The path follows the current run mode: in a development run it leads into Players_Editor,
    // otherwise into Players.
    static std::string RecordFile(const std::string& name) {
        return FileUtil::FullPath(PlayerManager::RecordPath(name));
    }
    static std::string TalentFile(const std::string& name) {
        return FileUtil::FullPath(PlayerManager::TalentPath(name));
    }
    static std::string Bytes(const std::string& path) { return Files::ReadAll(path).data; }
    // Writes in place, the way a crash or a disk fault damages a file (no backup is made).
    static void Overwrite(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Each created profile goes to the front and becomes current, so the last name given ends up
    // current and the list reads backwards. A failed assertion leaves only this helper; the
    // calling test goes on.
    static void Create(std::initializer_list<const char*> names) {
        for (const char* name : names) ASSERT_TRUE(PlayerManager::CreatePlayer(name)) << name;
    }
    // Every file below the data folder, relative to it.
    Names AllFiles() const {
        Names out;
        std::string root = DataFolder::Path();
        for (auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) out.push_back(fs::relative(entry.path(), root).string());
        // Directory iteration has no fixed order, so the names are sorted to make two listings
        // comparable.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(PlayerManagerTest, WithoutProfilesThereIsNoCurrentPlayer) {
    PlayerManager::Init();
    EXPECT_EQ(PlayerManager::CurrentPlayer(), nullptr);
    // The placeholder contains “-”, which is refused in profile names, so no created profile can
    // be mistaken for it.
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "#-无玩家-#");
    EXPECT_TRUE(PlayerManager::PlayerNames().empty());
    EXPECT_TRUE(fs::is_directory(FileUtil::FullPath("Players")));
    EXPECT_TRUE(PlayerManager::TakeMessages().empty());
}

TEST_F(PlayerManagerTest, CreatedProfilesComeFirstAndSurviveARestart) {
    Restart();
    Create({"甲", "乙"});
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "乙");
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"乙", "甲"}));
    // The setting joins the names with “-”, current profile first. A name holding that character
    // would come back as two names.
    EXPECT_EQ(StoredSettings::GetString("Players"), "乙-甲");
    EXPECT_TRUE(Files::Exists(RecordFile("甲")));
    EXPECT_FALSE(Files::Exists(TalentFile("甲"))) << "written by the talent screen";
    Restart();
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "乙");
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"乙", "甲"}));
}

TEST_F(PlayerManagerTest, ABattleResultWrittenIntoTheCurrentProfileIsKept) {
    // Both run modes are tried because they store records differently: JSON text in a development
    // run, binary in the shipped game.
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "development run" : "shipped game");
        Restart(dev);
        Create({"玩家"});
        Player& p = *PlayerManager::CurrentPlayer();
        p.adventureLevel = 12;
        p.exp = 880.5f;
        p.coinCount = 250;
        p.AddCompletedMinigame(4);
        p.SetSurvivalLevel(1, 9);
        ASSERT_TRUE(PlayerManager::SaveCurrentPlayer());
        // The nodes are pointed after the record was saved, so only the talent save below can
        // carry them through the restart.
        p.talantTree.PointNode("extra_sun.1");
        p.talantTree.PointNode("revenge_nut.S");
        ASSERT_TRUE(PlayerManager::SaveCurrentPlayerTalent());
        // Copied by value, because p refers to the manager's own object and Restart replaces that.
        Player expected = p;
        Restart(dev);
        ASSERT_NE(PlayerManager::CurrentPlayer(), nullptr);
        EXPECT_EQ(*PlayerManager::CurrentPlayer(), expected);
        EXPECT_EQ(PlayerManager::CurrentPlayer()->talantTree.extraSun, 25);
    }
}

TEST_F(PlayerManagerTest, SwitchingReloadsFromDiskAndMovesToTheFront) {
    Restart();
    Create({"a", "b"});
    PlayerManager::CurrentPlayer()->coinCount = 99;  // never saved
    // b is current already, yet choosing it again reads its file, so the unsaved 99 coins give way
    // to the stored 0.
    ASSERT_TRUE(PlayerManager::SetCurrentPlayerName("b"));
    EXPECT_EQ(PlayerManager::CurrentPlayer()->coinCount, 0);
    ASSERT_TRUE(PlayerManager::SetCurrentPlayerName("a"));
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"a", "b"}));
    EXPECT_EQ(StoredSettings::GetString("Players"), "a-b");
}

TEST_F(PlayerManagerTest, RenameKeepsTheListPositionAndRenamesBothFiles) {
    Restart();
    Create({"a", "b", "c"});
    // Making b current gives b, c, a, and going back to c below gives c, b, a. That leaves b in
    // the middle, not current, and with both of its files written.
    ASSERT_TRUE(PlayerManager::SetCurrentPlayerName("b"));
    PlayerManager::CurrentPlayer()->talantTree.PointNode("health_bonus.1");
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayer());
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayerTalent());
    ASSERT_TRUE(PlayerManager::SetCurrentPlayerName("c"));
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"c", "b", "a"}));

    ASSERT_TRUE(PlayerManager::RenamePlayer("b", "新名字"));
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"c", "新名字", "a"}));
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "c") << "a rename makes nothing current";
    // The record was saved twice and so may have a backup. Backups under the old name have to go
    // along with the files themselves.
    for (const std::string& gone : {RecordFile("b"), TalentFile("b")}) {
        EXPECT_FALSE(Files::Exists(gone));
        EXPECT_FALSE(Files::Exists(Files::BackupPath(gone)));
    }
    // Switching loads from disk, so the bonus has to be found in the files under the new name.
    ASSERT_TRUE(PlayerManager::SetCurrentPlayerName("新名字"));
    EXPECT_EQ(PlayerManager::CurrentPlayer()->talantTree.healthBonus, 0.08f);

    // This time the renamed profile is the current one, so the manager's current name has to
    // change together with the list entry.
    ASSERT_TRUE(PlayerManager::RenamePlayer("新名字", "d"));
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "d") << "the current profile carries its new name";
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"d", "c", "a"}));
    Restart();
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "d");
}

TEST_F(PlayerManagerTest, RenamingToTheTestPrefixSetsAdventureProgressWithinItsRange) {
    Restart();
    const std::string prefix = PlayerManager::kTestPrefix;
    // The rows fit a sum of the two letters after the prefix, a as 0 up to z as 25: bc gives 1 + 2
    // = 3, az gives 25, zz gives 50. A prefix with nothing usable after it gives 50, and the last
    // row, an ordinary name, keeps the saved 7.
    struct Case {
        std::string newName;
        int level;
    } cases[] = {
        {prefix + "bc", 3}, {prefix + "aa", 0}, {prefix + "az", 25}, {prefix + "zz", 50},
        {prefix + "AA", 0}, {prefix, 50},       {prefix + "x😀", 50}, {"Demo演示sample样bc", 7},
    };
    int i = 0;
    for (auto& c : cases) {
        // A new numbered profile for each row; creating it also makes it current, so the checks on
        // the current player below concern the renamed profile.
        std::string oldName = "p" + std::to_string(i++);
        Create({oldName.c_str()});
        // None of the prefix rows expects 7, so a rename that left the progress alone would be
        // noticed.
        PlayerManager::CurrentPlayer()->adventureLevel = 7;
        ASSERT_TRUE(PlayerManager::SaveCurrentPlayer());
        ASSERT_TRUE(PlayerManager::RenamePlayer(oldName, c.newName)) << c.newName;
        EXPECT_EQ(PlayerManager::CurrentPlayer()->adventureLevel, c.level) << c.newName;
        // Selecting the profile again reads its file, which shows that the new progress was
        // written and not just changed in memory.
        ASSERT_TRUE(PlayerManager::SetCurrentPlayerName(c.newName));
        EXPECT_EQ(PlayerManager::CurrentPlayer()->adventureLevel, c.level) << "saved: " << c.newName;
    }
}

TEST_F(PlayerManagerTest, DeletingTheCurrentProfileMakesTheNextCurrentAndTheLastLeavesNone) {
    Restart();
    Create({"a", "b", "c"});
    // The list is c, b, a, so removing the current c passes the place to b, the next in order.
    // Removing a afterwards leaves b current, as a was not.
    ASSERT_TRUE(PlayerManager::DeletePlayer("c"));
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "b");
    EXPECT_FALSE(Files::Exists(RecordFile("c")));
    ASSERT_TRUE(PlayerManager::DeletePlayer("a"));
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "b");
    ASSERT_TRUE(PlayerManager::DeletePlayer("b"));
    EXPECT_EQ(PlayerManager::CurrentPlayer(), nullptr);
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "#-无玩家-#");
    EXPECT_TRUE(PlayerManager::PlayerNames().empty());
    // Only the settings and their backup remain, so no record, talent file or profile backup
    // outlives its profile.
    EXPECT_EQ(AllFiles(), (Names{"settings.json", "settings.json.bak"}));
    Restart();
    EXPECT_EQ(PlayerManager::CurrentPlayer(), nullptr);
}

TEST_F(PlayerManagerTest, NamesAreKeptAsTypedButFilesNeverLeaveTheProfileFolder) {
    Restart();
    // Path separators, dot folders, device names reserved on Windows, characters Windows forbids
    // in file names, and a pair that differs only in letter case.
    const Names names = {"../x", "a/b", "..", ".", "con", "NUL", "小明", "Alice", "alice", "a b\\c:*?"};
    for (const std::string& name : names) ASSERT_TRUE(PlayerManager::CreatePlayer(name)) << name;
    for (const std::string& file : AllFiles()) {
        bool settings = file.rfind("settings.json", 0) == 0;
        // “Players/” is 8 characters long, so the search from index 8 finds a further slash only
        // if the file sits in a subfolder.
        bool profile = file.rfind("Players/profile-", 0) == 0 && file.find('/', 8) == std::string::npos;
        EXPECT_TRUE(settings || profile) << file;
    }
    Restart();
    Names listed = PlayerManager::PlayerNames();
    // New profiles go to the front, so the list read backwards is the order of creation.
    EXPECT_EQ(Names(listed.rbegin(), listed.rend()), names);
    for (const std::string& name : names) {
        ASSERT_TRUE(PlayerManager::SetCurrentPlayerName(name)) << name;
        EXPECT_EQ(PlayerManager::CurrentPlayerName(), name);
    }
}

TEST_F(PlayerManagerTest, NamesTheListOrTheDiskCannotKeepAreRefused) {
    Restart();
    Create({"keep"});
    std::string longName;
    // This character takes three bytes in UTF-8, so the name has 30 characters but 90 bytes.
    for (int i = 0; i < 30; ++i) longName += "长";
    const struct {
        std::string name;
        const char* message;
    } bad[] = {{"", "名字不能为空。"},
               {"a-b", "名字中不能含有“-”。"},
               {"-", "名字中不能含有“-”。"},
               {"\xff", "名字中有无法识别的字符。"},
               {longName, "名字太长了。"},
               {" ", "名字不能只有空格。"},
               {"  \u3000\u00a0", "名字不能只有空格。"},
               {"a\nb", "名字中不能含有换行或控制字符。"},
               {"a\rb", "名字中不能含有换行或控制字符。"},
               {std::string("a\0b", 3), "名字中不能含有换行或控制字符。"},
               {"\t", "名字中不能含有换行或控制字符。"},
               {"a\x1b[1m", "名字中不能含有换行或控制字符。"},
               {"a\u0085", "名字中不能含有换行或控制字符。"},
               {"a\u2028b", "名字中不能含有换行或控制字符。"}};
    for (const auto& c : bad) {
        ProfileResult created = PlayerManager::CreatePlayer(c.name);
        EXPECT_FALSE(created) << c.name;
        EXPECT_EQ(created.message, c.message);
        // Renaming has to apply the same checks as creating, with the same message, or a refused
        // name could still enter the list that way.
        ProfileResult renamed = PlayerManager::RenamePlayer("keep", c.name);
        EXPECT_FALSE(renamed) << c.name;
        EXPECT_EQ(renamed.message, c.message);
    }
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"keep"}));
    // The refused names left no file behind, not even a partial one.
    EXPECT_EQ(Files::List(FileUtil::FullPath("Players")), (Names{ProfileNames::FileName("keep")}));
    EXPECT_EQ(PlayerManager::CreatePlayer("keep").message, "已有名为“keep”的玩家。");
    // A profile's own name counts as taken too, so renaming to the same name is an error and not a
    // silent success.
    EXPECT_EQ(PlayerManager::RenamePlayer("keep", "keep").message, "已有名为“keep”的玩家。");
    EXPECT_EQ(PlayerManager::RenamePlayer("nobody", "x").message, "找不到玩家“nobody”。");
    ProfileResult deleted = PlayerManager::DeletePlayer("nobody");
    EXPECT_FALSE(deleted);
    EXPECT_EQ(deleted.message, "找不到玩家“nobody”。");
    EXPECT_TRUE(Files::Exists(RecordFile("keep")));
    // Spaces inside a name, and a name that starts with one, are a player's own choice.
    EXPECT_TRUE(PlayerManager::CreatePlayer(" 小 明 "));
}

TEST_F(PlayerManagerTest, ADamagedFileIsReportedLeftAloneAndTheNextProfileUsed) {
    Restart();
    Create({"a", "b"});
    std::string good = Bytes(RecordFile("b"));
    // The last two rows are well-formed data in the wrong place: a's record and an encoded talent
    // tree. They must count as damage as well, or b would load with content that isn't its own.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"noise", "\x13\x37 not a record"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"another profile's record", Bytes(RecordFile("a"))},
        {"a talent record",
         [] {
             std::string out, error;
             RecordEncoding::Encode(RecordFormat::Binary, TalentTree(), out, error);
             return out;
         }()},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // b was saved just once, so there is no backup that could stand in for the damaged record.
        Overwrite(RecordFile("b"), c.bytes);
        ASSERT_TRUE(PlayerManager::SetCurrentPlayerName("a"));
        // Choosing a moved it to the front; writing the list by hand puts b first again, so the
        // next start tries the damaged profile before a.
        StoredSettings::SetString("Players", "b-a");
        // The setting must be on disk before Restart drops what is in memory.
        ASSERT_TRUE(StoredSettings::Flush());
        Restart();
        EXPECT_EQ(PlayerManager::CurrentPlayerName(), "a");
        EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"a", "b"})) << "the damaged profile stays listed";
        Names messages = PlayerManager::TakeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "玩家“b”的存档文件已损坏，无法读取。文件已原样保留。");
        // Taking the messages also clears them, so each is shown once.
        EXPECT_TRUE(PlayerManager::TakeMessages().empty());
        EXPECT_EQ(Bytes(RecordFile("b")), c.bytes) << "left untouched";

        ProfileResult switched = PlayerManager::SetCurrentPlayerName("b");
        EXPECT_FALSE(switched);
        EXPECT_FALSE(switched.message.empty());
        EXPECT_EQ(PlayerManager::CurrentPlayerName(), "a") << "a failed switch keeps the current profile";
        // A profile that can't be read can't be renamed either, and the attempt must leave its
        // bytes alone.
        EXPECT_FALSE(PlayerManager::RenamePlayer("b", "c"));
        EXPECT_EQ(Bytes(RecordFile("b")), c.bytes);
    }
}

TEST_F(PlayerManagerTest, AListedProfileWithoutFilesIsReportedAndSkipped) {
    Restart();
    Create({"a"});
    StoredSettings::SetString("Players", "ghost--a");  // an empty piece counts as a name too
    ASSERT_TRUE(StoredSettings::Flush());
    Restart();
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "a");
    // The setting splits into ghost, an empty name and a. The first profile that loads moves to
    // the front, and the others keep their order behind it.
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"a", "ghost", ""}));
    Names messages = PlayerManager::TakeMessages();
    // One message for the whole start, although two unusable names stand before a.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("找不到玩家“ghost”"), std::string::npos) << messages[0];

    StoredSettings::SetString("Players", "ghost");
    ASSERT_TRUE(StoredSettings::Flush());
    Restart();
    EXPECT_EQ(PlayerManager::CurrentPlayer(), nullptr) << "none of the listed profiles loads";
}

TEST_F(PlayerManagerTest, ABackupThatReadsIsUsedAndTheDamagedFileKept) {
    Restart();
    Create({"b"});
    PlayerManager::CurrentPlayer()->coinCount = 40;
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayer());
    PlayerManager::CurrentPlayer()->coinCount = 80;
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayer());  // the backup now holds 40 coins
    // Writing past the Files functions leaves the backup with its 40 coins; the 80 were only in
    // the record now overwritten.
    Overwrite(RecordFile("b"), "garbage");
    Restart();
    ASSERT_EQ(PlayerManager::CurrentPlayerName(), "b");
    EXPECT_EQ(PlayerManager::CurrentPlayer()->coinCount, 40);
    Names messages = PlayerManager::TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "玩家“b”的存档文件无法读取，已从备份恢复。");
    EXPECT_EQ(Bytes(RecordFile("b")), "garbage");
    // The damaged bytes are also copied to a file of their own, so they remain when a later save
    // replaces the record.
    EXPECT_EQ(Bytes(RecordFile("b") + ".damaged"), "garbage");
}

TEST_F(PlayerManagerTest, ADamagedTalentFileGivesTheTreeBackEmptyAndIsKept) {
    Restart();
    Create({"a"});
    PlayerManager::CurrentPlayer()->talantTree.PointNode("spore.S");
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayerTalent());
    Overwrite(TalentFile("a"), "\xa2\x01");
    Restart();
    // The record itself is intact, so damage to the talent file costs the tree and not the
    // profile.
    ASSERT_EQ(PlayerManager::CurrentPlayerName(), "a");
    EXPECT_EQ(PlayerManager::CurrentPlayer()->talantTree, TalentTree());
    EXPECT_EQ(PlayerManager::TakeMessages(), (Names{"玩家“a”的天赋存档已损坏，天赋点已全部退还。"}));
    EXPECT_EQ(Bytes(TalentFile("a")), "\xa2\x01");
    EXPECT_EQ(Bytes(TalentFile("a") + ".damaged"), "\xa2\x01");
}

TEST_F(PlayerManagerTest, ARenameThatOnlyChangesLetterCaseKeepsItsNewFile) {
    Restart();
    Create({"Alice"});
    std::string upper = ProfileNames::FileName("Alice"), lower = ProfileNames::FileName("alice");
    auto folded = [](std::string s) {
        // std::tolower is defined only for unsigned char values and EOF, so bytes above 127 need
        // the cast.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // On a disk that ignores letter case, names differing only in case would be one file, and
    // removing the old file after the rename would remove the new one.
    EXPECT_NE(folded(upper), folded(lower)) << "distinct even where letter case is ignored";
    PlayerManager::CurrentPlayer()->coinCount = 5;
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayer());
    ASSERT_TRUE(PlayerManager::RenamePlayer("Alice", "alice"));
    EXPECT_TRUE(Files::Exists(RecordFile("alice")));
    EXPECT_FALSE(Files::Exists(RecordFile("Alice")));
    Restart();
    ASSERT_EQ(PlayerManager::CurrentPlayerName(), "alice");
    EXPECT_EQ(PlayerManager::CurrentPlayer()->coinCount, 5);
}

TEST_F(PlayerManagerTest, CreatingNeverOverwritesAProfileFileMissingFromTheList) {
    Restart();
    Create({"a", "b"});
    PlayerManager::CurrentPlayer()->talantTree.PointNode("spore.S");
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayerTalent());
    Files::Delete(RecordFile("a"));  // a has no files left
    Files::Delete(RecordFile("b"));  // b only its talent file
    Files::Delete(Files::BackupPath(RecordFile("b")));
    StoredSettings::SetString("Players", "");  // and the list is lost
    ASSERT_TRUE(StoredSettings::Flush());
    std::string talent = Bytes(TalentFile("b"));
    Restart();
    ASSERT_EQ(PlayerManager::CurrentPlayer(), nullptr);
    // The list is empty, so only a look at the files on disk can reveal that this name is in use.
    ProfileResult created = PlayerManager::CreatePlayer("b");
    EXPECT_FALSE(created) << "its talent file is still there";
    // Only the first line of the message is compared; text after the line break may vary.
    EXPECT_EQ(created.message.substr(0, created.message.find('\n')),
              "已有名为“b”的存档文件（不在玩家列表中），请换一个名字。");
    EXPECT_EQ(Bytes(TalentFile("b")), talent);
    EXPECT_TRUE(PlayerManager::CreatePlayer("a")) << "a has no files left";
    // Renaming onto b would overwrite the same leftover talent file, so it is refused as well.
    EXPECT_FALSE(PlayerManager::RenamePlayer("a", "b"));
}

TEST_F(PlayerManagerTest, FailedWritesChangeNothing) {
    Restart();
    Create({"a"});
    PlayerManager::CurrentPlayer()->talantTree.PointNode("spore.S");
    ASSERT_TRUE(PlayerManager::SaveCurrentPlayerTalent());
    Names filesBefore = AllFiles();
    std::string record = Bytes(RecordFile("a")), talent = Bytes(TalentFile("a"));

    Files::FailWritesAt(WriteStage::Write);
    ProfileResult created = PlayerManager::CreatePlayer("b");
    EXPECT_FALSE(created);
    EXPECT_EQ(created.message, "无法保存玩家“b”的存档：磁盘空间不足，请清理磁盘。");
    // As the new record could not be written, b gets no place in the list and a stays current.
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"a"}));
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "a");

    Files::FailWritesAt(WriteStage::Rename, 1);  // the record is written, its talent file is not
    EXPECT_FALSE(PlayerManager::RenamePlayer("a", "c"));
    Files::FailWritesAt(WriteStage::None);
    // The record already written under the new name has to be removed again: a rename either
    // completes with both files or leaves the old ones as they were.
    EXPECT_EQ(AllFiles(), filesBefore);
    EXPECT_EQ(Bytes(RecordFile("a")), record);
    EXPECT_EQ(Bytes(TalentFile("a")), talent);
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"a"}));
    EXPECT_EQ(PlayerManager::CurrentPlayerName(), "a");
}

// The message names what went wrong, for the record and for the talent file alike.
TEST_F(PlayerManagerTest, AFailedSaveNamesItsCause) {
    Restart();
    Create({"a"});
    const Player& player = *PlayerManager::CurrentPlayer();
    struct Case {
        WriteStage stage;
        const char* cause;
    };
    // Four stages lead to three causes: a failed open points to permissions, a failed write to a
    // full disk, while sync and rename share the general disk error.
    for (Case c : {Case{WriteStage::Open, "没有写入存档文件夹的权限，请检查文件夹权限。"},
                   Case{WriteStage::Write, "磁盘空间不足，请清理磁盘。"},
                   Case{WriteStage::Sync, "磁盘读写出错，请检查磁盘。"},
                   Case{WriteStage::Rename, "磁盘读写出错，请检查磁盘。"}}) {
        Files::FailWritesAt(c.stage);
        EXPECT_EQ(PlayerManager::SavePlayer(player).message,
                  std::string("无法保存玩家“a”的存档：") + c.cause);
        EXPECT_EQ(PlayerManager::SavePlayerTalantTree(player).message,
                  std::string("无法保存玩家“a”的天赋：") + c.cause);
    }
    Files::FailWritesAt(WriteStage::None);

    // A file where the profile folder goes cannot be moved aside by a save of a new profile.
    std::string folder = fs::path(RecordFile("x")).parent_path().string();
    // The folder is moved aside and not deleted, so a's files can return for the last check.
    fs::rename(folder, folder + ".kept");
    Overwrite(folder, "not a folder");
    EXPECT_EQ(PlayerManager::CreatePlayer("b").message,
              "无法保存玩家“b”的存档：存档位置被一个文件夹或其他文件占用，请移走它。");
    fs::remove(folder);
    fs::rename(folder + ".kept", folder);
    // With the folder back, saving works again, so the earlier failures left nothing behind that
    // blocks it.
    EXPECT_TRUE(PlayerManager::SaveCurrentPlayer());
}

TEST_F(PlayerManagerTest, EditorAndShippedProfilesNeverSeeEachOther) {
    Restart(true);
    Create({"dev"});
    std::string devFile = Bytes(RecordFile("dev"));
    // Searching backwards from position 0 matches only at the very start, so the text must open
    // with exactly these fields in this order.
    EXPECT_EQ(devFile.rfind(
                  "{\n    \"record\": \"Player\",\n    \"formatVersion\": 2,\n    \"name\": \"dev\",\n", 0),
              0u)
        << devFile;
    EXPECT_TRUE(fs::exists(FileUtil::FullPath("Players_Editor/" + ProfileNames::FileName("dev"))));

    Restart(false);
    EXPECT_EQ(PlayerManager::CurrentPlayer(), nullptr);
    EXPECT_TRUE(PlayerManager::CreatePlayer("dev")) << "the editor's file is not in this folder";
    Create({"ship"});
    // A JSON record starts with a brace, so any other first byte shows that the shipped game wrote
    // its binary form.
    EXPECT_NE(Bytes(RecordFile("ship")).front(), '{');

    Restart(true);
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"dev"}));
    EXPECT_EQ(Bytes(RecordFile("dev")), devFile);
    Restart(false);
    EXPECT_EQ(PlayerManager::PlayerNames(), (Names{"ship", "dev"}));
    // Read during a shipped run, this setting still names dev: each mode has its own list as well
    // as its own folder.
    EXPECT_EQ(StoredSettings::GetString("Players_Editor"), "dev");
}

}  // namespace
}  // namespace vorn::game
