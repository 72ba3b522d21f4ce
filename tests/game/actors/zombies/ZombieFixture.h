#pragma once
// The shipped zombie templates on the lawn test grid, with clips, sounds and the effect service,
// as in a battle; a level may be put in use first (its scene level scales zombies at creation).
#include <memory>
#include <string>

#include "engine/anim/ClipModule.h"
#include "engine/anim/MovieClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/actors/plants/Plant.h"
#include "game/actors/zombies/BasicZombie.h"
#include "game/battle/GameController.h"
#include "game/rules/levels/GeneralLevelAsset.h"
#include "support/LawnFixture.h"

namespace vorn::test {

class ZombieTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        ClipModule::Of(*runtime);
        runtime->AddModule<AudioModule>(std::make_unique<NullAudioBackend>());
        Log::SetEventSink([this](const std::string& line) { events.push_back(line); });
    }
    void TearDown() override {
        Log::SetEventSink(nullptr);
        LawnTest::TearDown();
    }
    // The grid and effects come after any level set-up, as in a battle scene.
    void MakeLawn(std::function<void(game::GridSystem&)> setUp = {}) {
        MakeGrid(TestGeometry(), std::move(setUp));
        MakeEffects();
    }
    Object* Spawn(const std::string& templatePath, Vec2 at) {
        Object* source = AssetCache::Of(*runtime).Template(templatePath);
        EXPECT_NE(source, nullptr) << templatePath;
        return source ? Instantiate(*source, Vec3(at, 0)) : nullptr;
    }
    game::BasicZombie* Zombie(Vec2 at, const std::string& kind = "BasicZombie") {
        Object* o = Spawn("templates/zombies/" + kind + ".json", at);
        return o ? o->GetComponent<game::BasicZombie>() : nullptr;
    }
    // A shipped zombie (or test creature) template, read as its own class.
    template <class T>
    T* SpawnAs(const std::string& templatePath, Vec2 at) {
        Object* o = Spawn(templatePath, at);
        T* found = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << templatePath;
        return found;
    }
    game::Plant* TestPlant(Vec2 at) {
        Object* o = Spawn("templates/zombies/test/TestPlant.json", at);
        return o ? o->GetComponent<game::Plant>() : nullptr;
    }
    void UseLevel(int sceneLevel) {
        auto level = std::make_shared<game::GeneralLevelAsset>();
        level->sceneLevel = sceneLevel;
        game::GameController::SetUsingLevel(level);
    }
    float X(const Component& c) const { return c.GetTransform().Position().x; }
    float Y(const Component& c) const { return c.GetTransform().Position().y; }
    int Logged(const std::string& what) const {
        int n = 0;
        for (const std::string& e : events) n += e.find(what) != std::string::npos;
        return n;
    }

    std::vector<std::string> events;
};

}  // namespace vorn::test
