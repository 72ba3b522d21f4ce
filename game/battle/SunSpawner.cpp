#include "game/battle/SunSpawner.h"

#include <cstdio>

#include "engine/core/Core.h"
#include "game/actors/effects/DropController.h"
#include "game/battle/GeneralGameController.h"
#include "game/lawn/FxProvider.h"

namespace vorn::game {

void SunSpawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("sun", sun);
}

void SunSpawner::Awake() {
    Super::Awake();
    // A generator of its own, seeded from a copy of the game's: the run's seed still decides
    // where sky sun falls, but a sky sun never moves what the game's draws decide (the rows the
    // zombies take).
    Random fork = Random::Game();
    m_Random.Seed(static_cast<uint64_t>(fork.Range(0, 1 << 30)) * 0x9E3779B97F4A7C15ull + 0x5C75);
}

void SunSpawner::Update() {
    if (!GeneralGameController::IsBattling()) return;
    m_SpawnNumber += Time::DeltaTime();
    if (m_SpawnNumber < kInterval) return;
    m_SpawnNumber = 0;
    SpawnSun();
}

Object* SunSpawner::SpawnSun() {
    float x = FxProvider::MainCameraPosition().x + m_Random.Range(-kSpreadX, kSpreadX);
    return DropFromSky(sun, x);
}

Object* SunSpawner::DropFromSky(const TemplateRef& sunTemplate, float x) {
    Object* prefab = sunTemplate.Get();
    if (!prefab) return nullptr;
    InstantiateOptions at;
    at.position = {x, kSkyY, 0};
    Object* made = Runtime::Current().Instantiate(*prefab, at);
    if (!made) return nullptr;
    auto* drop = made->AddComponent<DropController>();
    drop->velicity = {0, -kFallSpeed};
    drop->dropY = kDropY;
    char text[32];
    std::snprintf(text, sizeof text, " x=%.2f", x);
    Log::Event("sun.sky", made->Name() + text);
    return made;
}

VORN_REGISTER_COMPONENT_PLAIN(SunSpawner, "Game::SunSpawner");

}  // namespace vorn::game
