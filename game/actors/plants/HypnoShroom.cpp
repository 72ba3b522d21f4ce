/*
 * Turns the zombie that bites it and then removes itself. OnGetDamage picks out the biter, the
 * virtual ControlZombie decides its fate, and the static overload does the change of camp followed
 * by the hand-over of attributes.
 */
#include "game/actors/plants/HypnoShroom.h"

#include "engine/core/Core.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void HypnoShroom::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("mindControl", mindControl);
}

void HypnoShroom::OnGetDamage(Damage damage, IDamageHolder* damageHolder) {
    Super::OnGetDamage(damage, damageHolder);
    // Only a zombie's own bite hands it the spores: shots and blasts just hurt.
    auto* eater = dynamic_cast<Creature*>(damageHolder);
    // A hit without a holder, or from one that is no Creature, leaves eater null and stops here.
    if (m_Used || !eater || !eater->IsZombie() || !eater->edible || !eater->isAlive() || eater->camp == camp)
        return;
    // Set before the turning, so another bite landing before the removal turns nobody.
    m_Used = true;
    ControlZombie(*eater);
    if (Object* swirl = mindControl.Get())
        Instantiate(*swirl, eater->GetTransform().Position() + Vec3(0, 1, 0));
    Destroy(&Owner());
}

void HypnoShroom::ControlZombie(Creature& zombie) {
    ControlZombie(*this, zombie);
}

void HypnoShroom::AttributeToSummoned(const Creature& summoner, Creature& summoned) {
    summoned.attribute.damageMultiple = summoner.attribute.damageMultiple;
    // The multiple is replaced but the addition accumulates: 5 on the zombie and 10 on the
    // summoner give 15, and a second call would give 25.
    summoned.attribute.damageAddition = summoned.attribute.damageAddition + summoner.attribute.damageAddition;
    if (const Player* player = PlayerManager::CurrentPlayer()) {
        const TalentTree& talents = player->talantTree;
        // The bonus scales first and the flat part follows: 200 with a bonus of 0.2 and an
        // addition of 50 becomes 290.
        summoned.maxHp =
            summoned.maxHp * (1 + talents.friendZombieHealthBonus) + talents.friendZombieHealthAddition;
    }
}

void HypnoShroom::ControlZombie(const Creature& summoner, Creature& zombie, Color color) {
    zombie.JoinPlantCamp(color);
    AttributeToSummoned(summoner, zombie);
}

VORN_REGISTER_COMPONENT_PLAIN(HypnoShroom, "Game::HypnoShroom");

}  // namespace vorn::game
