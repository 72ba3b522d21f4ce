/*
 * Plays a timed list of spawn commands against a battle clock. SetSpawnCommand loads the list and
 * derives the flag times, first time and duration from it; Update advances the clock, sounds the
 * siren and hands the front entry to SpawnZombie. That calls the spawn hook, by default
 * Action_SpawnByDefault, which draws a row through GetRandomSpawnRow, and then the other hooks.
 * Awake has to run before the first release, since it fills the row lists and installs the default
 * hook.
 */
#include "game/battle/ZombieSpawner.h"

#include <cstdio>

#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "game/actors/zombies/Zombie.h"
#include "game/battle/BattleViews.h"
#include "game/battle/GeneralGameController.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

namespace {

std::string Clock(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

}  // namespace

void ZombieSpawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("zombieSpawnX", zombieSpawnX);
    v.Field("sirenSound", sirenSound);
    v.Field("progressDelayTime", progressDelayTime);
    v.Field("spawnDelayTime", spawnDelayTime);
}

void ZombieSpawner::Awake() {
    Super::Awake();
    if (const GridSystem* grid = GridSystem::Current()) {
        // Upward through the rows, each list filled from its end: both end up descending.
        std::vector<int> land, water;
        for (int row = grid->Rows() - 1; row >= 0; --row) {
            GridType type = grid->GetRowType(row);
            if (type == GridType::Soil) land.push_back(row);
            if (type == GridType::Water) water.push_back(row);
        }
        SetRows(land, water, grid->Rows());
    } else {
        Log::Warn("zombie spawner '" + Owner().Name() +
                  "': the scene has no lawn grid; no zombie can be placed");
    }
    // Until this call m_SpawnMethod is empty, and calling an empty std::function throws. It also
    // replaces a hook that was installed before Awake.
    spawnMethod(nullptr);
}

// Replaces the lists only; the last drawn row is kept, so the next draw still avoids it.
void ZombieSpawner::SetRows(const std::vector<int>& land, const std::vector<int>& water, int rowCount) {
    m_LandRows = land;
    m_WaterRows = water;
    m_RowCount = rowCount;
}

void ZombieSpawner::spawnMethod(SpawnMethod method) {
    if (method) {
        m_SpawnMethod = std::move(method);
        return;
    }
    // The spawner owns the hook, so it never outlives it.
    m_SpawnMethod = [this](Object& zombieTemplate) { return Action_SpawnByDefault(zombieTemplate); };
}

void ZombieSpawner::Update() {
    if (!GeneralGameController::IsBattling()) return;
    m_TimeAfterBattle += Time::DeltaTime();
    // With a first entry at 10 and a progress delay of 3, the siren sounds at clock 13, after that
    // entry was released. So the test needs m_HasSchedule and not a filled list; without it, the
    // default first time of 0 would set the siren off with no schedule at all.
    if (!m_SirenPlayed && m_HasSchedule && progressBarTime() >= m_FirstZombieSpawnTime) PlaySiren();
    // Only the front is looked at, so an entry placed behind a later one waits for it.
    if (!m_CommandList.empty() && m_TimeAfterBattle >= m_CommandList.front().spawnTime) {
        // Copied out first: a hook may hand the spawner a new schedule.
        ZombieSpawnCommand command = m_CommandList.front();
        m_CommandList.pop_front();
        SpawnZombie(command);
    }
}

void ZombieSpawner::PlaySiren() {
    // Set before the checks below, so a missing audio module or sound does not bring the call back
    // every frame.
    m_SirenPlayed = true;
    Log::Event("spawner.siren", Clock(m_TimeAfterBattle));
    AudioModule* audio = AudioModule::Current();
    if (!audio || !sirenSound.Get()) return;
    Camera* camera = Camera::Main();
    audio->PlayOneShot(sirenSound.Get(), camera ? camera->GetTransform().Position() : Vec3{});
}

// An empty list changes nothing and leaves the earlier schedule in force. A new one replaces the
// entries not yet released, but the clock, the siren flag and currentHugeWave carry on.
void ZombieSpawner::SetSpawnCommand(const std::vector<ZombieSpawnCommand>& spawnCommands) {
    if (spawnCommands.empty()) return;
    m_CommandList.assign(spawnCommands.begin(), spawnCommands.end());
    m_HasSchedule = true;
    m_HugeWaveTimes.clear();
    for (const ZombieSpawnCommand& command : spawnCommands)
        if (command.isHugeWave) m_HugeWaveTimes.push_back(command.spawnTime);
    hugeWaveCount = static_cast<int>(m_HugeWaveTimes.size());
    // First and last are taken by position, so the commands must come sorted by time. Entries at
    // 10, 30 (huge wave) and 45 give a first time of 10, a duration of 45 and one flag at 30.
    m_FirstZombieSpawnTime = spawnCommands.front().spawnTime;
    duration = spawnCommands.back().spawnTime;
    if (WaveView* meter = SceneSingleton<WaveView>::Get()) meter->SetFlags(m_HugeWaveTimes);
}

void ZombieSpawner::Delay() {
    // With the default delay of 20 the clock starts at -20, so an entry at 5 comes 25 s into the
    // battle.
    m_TimeAfterBattle = -spawnDelayTime;
    Log::Event("spawner.clock", Clock(m_TimeAfterBattle));
}

bool ZombieSpawner::ZombieCleared() const {
    if (!GeneralGameController::IsBattling() || !spawnFinished()) return false;
    return Zombie::AliveZombieCampCount() == 0;
}

// The last row is shared by all kinds: a land draw after a water zombie finds no match in its own
// list and picks freely among all land rows.
int ZombieSpawner::GetRandomSpawnRow(ZombieSpawnRow kind) {
    const std::vector<int>* rows = kind == ZombieSpawnRow::Land    ? &m_LandRows
                                   : kind == ZombieSpawnRow::Water ? &m_WaterRows
                                                                   : nullptr;
    // A kind other than land or water has no list; its candidates are the row numbers 0 to
    // m_RowCount - 1 themselves.
    int count = rows ? static_cast<int>(rows->size()) : m_RowCount;
    auto at = [&](int i) { return rows ? (*rows)[i] : i; };
    // Leaves before m_LastSpawnRow is written, so a failed draw does not disturb the next one.
    if (count == 0) return -1;
    int last = -1;  // the index of the last row among the candidates
    for (int i = 0; i < count && m_LastSpawnRow >= 0; ++i)
        if (at(i) == m_LastSpawnRow) last = i;
    int row;
    if (last < 0) {
        row = at(Random::Game().Range(0, count));
    } else if (count == 1) {
        row = at(0);  // the only row of the kind, though it was the last one
    } else {
        // Uniform over the others, as drawing again until it differs would be, in one draw.
        int i = Random::Game().Range(0, count - 1);
        // Skips over the last row's index. With rows 4 3 2 1 0 and last row 3, last is 1 and i
        // runs from 0 to 3: 0 gives row 4, while 1, 2 and 3 shift to rows 2, 1 and 0.
        row = at(i >= last ? i + 1 : i);
    }
    m_LastSpawnRow = row;
    return row;
}

Zombie* ZombieSpawner::Action_SpawnByDefault(Object& zombieTemplate) {
    const Zombie* kind = zombieTemplate.GetComponent<Zombie>();
    if (!kind) {
        Log::Error("zombie spawner: '" + zombieTemplate.Name() +
                   "' has no Zombie component; it is not released");
        return nullptr;
    }
    // The row kind is read from the template, because the row must be known before the copy is
    // placed.
    int row = GetRandomSpawnRow(kind->spawnRow);
    const GridSystem* grid = GridSystem::Current();
    if (row < 0 || !grid) {
        Log::Error("zombie spawner: no row of the kind of '" + zombieTemplate.Name() +
                   "'; it is not released");
        return nullptr;
    }
    InstantiateOptions at;
    at.position = Vec3{zombieSpawnX, grid->GetBaseY(row), 0};
    at.rotation = 0;
    Object* created = Runtime::Current().Instantiate(zombieTemplate, at);
    return created ? created->GetComponent<Zombie>() : nullptr;
}

// An entry without a template never reaches the spawn hook. It is logged as "none" with row -1, as
// a hook that returns null is logged with row -1, and onSpawn is then skipped.
void ZombieSpawner::SpawnZombie(const ZombieSpawnCommand& command) {
    Object* zombieTemplate = command.zombie.Get();
    Zombie* zombie = zombieTemplate ? m_SpawnMethod(*zombieTemplate) : nullptr;
    Log::Event("spawner.spawn", (zombieTemplate ? zombieTemplate->Name() : std::string("none")) +
                                    " row=" + std::to_string(zombie ? zombie->GetRow() : -1) + " clock=" +
                                    Clock(m_TimeAfterBattle) + (command.isHugeWave ? " huge_wave" : ""));
    if (zombie && m_OnSpawn) m_OnSpawn(*zombie);
    if (!command.isHugeWave) return;
    // The wave is announced even when its zombie could not be created: the schedule goes on.
    if (WaveView* meter = SceneSingleton<WaveView>::Get(); meter && meter->WaveViewShown()) meter->RiseFlag();
    if (m_OnHugeWave) m_OnHugeWave();
    // Counted after the hook, so onHugeWave still reads the number of waves before this one: 0
    // during the first.
    ++currentHugeWave;
}

VORN_REGISTER_COMPONENT(ZombieSpawner, "Game::ZombieSpawner",
                        [](TypeBuilder<ZombieSpawner>& t) { t.Method("Delay", &ZombieSpawner::Delay); });

}  // namespace vorn::game
