#pragma once
// The profile list and the current profile, and every way of changing them. Every other part
// of the game reads and changes the current profile through here; nothing is saved on its own,
// callers save at their moments (a won level, a purchase, the talent screen).
//
// Nothing here crashes on a bad file: a missing, damaged or foreign profile file is reported
// in Chinese (in the result, or for start-up in Messages()), left as it is on disk, and the
// next profile is tried. A damaged file whose backup reads is replaced in memory by the backup,
// and a copy of the damaged file is kept beside it.
#include <memory>
#include <string>
#include <vector>

#include "game/rules/profiles/Player.h"

namespace vorn::game {

// The outcome of a profile operation. `message` is for the player: the refusal or failure, or
// a notice when the operation succeeded after a repair (a profile restored from its backup).
struct ProfileResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

class PlayerManager {
public:
    // Renaming a profile to a name with this prefix sets its adventure progress (a test hook).
    // It is what a tester types, never shown, so it stays here rather than in the string table.
    static constexpr const char* kTestPrefix = "Demo\u6f14\u793asample\u6837\u672c";

    static Player* CurrentPlayer();
    // Moves the profile to the front of the list and stores the list.
    static void SetCurrentPlayer(std::shared_ptr<Player> player);
    // The current profile's name, or the string table's stand-in when there is none.
    static std::string CurrentPlayerName();
    // Always reloads from disk, also the current profile (unsaved changes are dropped). On
    // failure the current profile stays.
    static ProfileResult SetCurrentPlayerName(const std::string& name);
    static std::vector<std::string> PlayerNames();
    // "Players", or "Players_Editor" in a development run: the profile folder and the key of the
    // stored list.
    static std::string PlayerFolderName();

    // Start-up: reads the list and makes the first profile that loads current. Without a stored
    // list the list is rebuilt from the record files in the folder, with a message.
    static void Init();
    // Refused for a name that cannot be stored (empty, only spaces, with control characters or
    // "-", too long) or one in the list. A name whose files exist but is not listed takes that
    // profile back when its record reads, and is refused otherwise, so no profile file is ever
    // overwritten.
    static ProfileResult CreatePlayer(const std::string& name);
    // Writes the new files before deleting the old ones; the profile keeps its list position.
    static ProfileResult RenamePlayer(const std::string& oldName, const std::string& newName);
    // Refused for a name the list does not hold.
    static ProfileResult DeletePlayer(const std::string& name);
    static bool ContainPlayer(const std::string& name);

    // Null when the record cannot be read; `message` then says why.
    static std::shared_ptr<Player> LoadPlayer(const std::string& name, std::string* message = nullptr);
    // A missing talent file gives a fresh tree, and so does a damaged one (its points come back).
    static void LoadPlayerTalent(Player& player, std::string* message = nullptr);
    static ProfileResult SavePlayer(const Player& player);
    static ProfileResult SaveCurrentPlayer();
    static ProfileResult SavePlayerTalantTree(const Player& player);
    static ProfileResult SaveCurrentPlayerTalent();
    static bool SavePlayerList();

    // For names with kTestPrefix: adventure progress from the last two characters, within 0 to
    // the adventure's length ("…aa" gives 0, "…bc" gives 3).
    static void Test_SetPlayerAdventureLevel(Player& player);

    // Problems met at start-up, for the main screen; taking them clears them.
    static std::vector<std::string> TakeMessages();

    // Relative to the data folder.
    static std::string RecordPath(const std::string& name);
    static std::string TalentPath(const std::string& name);

private:
    static ProfileResult TakeBack(const std::string& name);
};

}  // namespace vorn::game
