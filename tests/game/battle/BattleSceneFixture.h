#pragma once
// A lawn battle scene built in code around the level in use: camera pan, spawner, music player,
// HUD, start and win toasts, seed bank, chooser with packets and the selection frame, all woken
// together like a scene file. Each test has its own data folder, so profiles can be saved.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentPaths.h"
#include "game/actors/effects/AudioController.h"
#include "game/battle/GeneralGameController.h"
#include "game/battle/MoveCamera.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/seeds/PacketSelectRect.h"
#include "game/battle/seeds/SeedBank.h"
#include "game/battle/seeds/SeedChooser.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/BaseSystem.h"
#include "game/screens/hud/HUD.h"
#include "game/screens/hud/StartToast.h"
#include "game/screens/hud/WinToast.h"
#include "support/TempDataFolder.h"

namespace vorn::test {

class BattleSceneTest : public vorn::testing::TempDataFolder {
protected:
    static constexpr float kPreviewX = 8;  // one second of pan at 8 units per second

    void SetUp() override {
        TempDataFolder::SetUp();
        events.clear();
        messages.clear();
        packets.clear();
        addToScene = nullptr;
        BootstrapOptions start;
        // The fixtures, then the build's synthesised sounds and music.
        start.contentRoots = {std::string(VORN_TEST_DIR) + "/game/battle/fixtures",
                              std::string(VORN_BUILD_DIR) + "/content"};
        runtime = Bootstrap::Start(start);
        runtime->CreateScene("Battle");
        runtime->AddModule<AudioModule>(std::make_unique<NullAudioBackend>());
        Log::SetEventSink([this](const std::string& line) { events.push_back(line); });
        Log::SetQuiet(true);
        Log::SetMessageSink([this](const std::string& line) { messages.push_back(line); });
        level = std::make_shared<game::GeneralLevelAsset>();
        level->name = "测试关卡";
        level->scene = "Battle";
    }
    void TearDown() override {
        Log::SetEventSink(nullptr);
        Log::SetMessageSink(nullptr);
        Log::SetQuiet(false);
        runtime.reset();
        TempDataFolder::TearDown();
    }

    // Puts the level in use and builds the scene; the controller wakes with everything else.
    void BuildScene(int chooserPackets = 3) {
        game::GameController::SetUsingLevel(level);
        runtime->BeginBuild();
        Object* cameraObject = Object::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        moveCamera = cameraObject->AddComponent<game::MoveCamera>();
        moveCamera->previewX = kPreviewX;
        spawner = Object::Create("Spawner")->AddComponent<game::ZombieSpawner>();
        Object* audioObject = Object::Create("Audio");
        music = audioObject->AddComponent<AudioSource>();
        audio = audioObject->AddComponent<game::AudioController>();
        hud = Object::Create("HUD")->AddComponent<game::HUD>();
        startToast = Hidden("StartToast")->AddComponent<game::StartToast>();
        winToast = Hidden("WinToast")->AddComponent<game::WinToast>();
        bank = Object::Create("SeedBank")->AddComponent<game::SeedBank>();
        Object* slots = Object::Create("Slots", &bank->GetTransform());
        bank->slotContainer = slots;
        for (int i = 0; i < game::SeedBank::kCapacity; ++i)
            Object::Create("Slot" + std::to_string(i), &slots->GetTransform());
        chooser = Object::Create("SeedChooser")->AddComponent<game::SeedChooser>();
        for (int i = 0; i < chooserPackets; ++i) {
            Object* slot = Object::Create("ChooserSlot" + std::to_string(i), &chooser->GetTransform());
            packets.push_back(Object::Create("Packet" + std::to_string(i), &slot->GetTransform())
                                  ->AddComponent<game::SeedPacket>());
        }
        selection = Object::Create("PacketSelect")->AddComponent<game::PacketSelectRect>();
        if (addToScene) addToScene();
        controller = Object::Create("GameController")->AddComponent<game::GeneralGameController>();
        controller->previewZombiePositions = {{12, 1}, {14, -1}, {16, 0}};
        runtime->EndBuild();
    }

    Object* Hidden(const std::string& name) {
        Object* o = Object::Create(name);
        o->SetActive(false);
        return o;
    }

    // Takes every chooser packet into the bank, one flight after another, so the start button
    // may be pressed.
    void ChooseAll() {
        for (game::SeedPacket* packet : packets) {
            RunUntil([&] { return !bank->Flying(); }, 120);
            if (!packet->inSeedBank) packet->OnClick();
        }
        RunUntil([&] { return !bank->Flying(); }, 120);
    }

    // From the chooser into the battle: every packet in the bank, the start button pressed with
    // the questions off, the start toast seen.
    void ToBattle() {
        ASSERT_TRUE(RunUntil([&] { return controller->State() == game::BattleState::Choosing; }));
        ChooseAll();
        level->disablePacketSelectWarn = true;
        chooser->OnClick_StartBattle();
        ASSERT_TRUE(RunUntil([&] { return game::StartToast::IsEnabled(); }));
        startToast->Trigger_AfterShow();
        runtime->StepFrames(1);
    }

    // Game seconds, at 60 frames a second.
    void Seconds(double seconds) { runtime->StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Frames until the predicate holds; false after the limit.
    template <class F>
    bool RunUntil(F done, int limit = 60 * 60) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runtime->StepFrames(1);
        }
        return done();
    }
    double Now() const { return Time::Now(); }
    // The game time of the first run-log line with this event name; -1 when there is none.
    double TimeOf(const std::string& name) const {
        for (const std::string& line : events) {
            size_t a = line.find(' '), b = line.find(' ', a + 1);
            size_t c = line.find(' ', b + 1);
            if (line.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1) == name)
                return std::stod(line.substr(a + 1, b - a - 1));
        }
        return -1;
    }

    // Called while the scene is built, before the controller is made.
    std::function<void()> addToScene;

    std::unique_ptr<Runtime> runtime;
    std::shared_ptr<game::GeneralLevelAsset> level;
    std::vector<std::string> events;
    std::vector<std::string> messages;

    game::MoveCamera* moveCamera = nullptr;
    game::ZombieSpawner* spawner = nullptr;
    AudioSource* music = nullptr;
    game::AudioController* audio = nullptr;
    game::HUD* hud = nullptr;
    game::StartToast* startToast = nullptr;
    game::WinToast* winToast = nullptr;
    game::SeedBank* bank = nullptr;
    game::SeedChooser* chooser = nullptr;
    std::vector<game::SeedPacket*> packets;
    game::PacketSelectRect* selection = nullptr;
    game::GeneralGameController* controller = nullptr;
};

}  // namespace vorn::test
