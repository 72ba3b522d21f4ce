#pragma once
// Every key of the string table that the game's code shows, in one place. The texts are in
// content/text/strings.json; a key's number is how many values its text takes ({0}, {1}, …).
#include "game/rules/text/TextKey.h"

namespace vorn::game::texts {

// The answers of a confirmation question unless its asker names others.
inline const TextKey<> kDialogOk{"dialog.ok"};
inline const TextKey<> kDialogCancel{"dialog.cancel"};

// The battle HUD's titles: the level's zombie level, and whose house it is.
inline const TextKey<1> kHudZombieLevel{"hud.zombie_level"};
inline const TextKey<1> kHudYourHouse{"hud.your_house"};

}  // namespace vorn::game::texts
