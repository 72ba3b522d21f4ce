#include "game/battle/ZombieSpawner.h"

#include <cstdio>

#include "game/battle/GeneralGameController.h"
#include "game/screens/hud/FlagMeter.h"
#include "game/zombies/Zombie.h"

namespace vorn::game {

void ZombieSpawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("zombieSpawnX", zombieSpawnX);
    v.Field("sirenSound", sirenSound);
    v.Field("progressDelayTime", progressDelayTime);
    v.Field("spawnDelayTime", spawnDelayTime);
}

void ZombieSpawner::Update() {
    if (GeneralGameController::IsBattling()) m_TimeAfterBattle += Time::DeltaTime();
}

void ZombieSpawner::SetSpawnCommand(const std::vector<ZombieSpawnCommand>& spawnCommands) {
    if (spawnCommands.empty()) return;
    m_CommandList.assign(spawnCommands.begin(), spawnCommands.end());
    std::vector<float> hugeWaveTimes;
    for (const ZombieSpawnCommand& command : spawnCommands)
        if (command.isHugeWave) hugeWaveTimes.push_back(command.spawnTime);
    hugeWaveCount = static_cast<int>(hugeWaveTimes.size());
    m_FirstZombieSpawnTime = spawnCommands.front().spawnTime;
    duration = spawnCommands.back().spawnTime;
    if (FlagMeter* meter = FlagMeter::Current()) meter->SetFlags(hugeWaveTimes);
}

void ZombieSpawner::Delay() {
    m_TimeAfterBattle = -spawnDelayTime;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.3f", m_TimeAfterBattle);
    Log::Event("spawner.clock", clock);
}

bool ZombieSpawner::ZombieCleared() const {
    if (!GeneralGameController::IsBattling() || !spawnFinished()) return false;
    return Zombie::AliveZombieCampCount() == 0;
}

VORN_REGISTER_COMPONENT(ZombieSpawner, "ZombieSpawner",
                        [](TypeBuilder<ZombieSpawner>& t) { t.Method("Delay", &ZombieSpawner::Delay); });

}  // namespace vorn::game
