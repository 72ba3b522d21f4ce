/*
 * Decides whether a card counts as unlocked for a player and, on a click, hands its zombie
 * template to the current almanac screen's display box.
 */
#include "game/screens/almanac/ZombiePacket.h"

#include "game/screens/almanac/ZombieAlmanacScreen.h"

namespace vorn::game {

void ZombiePacket::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("unlockLevel", unlockLevel);
    v.Field("unlockFloor", unlockFloor);
    v.Field("zombie", zombie);
    v.Field("clickSound", clickSound);
}

bool ZombiePacket::Unlocked(const Player* player) const {
    // No player counts as level 0, so a card with `unlockLevel` 0 and no floor still shows.
    int adventure = player ? player->adventureLevel : 0;
    if (unlockFloor == kNoFloor) return adventure >= unlockLevel;
    // With a floor set, `unlockLevel` is ignored: floor 5 needs the full adventure and a best
    // floor of 5 or more.
    return adventure >= Player::kAdventureLevels && player && player->maxSurvivalFloor() >= unlockFloor;
}

void ZombiePacket::OnClick_Preview() {
    ZombieAlmanacScreen* screen = ZombieAlmanacScreen::Current();
    if (screen && screen->displayBox)
        if (const Object* shown = zombie.Get()) screen->displayBox->Display(*shown);
    if (clickSound) clickSound->Play();
}

VORN_REGISTER_COMPONENT(ZombiePacket, "Game::ZombiePacket", [](TypeBuilder<ZombiePacket>& t) {
    t.Method("OnClick_Preview", &ZombiePacket::OnClick_Preview);
});

}  // namespace vorn::game
