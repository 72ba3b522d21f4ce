/*
 * Builds the lawn shared by the planting and shovelling tests and gives them helpers to press
 * cells, place plants and count what was logged. SetUp wires the objects inside one build block
 * and steps a frame, after which a test can press at once. Presses go through injected pointer
 * input, so they take the same way through the camera and the input system as a player's. Sounds
 * and messages are counted by searching the log lines gathered in events.
 */
#pragma once
// A lawn with what planting and shovelling need: the battle context (the sun counter), the
// effects, a main camera for the pointer, the planting and shovel systems, the selection frame,
// the shovel button and a wall-nut packet. Row 1 is water, the others soil. Sounds and messages
// are recorded.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/pickups/SunBank.h"
#include "game/actors/plants/Plant.h"
#include "game/battle/BattleContext.h"
#include "game/battle/PlantController.h"
#include "game/battle/ShovelOffController.h"
#include "game/battle/seeds/PacketSelectRect.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/battle/seeds/ShovelBank.h"
#include "game/screens/hud/Subtitle.h"
#include "support/LawnFixture.h"

namespace vorn::test {

using game::GridType;
using game::Vec2i;

class PlantingSceneTest : public LawnTest {
protected:
    // The battle fixtures (the refund suns) before the shipped content.
    BootstrapOptions Start() const override {
        // Only the content roots are replaced; the other options of the lawn fixture stay as they
        // are.
        BootstrapOptions options = LawnTest::Start();
        options.contentRoots = {std::string(VORN_TEST_DIR) + "/game/battle/fixtures",
                                std::string(VORN_SOURCE_DIR) + "/content",
                                std::string(VORN_BUILD_DIR) + "/content"};
        return options;
    }
    void SetUp() override {
        LawnTest::SetUp();
        runtime->AddModule<AudioModule>(std::make_unique<NullAudioBackend>());
        // The sink captures this fixture, so TearDown has to clear it before the fixture is
        // destroyed. Lines logged before this point are not counted.
        Log::SetEventSink([this](const std::string& line) { events.push_back(line); });
        grid = MakeGrid(TestGeometry(), [](game::GridSystem& g) {
            g.rowTypes = {GridType::Soil, GridType::Water, GridType::Soil, GridType::Soil, GridType::Soil};
        });
        MakeEffects();
        // Components made up to EndBuild wake only when the block ends, so sound paths,
        // collectPoint, the shovel icon and the packet's plant can be set after AddComponent and
        // are still in place in time.
        runtime->BeginBuild();
        Object* camera = Object::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        Object* line = Object::Create("Subtitle");
        line->SetActive(false);
        line->AddComponent<game::Subtitle>();
        Object::Create("Battle")->AddComponent<game::BattleContext>();
        planting = Object::Create("Planting")->AddComponent<game::PlantController>();
        planting->packetBackSound.SetPath("sounds/packet_back.wav");
        shovelling = Object::Create("Shovel")->AddComponent<game::ShovelOffController>();
        shovelling->shovelSound.SetPath("sounds/shovel.wav");
        // The hook may be empty. A test class that needs it has to set it before this SetUp runs,
        // in its constructor for example; later it has no effect.
        if (setUpShovel) setUpShovel(*shovelling);
        selection = Object::Create("PacketSelect")->AddComponent<game::PacketSelectRect>();
        sunBank = Object::Create("SunBank")->AddComponent<game::SunBank>();
        sunBank->collectPoint = Object::Create("SunCollect", &sunBank->GetTransform());
        sunBank->collectPoint->GetTransform().SetPosition(Vec2{-4, 5});
        bank = Object::Create("ShovelBank")->AddComponent<game::ShovelBank>();
        bank->shovel = Object::Create("ShovelIcon", &bank->GetTransform());
        Object* packetObject = Object::Create("WallNutPacket");
        packetObject->GetTransform().SetPosition(Vec2{3, 5});
        packet = packetObject->AddComponent<game::SeedPacket>();
        packet->plant.SetPath("templates/plants/WallNut.json");
        runtime->EndBuild();
        Frames(1);
    }
    void TearDown() override {
        Log::SetEventSink(nullptr);
        LawnTest::TearDown();
    }

    // A press and release of the pointer at a world point.
    void Press(Vec2 world) {
        // The point is converted once, so press and release land on the same pixel even if the
        // camera moves in between. Each gets its own frame, so that the two are seen one after the
        // other.
        Vec2 screen = Input::WorldToScreen(world);
        Input::InjectPointerDown(screen);
        Frames(1);
        Input::InjectPointerUp(screen);
        Frames(1);
    }
    // Aims 0.3 above the cell's ground line, so the point lies inside the cell and not on its
    // edge.
    void PressCell(Vec2i cell) { Press(Base(cell.x, cell.y) + Vec2{0, 0.3f}); }

    // A plant from a shipped template, standing in its cell from the next frame on.
    game::Plant* Place(const std::string& name, Vec2i cell) {
        Object* source = AssetCache::Of(*runtime).Template("templates/plants/" + name + ".json");
        // A fatal assertion cannot be used in a function that returns a value, so a missing
        // template is reported here and null goes back to the caller.
        EXPECT_NE(source, nullptr) << name;
        if (!source) return nullptr;
        Object* made = Instantiate(*source, Vec3(Base(cell.x, cell.y), 0));
        Frames(1);
        return made->GetComponent<game::Plant>();
    }
    // Null when the slot is empty or holds something other than a Plant. The cell itself is
    // dereferenced unchecked, so it must lie on the lawn.
    game::Plant* PlantIn(Vec2i cell, game::PlantType slot) {
        return dynamic_cast<game::Plant*>((*grid->Cell(cell))[slot]);
    }
    // Counts lines, not matches: a line adds 1 however often the text occurs in it. The leading
    // space ties the match to the start of a word, while the end stays open, so longer names with
    // the same beginning count too.
    int Events(const std::string& prefix) const {
        int n = 0;
        for (const std::string& e : events) n += e.find(" " + prefix) != std::string::npos;
        return n;
    }
    int Sounds(const std::string& name) const { return Events("sound.start " + name); }

    // Called before the shovel system wakes.
    std::function<void(game::ShovelOffController&)> setUpShovel;

    // Grows through the whole test and is not emptied by the helpers, so Events and Sounds return
    // running totals.
    std::vector<std::string> events;
    game::GridSystem* grid = nullptr;
    game::PlantController* planting = nullptr;
    game::ShovelOffController* shovelling = nullptr;
    game::PacketSelectRect* selection = nullptr;
    game::SunBank* sunBank = nullptr;
    game::ShovelBank* bank = nullptr;
    game::SeedPacket* packet = nullptr;
};

}  // namespace vorn::test
