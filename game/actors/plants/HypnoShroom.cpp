#include "game/actors/plants/HypnoShroom.h"

#include "game/actors/creatures/Creature.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void HypnoShroom::AttributeToSummoned(const Creature& summoner, Creature& summoned) {
    summoned.attribute.damageMultiple = summoner.attribute.damageMultiple;
    summoned.attribute.damageAddition = summoned.attribute.damageAddition + summoner.attribute.damageAddition;
    if (const Player* player = PlayerManager::CurrentPlayer()) {
        const TalentTree& talents = player->talantTree;
        summoned.maxHp =
            summoned.maxHp * (1 + talents.friendZombieHealthBonus) + talents.friendZombieHealthAddition;
    }
}

void HypnoShroom::ControlZombie(const Creature& summoner, Creature& zombie, Color color) {
    zombie.JoinPlantCamp(color);
    AttributeToSummoned(summoner, zombie);
}

}  // namespace vorn::game
