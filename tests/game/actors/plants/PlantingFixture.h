#pragma once
// A lawn for the planting rules: row 0 soil, row 1 water, row 2 hard ground, rows 3 and 4
// soil; plants put straight into cells, candidates kept off the lawn (as a packet's template
// is), and the message line recorded.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/actors/plants/Plant.h"
#include "game/actors/plants/PlantCell.h"
#include "game/rules/MessageView.h"
#include "support/LawnFixture.h"

namespace vorn::test {

using game::Vec2i;

// The message line, as the subtitle would receive it.
class MessageRecorder : public Component, public game::MessageView {
    VORN_COMPONENT(MessageRecorder, Component)
public:
    struct Shown {
        std::string message;
        bool showOnce = false;
        float time = 0;
    };
    std::vector<Shown> shown;

    void OnCreated() override { game::SceneSingleton<game::MessageView>::Register(*this); }
    void ShowMessage(const std::string& message, bool showOnce, float time) override {
        shown.push_back({message, showOnce, time});
    }
    std::string Last() const { return shown.empty() ? std::string() : shown.back().message; }
};

// Two cells wide, as the cob cannon is.
class WidePlant : public game::Plant {
    VORN_COMPONENT(WidePlant, game::Plant)
public:
    bool CoversCellToRight() const override { return true; }
};

class PlantingTest : public LawnTest {
public:
    static constexpr int kSoil = 0, kWater = 1, kHard = 2;

    void SetUp() override {
        LawnTest::SetUp();
        grid = MakeGrid(TestGeometry(), [](game::GridSystem& g) {
            using game::GridType;
            g.rowTypes = {GridType::Soil, GridType::Water, GridType::HardGround, GridType::Soil,
                          GridType::Soil};
        });
        MakeEffects();
        recorder = Build<MessageRecorder>("MessageLine", {});
    }

    // A plant standing in the cell from the next frame on.
    template <class T = game::Plant>
    T* Put(Vec2i cell, const std::string& name = "草",
           std::type_identity_t<std::function<void(T&)>> setUp = {}) {
        T* plant = Build<T>(
            name, Base(cell.x, cell.y),
            [&](T& p) {
                p.name = name;
                p.shadowSize = 0;
                p.maxHp = 100;
                if (setUp) setUp(p);
            },
            [](Object& o) {
                o.AddComponent<BoxCollider>()->SetSize({0.8f, 1.1f});
            });
        Frames(1);
        return plant;
    }
    // A plant asked whether it may go somewhere, as a packet's template is: not on the lawn.
    template <class T = game::Plant>
    T* Candidate(const std::string& name, std::type_identity_t<std::function<void(T&)>> setUp = {}) {
        return Build<T>(name, {100, 100}, [&](T& p) {
            p.name = name;
            p.shadowSize = 0;
            if (setUp) setUp(p);
        });
    }
    game::VornGrid& Cell(Vec2i index) { return *grid->Cell(index); }
    game::Plant* PlantInCell(Vec2i index, game::PlantType slot) { return game::PlantIn(Cell(index), slot); }
    Object* Obstacle(Vec2i cell, const std::string& tag) {
        runtime->BeginBuild();
        Object* o = Object::Create("Obstacle");
        o->SetTag(tag);
        runtime->EndBuild();
        Cell(cell).obstacle = o;
        return o;
    }
    // Empties the cell of plants and obstacle.
    void Clear(Vec2i cell) {
        for (game::VornObject* occupant : Cell(cell).plants()) Destroy(&occupant->Owner());
        if (Object* o = Cell(cell).obstacle.Get()) Destroy(o);
        Frames(1);
    }

    game::GridSystem* grid = nullptr;
    MessageRecorder* recorder = nullptr;
};

}  // namespace vorn::test
