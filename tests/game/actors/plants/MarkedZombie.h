#pragma once
// A still zombie of the test grid that carries the marks plants look for (a balloon, intact or
// not; swimming under water), until the zombies that carry them exist.
#include "game/actors/creatures/ZombieRegistry.h"

namespace vorn::test {

class MarkedZombie : public game::Creature, public game::ZombieMarks {
    VORN_COMPONENT(MarkedZombie, game::Creature)
public:
    bool balloon = false;
    bool balloonIntact = false;
    bool swimming = false;

    void OnCreated() override {
        Super::OnCreated();
        game::ZombieRegistry::Register(*this);
    }
    bool IsBalloonZombie() const override { return balloon; }
    bool BalloonIntact() const override { return balloon && balloonIntact; }
    bool SwimsUnder() const override { return swimming; }
};

}  // namespace vorn::test
