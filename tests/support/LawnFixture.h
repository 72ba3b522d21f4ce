#pragma once
// A battle-like runtime for lawn tests: the bootstrap's physics with the project's collision
// layers and asset cache over the shipped content, a lawn grid of known geometry and, when asked, the shipped
// effect service. Objects are built inside BeginBuild/EndBuild so their fields are set before
// they wake, as a scene file would do.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/SceneFiles.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "support/CoreFixture.h"

namespace vorn::test {

class LawnTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        world = &PhysicsWorld::Get();
        Log::SetQuiet(true);
        Log::SetMessageSink([this](const std::string& line) { messages.push_back(line); });
    }

    // Lx = −5, W = 1.2: the layout of the grid's edge cases; rows 1.5 high from y = 3.
    static game::GridGeometry TestGeometry() {
        game::GridGeometry g;
        g.gridCount = {9, 5};
        g.gridStartPosition = {-5, 3};
        g.gridSize = {1.2f, 1.5f};
        g.gridPivot = {0.6f, -1.3f};
        return g;
    }

    game::GridSystem* MakeGrid(const game::GridGeometry& geometry = TestGeometry(),
                               std::function<void(game::GridSystem&)> setUp = {}) {
        return Build<game::GridSystem>("Grid", {}, [&](game::GridSystem& g) {
            static_cast<game::GridGeometry&>(g) = geometry;
            if (setUp) setUp(g);
        });
    }

    game::FxProvider* MakeEffects() {
        Object* source = AssetCache::Of(*runtime).Template("templates/lawn/LawnEffects.json");
        EXPECT_NE(source, nullptr);
        if (!source) return nullptr;
        return Instantiate(*source)->GetComponent<game::FxProvider>();
    }

    // A new object with one component of type T, its fields set before it wakes.
    template <class T>
    T* Build(const std::string& name, Vec2 position, std::function<void(T&)> setUp = {},
             std::function<void(Object&)> more = {}) {
        runtime->BeginBuild();
        Object* o = Object::Create(name);
        o->GetTransform().SetPosition(position);
        if (more) more(*o);
        T* c = o->AddComponent<T>();
        if (setUp) setUp(*c);
        runtime->EndBuild();
        return c;
    }

    // The base point of a cell of the test grid.
    static Vec2 Base(int x, int y) { return TestGeometry().GetBasePosition(x, y); }

    int Count(const std::string& what) const {
        int n = 0;
        for (const std::string& m : messages) n += m.find(what) != std::string::npos;
        return n;
    }

    PhysicsWorld* world = nullptr;
    std::vector<std::string> messages;
};

}  // namespace vorn::test
