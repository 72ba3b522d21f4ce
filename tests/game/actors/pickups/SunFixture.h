#pragma once
// A battle's sun in a bare runtime: the counter (a BattleContext), a sun bank whose collect point
// stands at the top left, and pickups made in code.
#include "engine/input/Input.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/pickups/SunBank.h"
#include "game/battle/BattleContext.h"
#include "support/CoreFixture.h"

namespace vorn::test {

class SunTestBase : public CoreTest {
protected:
    static constexpr Vec2 kCollectPoint{-8, 5};

    void SetUp() override {
        CoreTest::SetUp();
        Object::Create("Battle")->AddComponent<game::BattleContext>();
        Object* bankObject = Object::Create("SunBank");
        bank = bankObject->AddComponent<game::SunBank>();
        Object* point = Object::Create("CollectPoint");
        point->GetTransform().SetPosition({kCollectPoint.x, kCollectPoint.y, 0});
        bank->collectPoint = point;
    }

    game::Sun* MakeSun(Vec2 at, int price = 25) {
        Object* o = Object::Create("Sun");
        o->GetTransform().SetPosition({at.x, at.y, 0});
        auto* sun = o->AddComponent<game::Sun>();
        sun->price = price;
        return sun;
    }

    static void Hold(Vec2 world) { Input::InjectPointerDown(Input::WorldToScreen(world)); }
    static void Release(Vec2 world) { Input::InjectPointerUp(Input::WorldToScreen(world)); }

    game::SunBank* bank = nullptr;
};

}  // namespace vorn::test
