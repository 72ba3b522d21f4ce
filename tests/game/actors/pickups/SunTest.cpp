// The counter, the touch and the flight of a sun pickup to the sun bank.
#include "SunFixture.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::test {
namespace {

using game::Sun;

class SunTest : public SunTestBase {};

// Swallows lawn presses, as the HUD does while a dialog is up.
class Blocker : public Component, public game::ClickBlockView {
    // Each test case makes one and sets `blocks`, so the blocked and the open lawn run through the
    // same lookup.
    VORN_COMPONENT(Blocker, Component)
public:
    bool blocks = true;
    // Registers under the interface type, not under Blocker, because the lawn's side asks for a
    // ClickBlockView.
    void OnCreated() override { game::SceneSingleton<game::ClickBlockView>::Register(*this); }
    bool BlocksLawnClicks() const override { return blocks; }
};
VORN_REGISTER_COMPONENT_PLAIN(Blocker, "Test::SunClickBlocker");

// A plain TEST without the fixture, so no BattleContext exists: the read falls back to 100 and the
// write has nowhere to go.
TEST(SunCounterTest, ReadsOneHundredWithoutABattleAndIgnoresWrites) {
    EXPECT_EQ(Sun::Value(), 100);
    Sun::SetValue(5);
    EXPECT_EQ(Sun::Value(), 100);
}

TEST_F(SunTest, TheCounterNeverStoresANegativeValue) {
    // Negative writes are raised to 0, not refused: after 75 was stored, writing -1 reads 0 and
    // not 75.
    for (auto [written, stored] : {std::pair{-30, 0}, {0, 0}, {75, 75}, {-1, 0}}) {
        Sun::SetValue(written);
        EXPECT_EQ(Sun::Value(), stored) << written;
    }
}

TEST_F(SunTest, ArrivesWithinTheRadiusTheTimeScaleWidens) {
    // One frame's flight is 20/60 units at speed 1 and 20/30 at speed 2; each case starts so far
    // from the collect point that `left` remains after it, coming from the lower right (not past
    // the point).
    struct Case {
        float timeScale;
        float left;
        bool arrived;
    };
    for (Case c :
         {Case{2, 0.35f, true}, Case{1, 0.35f, false}, Case{2, 0.45f, false}, Case{1, 0.15f, true}}) {
        Sun::SetValue(0);
        Time::SetTimeScale(c.timeScale);
        const Vec2 direction = Vec2{0.6f, -0.8f};
        // For example, at speed 1 with 0.35 left the sun starts 0.35 + 20/60, about 0.683 units
        // away. The direction has length 1, so this is the real distance.
        float start = c.left + Sun::kFlySpeed * c.timeScale / 60.0f;
        Sun* sun = MakeSun(kCollectPoint + direction * start);
        Frames(1);  // starts
        sun->OnTouch();
        // Taken before the frame that may destroy the sun; from there on the test asks the Ref and
        // no longer the raw pointer.
        Ref<Object> owner(&sun->Owner());
        Frames(1);
        EXPECT_EQ(Sun::Value(), c.arrived ? 25 : 0) << c.timeScale << " " << c.left;
        EXPECT_EQ(!owner, c.arrived);
        if (owner) {
            // A sun still on its way shrinks with the distance left, plus 0.2 and capped at full
            // size: 0.35 gives 0.55 and 0.45 gives 0.65.
            EXPECT_NEAR(owner->GetTransform().LocalScale().x, std::min(c.left + 0.2f, 1.0f), 1e-3f);
        }
        Frames(3);
        EXPECT_FALSE(owner) << "on the next frames it gets there";
        EXPECT_EQ(Sun::Value(), 25);
    }
}

TEST_F(SunTest, ATouchedSunPastTheCollectPointHasArrived) {
    Sun::SetValue(0);
    // At 3 units it is far outside the arrival radius and a frame's flight of a third of a unit,
    // so only its position left of the point can count as arrival.
    Sun* sun = MakeSun(kCollectPoint + Vec2{-3, 0});  // left of it: past it at once
    Frames(1);
    sun->OnTouch();
    Frames(1);
    EXPECT_EQ(Sun::Value(), 25);
}

TEST_F(SunTest, WithoutACollectTargetTheSunGoesAndAddsNothing) {
    Sun::SetValue(50);
    Sun* early = MakeSun({0, 0});
    Sun* late = MakeSun({2, 0});
    Frames(1);
    // `late` is touched while the target still exists and loses it in flight; `early` is touched
    // when there is none to find. Both must go without credit.
    late->OnTouch();
    Ref<Object> earlyRef(&early->Owner()), lateRef(&late->Owner());
    // The point goes first, because it is reached through the bank.
    Destroy(bank->collectPoint.Get());
    Destroy(&bank->Owner());
    Frames(1);  // the bank and its point are gone; `late` lost its target in flight
    early->OnTouch();
    Frames(1);
    EXPECT_FALSE(earlyRef);
    EXPECT_FALSE(lateRef);
    EXPECT_EQ(Sun::Value(), 50);
}

TEST_F(SunTest, ThePointerHeldWithinItsRadiusCollectsUnlessTheLawnIsBlocked) {
    struct Case {
        float scale;
        Vec2 pointer;
        bool blocked;
        bool collected;
    };
    // The reach lies between 0.65 and 0.75 at scale 1 and grows with the sun: at scale 2 a pointer
    // 1.3 away still collects. The last row is well within reach, so only the blocker can stop it.
    for (Case c : {Case{1, {0.65f, 0}, false, true}, Case{1, {0.75f, 0}, false, false},
                   Case{2, {0, 1.3f}, false, true}, Case{1, {0.2f, 0}, true, false}}) {
        Object* blocker = Object::Create("Blocker");
        blocker->AddComponent<Blocker>()->blocks = c.blocked;
        Sun* sun = MakeSun({0, 0});
        sun->Owner().GetTransform().SetLocalScale({c.scale, c.scale, 1});
        auto* drop = sun->Owner().AddComponent<game::DropController>();
        // Far below the sun, so it is still falling when the press comes and the controller's
        // removal can be seen.
        drop->dropY = -5;
        Frames(1);
        Hold(c.pointer);
        Frames(1);
        EXPECT_EQ(sun->collected(), c.collected) << c.pointer.x << " " << c.pointer.y << " " << c.blocked;
        // collected() is already set after the first frame; the controller is checked one frame
        // later.
        Frames(1);
        EXPECT_EQ(sun->Owner().GetComponent<game::DropController>() != nullptr, !c.collected)
            << "a collected sun stops falling";
        Release(c.pointer);
        Destroy(&sun->Owner());
        Destroy(blocker);
        Frames(1);
    }
}

TEST_F(SunTest, AnAbsorbedSunAddsNothingButCallsBack) {
    Sun::SetValue(10);
    Sun* sun = MakeSun({0, 0});
    Object* zombieBank = Object::Create("ZombieBank");
    // Nobody touches this sun: being absorbed with a target set is enough to send it off. The
    // callback runs, but the price is not added to the 10.
    sun->absorbed = true;
    sun->collectTarget = zombieBank;
    Sun* calledWith = nullptr;
    sun->onCollect = [&](Sun& s) { calledWith = &s; };
    Frames(3);
    EXPECT_EQ(calledWith, sun);
    EXPECT_EQ(Sun::Value(), 10);
}

TEST_F(SunTest, CollectAllTouchesEveryLiveSunOnce) {
    Sun::SetValue(0);
    Sun* a = MakeSun({1, 0}, 25);
    Sun* b = MakeSun({3, -2}, 15);
    Sun* gone = MakeSun({2, 2}, 50);
    Frames(1);
    Destroy(&gone->Owner());
    // Touched before CollectAll, so it is met a second time there. The total must be 25 + 15 = 40:
    // a double credit would make it 65, the destroyed sun's 50 would make it 90.
    a->OnTouch();
    Frames(1);
    Sun::CollectAll();
    EXPECT_TRUE(a->touched());
    EXPECT_TRUE(b->touched());
    Frames(60);
    EXPECT_EQ(Sun::Value(), 40);
}

}  // namespace
}  // namespace vorn::test
