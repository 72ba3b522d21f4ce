#pragma once
// Releases the zombies of the level's schedule onto the lawn. Its clock runs only while the
// battle runs; the battle controller sets it to minus the delay when the battle starts. At most
// one entry is released per frame, so entries due together come on consecutive frames. Each
// zombie's row is drawn by its row kind, never the row of the zombie before (of any kind). Huge
// waves raise the flag meter's next flag; the siren sounds once, when the progress clock (which
// lags behind the spawner clock) reaches the first entry.
//
// Rules extensions and lawn features change what a release does through three single hooks:
// spawnMethod creates the zombie, onSpawn sees every created one, onHugeWave runs at each huge
// wave. Installing a hook replaces the one before.
#include <deque>
#include <functional>
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "game/rules/BaseSystem.h"
#include "game/rules/ZombieSpawnRow.h"
#include "game/rules/levels/ZombieSpawnCommand.h"

namespace vorn::game {

class Zombie;

class ZombieSpawner : public BaseSystem<ZombieSpawner> {
    VORN_COMPONENT(ZombieSpawner, BaseSystem<ZombieSpawner>)
public:
    using SpawnMethod = std::function<Zombie*(Object& zombieTemplate)>;

    float zombieSpawnX = 0;  // world x right of the lawn where zombies are created; mowers end there
    AudioClipRef sirenSound;
    float progressDelayTime = 0;  // lag of the progress clock behind the spawner clock
    float spawnDelayTime = 20;    // from the start of the battle to spawner time 0

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void SetSpawnCommand(const std::vector<ZombieSpawnCommand>& spawnCommands);
    // The clock to minus the delay: the battle starts spawnDelayTime before spawner time 0.
    void Delay();
    // The battle runs, the clock has reached the schedule's end and no zombie of the zombie
    // camp is alive.
    bool ZombieCleared() const;

    // A row of the kind, never the row drawn last unless the kind has only that one; -1 when
    // the lawn has no row of the kind (the content check reports such entries).
    int GetRandomSpawnRow(ZombieSpawnRow kind);
    // The default spawnMethod: the template at the spawn line on a random row of its kind. Null
    // when it has no zombie or its kind has no row here.
    Zombie* Action_SpawnByDefault(Object& zombieTemplate);
    // Releases one entry: creates it, lets onSpawn see it, and marks a huge wave.
    void SpawnZombie(const ZombieSpawnCommand& command);

    // The row lists, from the lawn's row kinds; both hold their rows in descending order.
    void SetRows(const std::vector<int>& land, const std::vector<int>& water, int rowCount);
    const std::vector<int>& landRows() const { return m_LandRows; }
    const std::vector<int>& waterRows() const { return m_WaterRows; }
    int rowCount() const { return m_RowCount; }
    int lastSpawnRow() const { return m_LastSpawnRow; }

    // Hooks, readable so a rules extension can chain the one it replaces. An empty spawnMethod
    // brings back the default one.
    void spawnMethod(SpawnMethod method);
    const SpawnMethod& spawnMethod() const { return m_SpawnMethod; }
    void onSpawn(std::function<void(Zombie&)> hook) { m_OnSpawn = std::move(hook); }
    const std::function<void(Zombie&)>& onSpawn() const { return m_OnSpawn; }
    void onHugeWave(std::function<void()> hook) { m_OnHugeWave = std::move(hook); }
    const std::function<void()>& onHugeWave() const { return m_OnHugeWave; }

    float timeAfterBattle() const { return m_TimeAfterBattle; }
    void timeAfterBattle(float value) { m_TimeAfterBattle = value; }
    float progressBarTime() const { return m_TimeAfterBattle - progressDelayTime; }
    bool spawnFinished() const { return m_TimeAfterBattle >= duration; }
    float firstZombieSpawnTime() const { return m_FirstZombieSpawnTime; }
    bool sirenPlayed() const { return m_SirenPlayed; }
    // The entries not yet released, in schedule order.
    const std::deque<ZombieSpawnCommand>& commandList() const { return m_CommandList; }
    // The times of the huge-wave entries, in schedule order: the flag meter's flags.
    const std::vector<float>& hugeWaveTimes() const { return m_HugeWaveTimes; }

    float duration = 0;  // spawnTime of the last entry
    int hugeWaveCount = 0;
    int currentHugeWave = 0;

private:
    void PlaySiren();

    std::deque<ZombieSpawnCommand> m_CommandList;
    bool m_HasSchedule = false;  // the list exists, even once every entry has gone
    std::vector<float> m_HugeWaveTimes;
    bool m_SirenPlayed = false;
    float m_TimeAfterBattle = 0;
    float m_FirstZombieSpawnTime = 0;
    int m_LastSpawnRow = -1;
    std::vector<int> m_LandRows;
    std::vector<int> m_WaterRows;
    int m_RowCount = 0;
    SpawnMethod m_SpawnMethod;
    std::function<void(Zombie&)> m_OnSpawn;
    std::function<void()> m_OnHugeWave;
};

}  // namespace vorn::game
