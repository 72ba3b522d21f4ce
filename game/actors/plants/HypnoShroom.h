#pragma once
// The mind-control mushroom's hand-over, shared by every plant that makes or turns a zombie: the
// zombie fights with the summoner's damage and the friend-zombie talents make it tougher.
#include "engine/core/Math.h"

namespace vorn::game {

class Creature;

class HypnoShroom {
public:
    // The colour of a zombie the mushroom turned.
    static constexpr Color kHypnotisedColor{1, 0, 0.5f, 1};

    // The summoner's damage multiple, its damage added on top, and maxHp grown by the current
    // profile's friend-zombie talents; the hit points it has now stay as they are.
    static void AttributeToSummoned(const Creature& summoner, Creature& summoned);
    // Turns a zombie to the plant camp in the summoner's colour and hands the summoner's
    // attributes over.
    static void ControlZombie(const Creature& summoner, Creature& zombie, Color color = kHypnotisedColor);
};

}  // namespace vorn::game
