#pragma once
// First slice of the zombie spawner: the level's schedule and the clock it is read against. The
// clock runs only while the battle runs; the battle controller sets it to minus the delay when
// the battle starts. The spawner issue releases the zombies, sounds the siren and raises the
// huge-wave flags.
#include <deque>
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "game/battle/BaseSystem.h"
#include "game/battle/ZombieSpawnCommand.h"

namespace vorn::game {

class ZombieSpawner : public BaseSystem<ZombieSpawner> {
    VORN_COMPONENT(ZombieSpawner, BaseSystem<ZombieSpawner>)
public:
    float zombieSpawnX = 0;  // world x right of the lawn where zombies are created
    AudioClipRef sirenSound;
    float progressDelayTime = 0;  // lag of the progress clock behind the spawner clock
    float spawnDelayTime = 20;    // from the start of the battle to spawner time 0

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    void SetSpawnCommand(const std::vector<ZombieSpawnCommand>& spawnCommands);
    // The clock to minus the delay: the battle starts spawnDelayTime before spawner time 0.
    void Delay();
    // The battle runs, the clock has reached the schedule's end and no zombie is left.
    bool ZombieCleared() const;

    float timeAfterBattle() const { return m_TimeAfterBattle; }
    float progressBarTime() const { return m_TimeAfterBattle - progressDelayTime; }
    bool spawnFinished() const { return m_TimeAfterBattle >= duration; }
    float firstZombieSpawnTime() const { return m_FirstZombieSpawnTime; }
    // The entries not yet released, in schedule order.
    const std::deque<ZombieSpawnCommand>& commandList() const { return m_CommandList; }

    float duration = 0;  // spawnTime of the last entry
    int hugeWaveCount = 0;
    int currentHugeWave = 0;

private:
    std::deque<ZombieSpawnCommand> m_CommandList;
    float m_TimeAfterBattle = 0;
    float m_FirstZombieSpawnTime = 0;
};

}  // namespace vorn::game
