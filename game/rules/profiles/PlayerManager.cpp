/*
 * Keeps the profile names and the current profile in a runtime module and moves profiles between
 * memory and disk. A profile has a record file and a separate talent file, both read with a
 * fallback to their backups, while the list of names is one string in the stored settings. Init
 * comes first: it restores the list and makes the first profile that loads current. Creating,
 * renaming and deleting deal with the record file before they change the list. Results carry text
 * for the player, which may be a warning even when the operation succeeded.
 */
#include "game/rules/profiles/PlayerManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "game/rules/RuntimeModule.h"
#include "game/rules/profiles/FileUtil.h"
#include "game/rules/profiles/ProfileNames.h"
#include "game/rules/profiles/SaveCauseText.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

namespace {
// Kept by the runtime: it outlives scenes, and a new runtime starts afresh.
struct ProfileState : EngineModule {
    std::vector<std::string> playerNameList;
    std::shared_ptr<Player> currentPlayer;
    std::vector<std::string> messages;
};
// The three slot functions return references so callers change the state in place. They need a
// running runtime, since the module pointer is used without a check.
std::vector<std::string>& PlayerNameListSlot() {
    return RuntimeModule<ProfileState>()->playerNameList;
}
std::shared_ptr<Player>& CurrentPlayerSlot() {
    return RuntimeModule<ProfileState>()->currentPlayer;
}
std::vector<std::string>& MessagesSlot() {
    return RuntimeModule<ProfileState>()->messages;
}

// Both suffixes go after the complete file name, so the copy of a damaged talent file ends in
// ".talent.damaged".
constexpr const char* kTalentSuffix = ".talent";
constexpr const char* kDamagedSuffix = ".damaged";

std::string Quoted(const std::string& name) {
    return "“" + name + "”";
}

// Ignores a null target and an empty line, so callers can pass on an optional message or a problem
// that never arose. The line break goes only between lines.
void AddLine(std::string* message, const std::string& line) {
    if (!message || line.empty()) return;
    if (!message->empty()) *message += "\n";
    *message += line;
}

ProfileResult Refused(std::string message) {
    return {false, std::move(message)};
}

enum class LoadStatus { Loaded, FromBackup, Missing, Damaged };

// The record is set exactly when the status is Loaded or FromBackup. The error keeps the first
// problem met, even if the backup then worked.
template <class T>
struct Recovered {
    std::optional<T> record;
    LoadStatus status = LoadStatus::Missing;
    std::string error;
};

// Reads a record, falling back to its backup. When the backup is used, the damaged file is
// copied aside first: the next save moves it to the backup and the one after drops it.
template <class T, class Check>
Recovered<T> LoadWithBackup(const std::string& path, Check check) {
    Recovered<T> out;
    // Reads one file and applies the check. Only the first error is kept, so a damaged main file
    // is what gets reported, not a later failure of its backup.
    auto attempt = [&](const std::string& p, bool& missing) -> std::optional<T> {
        LoadedRecord<T> loaded = FileUtil::Load<T>(p);
        missing = loaded.missing;
        if (!loaded.record) {
            if (!loaded.missing && out.error.empty()) out.error = loaded.error;
            return std::nullopt;
        }
        std::string why;
        // The check gets the record by mutable reference and may complete it; LoadPlayer uses this
        // to fill in an absent name.
        if (!check(*loaded.record, why)) {
            if (out.error.empty()) out.error = FileUtil::FullPath(p) + ": " + why;
            return std::nullopt;
        }
        return loaded.record;
    };
    bool missing = false, backupMissing = false;
    if ((out.record = attempt(path, missing))) {
        out.status = LoadStatus::Loaded;
        return out;
    }
    if ((out.record = attempt(Files::BackupPath(path), backupMissing))) {
        out.status = LoadStatus::FromBackup;
        // With the main file missing there is nothing to set aside.
        if (!missing) Files::Copy(FileUtil::FullPath(path), FileUtil::FullPath(path + kDamagedSuffix));
        return out;
    }
    // Only the main file decides here: if it is missing and the backup is unreadable, the status
    // is still Missing.
    out.status = missing ? LoadStatus::Missing : LoadStatus::Damaged;
    return out;
}

void Report(const std::string& event, const std::string& name, const std::string& detail) {
    Log::Error("profile " + Quoted(name) + ": " + detail);
    Log::Event(event, name);
}

// The two deletions are independent: a failure is logged and the other file is still tried.
void DeleteFileAndBackup(const std::string& path) {
    std::string error;
    if (!FileUtil::Delete(path, &error)) Log::Error(error);
    if (!FileUtil::Delete(Files::BackupPath(path), &error)) Log::Error(error);
}

// Loads names in list order until one works; messages go to `message`. Takes a copy: making a
// profile current reorders the list.
void MakeFirstLoadableCurrent(std::vector<std::string> names, std::string* message) {
    // Names that fail stay in the list, so their files can be tried again later. With A, B, C and
    // A damaged, B becomes current and the list turns into B, A, C. If none loads, the current
    // profile is left as it was.
    for (const std::string& name : names) {
        std::string problem;
        std::shared_ptr<Player> player = PlayerManager::LoadPlayer(name, &problem);
        AddLine(message, problem);
        if (player) {
            PlayerManager::SetCurrentPlayer(std::move(player));
            return;
        }
    }
}

// Reverses the joining in SavePlayerList: "Ann-Bob" gives "Ann" from the loop and "Bob" from the
// remainder after the last dash. An empty text would give one empty name, which is why Init
// returns before calling this for an empty list.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    for (size_t dash; (dash = text.find('-', start)) != std::string::npos; start = dash + 1)
        names.push_back(text.substr(start, dash - start));
    names.push_back(text.substr(start));
    return names;
}

// The profiles whose record files are in the folder, in file-name order: what the list held
// when the stored list itself is gone.
std::vector<std::string> NamesInFolder() {
    std::vector<std::string> names;
    // Files whose names do not translate back to a profile name are skipped.
    for (const std::string& file : Files::List(FileUtil::FullPath(PlayerManager::PlayerFolderName())))
        if (std::optional<std::string> name = ProfileNames::NameOfFile(file)) names.push_back(*name);
    return names;
}

// A value of another type reads as whichever default is asked for.
bool ListStored() {
    const std::string key = PlayerManager::PlayerFolderName();
    // Asking with two different defaults exposes a wrong type: a real string answers the same both
    // times, anything else gives "-" and then "". A stored empty string counts as stored, so a
    // player who deleted every profile does not get a rebuilt list.
    return StoredSettings::HasKey(key) &&
           StoredSettings::GetString(key, "-") == StoredSettings::GetString(key, "");
}

// Either file is enough: a talent file left alone also keeps its name from being used for a fresh
// profile.
bool ProfileFilesExist(const std::string& name) {
    return FileUtil::Exist(PlayerManager::RecordPath(name)) ||
           FileUtil::Exist(PlayerManager::TalentPath(name));
}
}  // namespace

// Also the settings key of the name list, so development and shipped runs keep separate lists as
// well as separate folders.
std::string PlayerManager::PlayerFolderName() {
    return Application::IsDevRun() ? "Players_Editor" : "Players";
}
std::string PlayerManager::RecordPath(const std::string& name) {
    return PlayerFolderName() + "/" + ProfileNames::FileName(name);
}
std::string PlayerManager::TalentPath(const std::string& name) {
    return RecordPath(name) + kTalentSuffix;
}

// Null when no profile is current. The pointer is borrowed from the slot, so do not keep it across
// a switch or a deletion.
Player* PlayerManager::CurrentPlayer() {
    return CurrentPlayerSlot().get();
}

// Null only clears the slot and leaves the list alone. Otherwise the name is removed and put back
// at the front, which adds a new name, avoids duplicates and makes Init try the last used profile
// first.
void PlayerManager::SetCurrentPlayer(std::shared_ptr<Player> player) {
    CurrentPlayerSlot() = player;
    if (!player) return;
    auto& list = PlayerNameListSlot();
    list.erase(std::remove(list.begin(), list.end(), player->name), list.end());
    list.insert(list.begin(), player->name);
    SavePlayerList();
}

std::string PlayerManager::CurrentPlayerName() {
    return CurrentPlayerSlot() ? (CurrentPlayerSlot())->name : GameText::Get(texts::kProfileNoPlayer);
}

// The previous profile stays current when the load fails. On success the message can still say
// that a backup was used.
ProfileResult PlayerManager::SetCurrentPlayerName(const std::string& name) {
    ProfileResult result;
    std::shared_ptr<Player> player = LoadPlayer(name, &result.message);
    if (!player) {
        result.ok = false;
        return result;
    }
    SetCurrentPlayer(std::move(player));
    return result;
}

std::vector<std::string> PlayerManager::PlayerNames() {
    return PlayerNameListSlot();
}

bool PlayerManager::ContainPlayer(const std::string& name) {
    auto& list = PlayerNameListSlot();
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Names are joined with dashes and no escaping, so a name in the list must not contain one. The
// result tells whether the flush succeeded.
bool PlayerManager::SavePlayerList() {
    std::string text;
    for (size_t i = 0; i < PlayerNameListSlot().size(); ++i)
        text += (i ? "-" : "") + (PlayerNameListSlot())[i];
    StoredSettings::SetString(PlayerFolderName(), text);
    return StoredSettings::Flush();
}

void PlayerManager::Init() {
    std::string error;
    if (!Files::MakeFolder(FileUtil::FullPath(PlayerFolderName()), &error)) Log::Error(error);
    PlayerNameListSlot() = std::vector<std::string>();
    std::string problems;
    // A settings file that was lost or damaged without a backup takes the list with it (a key of
    // another type is damage too); the profiles themselves are still in their files.
    if (!ListStored()) {
        std::vector<std::string> found = NamesInFolder();
        // Neither a list nor any profile files: a first start, with nothing to report.
        if (found.empty()) return;
        Log::Warn("profile list: not stored; rebuilt from " + std::to_string(found.size()) +
                  " profile files");
        Log::Event("profile.list_rebuilt", std::to_string(found.size()));
        AddLine(&problems, GameText::Format(texts::kProfileListRebuilt, std::to_string(found.size())));
        PlayerNameListSlot() = found;
        if (!SavePlayerList()) AddLine(&problems, GameText::Get(texts::kProfileListSaveFailed));
    } else {
        std::string stored = StoredSettings::GetString(PlayerFolderName(), "");
        // An empty stored list is respected: the folder is not searched, and no profile becomes
        // current.
        if (stored.empty()) return;
        PlayerNameListSlot() = SplitList(stored);
    }
    MakeFirstLoadableCurrent(PlayerNameListSlot(), &problems);
    // Everything that went wrong during the start is queued as one message, one line per problem,
    // until TakeMessages collects it.
    if (!problems.empty()) MessagesSlot().push_back(problems);
}

// Returns null when neither the record nor its backup is usable. The message also gets a line when
// the backup saved the day. Making the profile current is left to the caller.
std::shared_ptr<Player> PlayerManager::LoadPlayer(const std::string& name, std::string* message) {
    // A file that names another profile is not this one's, whatever it holds. A text record
    // without a name belongs to the profile whose file it is.
    auto belongs = [&](Player& p, std::string& why) {
        if (p.name.empty()) p.name = name;
        if (p.name == name) return true;
        why = "holds the profile " + Quoted(p.name);
        return false;
    };
    Recovered<Player> loaded = LoadWithBackup<Player>(RecordPath(name), belongs);
    switch (loaded.status) {
        case LoadStatus::Missing:
            Report("profile.missing", name, "no file " + FileUtil::FullPath(RecordPath(name)));
            AddLine(message, GameText::Format(texts::kProfileFileMissing, Quoted(name)));
            return nullptr;
        case LoadStatus::Damaged:
            Report("profile.damaged", name, loaded.error);
            AddLine(message, GameText::Format(texts::kProfileFileDamaged, Quoted(name)));
            return nullptr;
        case LoadStatus::FromBackup:
            Report("profile.restored", name, loaded.error + "; restored from the backup");
            AddLine(message, GameText::Format(texts::kProfileFileRestored, Quoted(name)));
            break;
        case LoadStatus::Loaded:
            break;
    }
    // Only Loaded and FromBackup get this far, and both have a record.
    auto player = std::make_shared<Player>(std::move(*loaded.record));
    // Must follow the name check: the talent path is built from the player's name, which may have
    // been empty in the file.
    LoadPlayerTalent(*player, message);
    Log::Event("profile.loaded", name);
    return player;
}

// Talent trouble never fails the profile: the worst outcome is an empty tree and a message.
void PlayerManager::LoadPlayerTalent(Player& player, std::string* message) {
    std::string path = TalentPath(player.name);
    Recovered<TalentTree> loaded =
        LoadWithBackup<TalentTree>(path, [](TalentTree&, std::string&) { return true; });
    switch (loaded.status) {
        case LoadStatus::Loaded:
            player.talantTree = std::move(*loaded.record);
            return;
        case LoadStatus::FromBackup:
            Report("talent.restored", player.name, loaded.error + "; restored from the backup");
            AddLine(message, GameText::Format(texts::kProfileTalentRestored, Quoted(player.name)));
            player.talantTree = std::move(*loaded.record);
            return;
        case LoadStatus::Missing:
            // Not reported, because a new profile has no talent file until its talents are first
            // saved. The assignment also drops any tree that came with the record.
            player.talantTree = TalentTree();
            return;
        case LoadStatus::Damaged: {
            Report("talent.damaged", player.name, loaded.error);
            AddLine(message, GameText::Format(texts::kProfileTalentDamaged, Quoted(player.name)));
            // The next talent save would push the damaged file out; keep a copy.
            Files::Copy(FileUtil::FullPath(path), FileUtil::FullPath(path + kDamagedSuffix));
            player.talantTree = TalentTree();
            return;
        }
    }
}

// Changed talents need SavePlayerTalantTree as well, because loading takes the tree from its own
// file.
ProfileResult PlayerManager::SavePlayer(const Player& player) {
    std::string error;
    WriteCause cause = WriteCause::Other;
    if (FileUtil::Save(player, RecordPath(player.name), &error, &cause)) {
        Log::Event("profile.saved", player.name);
        return {};
    }
    Report("profile.save_failed", player.name, error);
    return Refused(GameText::Format(texts::kProfileSaveFailed, Quoted(player.name), SaveCauseText(cause)));
}

ProfileResult PlayerManager::SaveCurrentPlayer() {
    if (!CurrentPlayerSlot()) return Refused(GameText::Get(texts::kProfileNoCurrent));
    return SavePlayer(*CurrentPlayerSlot());
}

ProfileResult PlayerManager::SavePlayerTalantTree(const Player& player) {
    std::string error;
    WriteCause cause = WriteCause::Other;
    if (FileUtil::Save(player.talantTree, TalentPath(player.name), &error, &cause)) return {};
    Report("talent.save_failed", player.name, error);
    return Refused(
        GameText::Format(texts::kProfileTalentSaveFailed, Quoted(player.name), SaveCauseText(cause)));
}

ProfileResult PlayerManager::SaveCurrentPlayerTalent() {
    if (!CurrentPlayerSlot()) return Refused(GameText::Get(texts::kProfileNoCurrent));
    return SavePlayerTalantTree(*CurrentPlayerSlot());
}

// The checks run from the name itself to the list to the disk. Files without a list entry lead to
// TakeBack, so a new profile never overwrites an old one.
ProfileResult PlayerManager::CreatePlayer(const std::string& name) {
    if (auto refusal = ProfileNames::Refusal(name)) return Refused(*refusal);
    if (ContainPlayer(name)) return Refused(GameText::Format(texts::kProfileNameTaken, Quoted(name)));
    if (ProfileFilesExist(name)) return TakeBack(name);
    auto player = std::make_shared<Player>();
    player->name = name;
    // Saved before it joins the list, so the list never names a profile that has no file.
    ProfileResult saved = SavePlayer(*player);
    if (!saved) return saved;
    // Also adds the name to the list and stores it.
    SetCurrentPlayer(player);
    Log::Event("profile.created", name);
    return {};
}

// A profile whose files outlived its place in the list comes back under its name; one whose
// record cannot be read is refused, and nothing on disk is touched either way.
ProfileResult PlayerManager::TakeBack(const std::string& name) {
    std::string problem;
    // When only a talent file is left, LoadPlayer is not called, so no missing record is reported;
    // the name is refused as taken.
    std::shared_ptr<Player> player = FileUtil::Exist(RecordPath(name)) ? LoadPlayer(name, &problem) : nullptr;
    if (!player) {
        ProfileResult refused = Refused(GameText::Format(texts::kProfileFileTaken, Quoted(name)));
        AddLine(&refused.message, problem);
        return refused;
    }
    // The load's own message, such as a restored backup, comes before the line about the return.
    ProfileResult result{true, problem};
    AddLine(&result.message, GameText::Format(texts::kProfileTakenBack, Quoted(name)));
    SetCurrentPlayer(std::move(player));
    Log::Event("profile.taken_back", name);
    return result;
}

// Writes the profile under the new name, removes the old files, then updates memory and the list.
// Any refusal comes before the old files are touched.
ProfileResult PlayerManager::RenamePlayer(const std::string& oldName, const std::string& newName) {
    if (auto refusal = ProfileNames::Refusal(newName)) return Refused(*refusal);
    if (!ContainPlayer(oldName)) return Refused(GameText::Format(texts::kProfileNotFound, Quoted(oldName)));
    if (ContainPlayer(newName)) return Refused(GameText::Format(texts::kProfileNameTaken, Quoted(newName)));
    if (ProfileFilesExist(newName))
        return Refused(GameText::Format(texts::kProfileFileTaken, Quoted(newName)));

    std::shared_ptr<Player> current = CurrentPlayerSlot();
    bool isCurrent = current && current->name == oldName;
    ProfileResult result;
    // The current profile is taken from memory, so changes not yet saved are carried over; any
    // other is read from disk with its talents.
    std::shared_ptr<Player> source = isCurrent ? current : LoadPlayer(oldName, &result.message);
    if (!source) return Refused(result.message);

    // The work is done on a copy, so a failed save leaves the current profile with its old name.
    Player renamed = *source;
    renamed.name = newName;
    Test_SetPlayerAdventureLevel(renamed);
    // Both new files are written before anything old is removed.
    if (ProfileResult saved = SavePlayer(renamed); !saved) return saved;
    if (ProfileResult saved = SavePlayerTalantTree(renamed); !saved) {
        // Undoes the first save. A record left here would make the new name count as taken on the
        // next try.
        DeleteFileAndBackup(RecordPath(newName));
        return saved;
    }
    // On a file system that ignores letter case an old and a new name could be one file.
    const std::pair<std::string, std::string> replaced[] = {{RecordPath(oldName), RecordPath(newName)},
                                                            {TalentPath(oldName), TalentPath(newName)}};
    for (auto& [from, to] : replaced)
        if (!Files::SameFile(FileUtil::FullPath(from), FileUtil::FullPath(to))) DeleteFileAndBackup(from);
    // Assigned into the existing object, so pointers from CurrentPlayer stay valid and see the new
    // name.
    if (isCurrent) *current = std::move(renamed);
    // Replaced in place: a rename does not change the order of the list.
    std::replace(PlayerNameListSlot().begin(), PlayerNameListSlot().end(), oldName, newName);
    // The files already carry the new name, so a failure here is only a warning in a successful
    // result.
    if (!SavePlayerList()) AddLine(&result.message, GameText::Get(texts::kProfileListSaveFailed));
    Log::Event("profile.renamed", oldName + " " + newName);
    return result;
}

// Only a failure to delete the main record stops the deletion, with the list and the other files
// unchanged. Later failures are logged and the profile still leaves the list.
ProfileResult PlayerManager::DeletePlayer(const std::string& name) {
    if (!ContainPlayer(name)) return Refused(GameText::Format(texts::kProfileNotFound, Quoted(name)));
    std::string error;
    if (!FileUtil::Delete(RecordPath(name), &error)) {
        Report("profile.delete_failed", name, error);
        return Refused(GameText::Format(texts::kProfileDeleteFailed, Quoted(name)));
    }
    // The backup has to go too, or LoadWithBackup could bring the deleted profile back; a leftover
    // talent file would keep the name occupied.
    for (const std::string& path :
         {Files::BackupPath(RecordPath(name)), RecordPath(name) + kDamagedSuffix, TalentPath(name),
          Files::BackupPath(TalentPath(name)), TalentPath(name) + kDamagedSuffix})
        if (!FileUtil::Delete(path, &error)) Log::Error(error);

    bool wasCurrent = CurrentPlayerSlot() && CurrentPlayerSlot()->name == name;
    auto& list = PlayerNameListSlot();
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
    ProfileResult result;
    if (!SavePlayerList()) AddLine(&result.message, GameText::Get(texts::kProfileListSaveFailed));
    Log::Event("profile.deleted", name);
    if (wasCurrent) {
        // Cleared first, so that no profile is current if none of the remaining ones loads.
        CurrentPlayerSlot() = nullptr;
        MakeFirstLoadableCurrent(list, &result.message);
    }
    return result;
}

// For names with the test prefix, sets the adventure level from the last two UTF-16 units: "aa"
// gives 97 + 97 - 194 = 0, "bc" gives 98 + 99 - 194 = 3 and "zz" gives 50. Other sums are clamped
// to 0..50. RenamePlayer applies it before saving, so the level reaches the new file.
void PlayerManager::Test_SetPlayerAdventureLevel(Player& player) {
    if (!std::string_view(player.name).starts_with(kTestPrefix)) return;
    std::u16string units = ProfileNames::Utf16(player.name);
    if (units.size() < 2) return;
    int level = int(units[units.size() - 2]) + int(units[units.size() - 1]) - 194;
    player.adventureLevel = std::clamp(level, 0, Player::kAdventureLevels);
}

// Hands the queued messages over once; a second call returns an empty list until more are queued.
std::vector<std::string> PlayerManager::TakeMessages() {
    std::vector<std::string> messages = std::move(MessagesSlot());
    MessagesSlot() = std::vector<std::string>();
    return messages;
}

}  // namespace vorn::game
