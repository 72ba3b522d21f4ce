#pragma once
// The mind-control mushroom: a zombie that bites it is turned to fight for the plants, and the
// mushroom is used up. Its hand-over is shared by every plant that makes or turns a zombie: the
// zombie fights with the summoner's damage and the friend-zombie talents make it tougher.
#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Plant.h"

namespace vorn::game {

class HypnoShroom : public Plant {
    VORN_COMPONENT(HypnoShroom, Plant)
public:
    // The colour of a zombie the mushroom turned.
    static constexpr Color kHypnotisedColor{1, 0, 0.5f, 1};

    TemplateRef mindControl;  // made a unit above the turned zombie

    void VisitFields(FieldVisitor& v) override;
    // Hits by the plant rule; a bite by an edible zombie turns the biter.
    void OnGetDamage(Damage damage, IDamageHolder* damageHolder) override;
    // What happens to the zombie that ate it; the base turns it to the plant camp.
    virtual void ControlZombie(Creature& zombie);

    // The summoner's damage multiple, its damage added on top, and maxHp grown by the current
    // profile's friend-zombie talents; the hit points it has now stay as they are.
    static void AttributeToSummoned(const Creature& summoner, Creature& summoned);
    // Turns a zombie to the plant camp in the summoner's colour and hands the summoner's
    // attributes over.
    static void ControlZombie(const Creature& summoner, Creature& zombie, Color color = kHypnotisedColor);

private:
    bool m_Used = false;
};

}  // namespace vorn::game
