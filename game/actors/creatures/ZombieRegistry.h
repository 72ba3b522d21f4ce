#pragma once
// The creatures that fight as zombies, visited in creation order without a scan of the scene.
// Every zombie registers here when it is created, so plants, which sit beside the zombie layer
// and may not name it, can still look over them. `ZombieMarks` is what those plants ask of a
// zombie that flies or swims; a zombie without it does neither.
#include "engine/core/InstanceRegistry.h"
#include "engine/core/Runtime.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

class ZombieMarks {
public:
    virtual ~ZombieMarks() = default;
    virtual bool IsBalloonZombie() const { return false; }
    // Still carried by its balloon: the cactus rises for it.
    virtual bool BalloonIntact() const { return false; }
    // Swimming under the water, out of every shot's reach.
    virtual bool SwimsUnder() const { return false; }

    static const ZombieMarks* Of(const Creature& creature) {
        return dynamic_cast<const ZombieMarks*>(&creature);
    }
};

class ZombieRegistry {
public:
    static void Register(Creature& zombie) {
        if (Runtime* runtime = Runtime::TryCurrent())
            runtime->Instances().Add(InstanceRegistry::KindId<ZombieRegistry>(), zombie);
    }
    // Every live registered creature, oldest first; inactive ones too, as for the registry.
    template <class F>
    static void ForEach(F&& visit) {
        Runtime* runtime = Runtime::TryCurrent();
        if (!runtime) return;
        runtime->Instances().ForEach(InstanceRegistry::KindId<ZombieRegistry>(),
                                     [&](Component& c) { visit(static_cast<Creature&>(c)); });
    }
};

}  // namespace vorn::game
