/*
 * Runs a sun pickup from touch to arrival and gives access to the battle's sun counter. PickupStep
 * picks the phase: DealTouch until the sun is collected, AfterCollected from then on. A sun counts
 * as collected when touched or when absorbed; both fly to collectTarget, but a touched one alone
 * adds its price. m_Arrived ends the steps, so the price is added once.
 */
#include "game/actors/pickups/Sun.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/input/Input.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/effects/ScaleAnimation.h"
#include "game/actors/pickups/PickupFlight.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/actors/pickups/SunBank.h"
#include "game/lawn/FxProvider.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

int Sun::Value() {
    const SunCounter* counter = SceneSingleton<SunCounter>::Get();
    return counter ? counter->SunValue() : kValueWithoutBattle;
}

void Sun::SetValue(int value) {
    // Negative values are stored as 0; without a counter the value is dropped.
    if (SunCounter* counter = SceneSingleton<SunCounter>::Get()) counter->SetSunValue(std::max(value, 0));
}

void Sun::CollectAll() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return;
    std::vector<Sun*> waiting;
    runtime->Instances().ForEach(InstanceRegistry::KindId<Sun>(), [&](Component& c) {
        auto& sun = static_cast<Sun&>(c);
        // Absorbed suns count as collected, so they are left to their own target.
        if (!sun.collected() && !sun.Owner().IsDestroyPending()) waiting.push_back(&sun);
    });
    // Touching may make objects (a sound), so the list is walked after the registry.
    for (Sun* sun : waiting) sun->OnTouch();
}

void Sun::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("clickSound", clickSound);
    v.Field("price", price);
    v.Field("absorbed", absorbed);
    v.Field("collectTarget", collectTarget);
}

void Sun::OnCreated() {
    Super::OnCreated();
    Runtime::Current().Instances().Add(InstanceRegistry::KindId<Sun>(), *this);
}

void Sun::Update() {
    Super::Update();
    PickupStep();
}

void Sun::PickupStep() {
    if (m_Arrived) return;
    if (collected())
        AfterCollected();
    else
        DealTouch();
}

void Sun::DealTouch() {
    if (!Input::PointerHeld()) return;
    if (const ClickBlockView* block = SceneSingleton<ClickBlockView>::Get();
        block && block->BlocksLawnClicks())
        return;
    const Transform& t = GetTransform();
    // The radius shrinks with the sun: at half size it is 0.35 units.
    if (Vec2::Distance(Input::PointerWorldPosition(), t.Position().xy()) < kTouchRadius * t.LocalScale().x)
        OnTouch();
}

void Sun::OnTouch() {
    if (m_Touched) return;
    // Set before the bank is looked up, so a touch counts even without one; the next step then
    // removes the sun and adds nothing.
    m_Touched = true;
    SunBank* bank = SunBank::Current();
    collectTarget = bank ? bank->collectPoint.Get() : nullptr;
    if (const AudioClipHandle& clip = clickSound.Get()) {
        if (AudioModule* audio = AudioModule::Current())
            audio->PlayOneShot(clip, FxProvider::MainCameraPosition());
    }
    RemoveDrop();
}

void Sun::RemoveDrop() {
    StopMotion(GetComponent<DropController>());
    // A sun still growing in would fight the flight's shrink.
    StopMotion(GetComponent<ScaleAnimation>());
}

void Sun::AfterCollected() {
    Object* target = collectTarget.Get();
    if (!target) {
        m_Arrived = true;
        Destroy(&Owner());
        return;
    }
    Transform& t = GetTransform();
    const Vec2 goal = target->GetTransform().Position().xy();
    // The smallest scale is 1 − 0.8 = 0.2, so shrinking starts 0.8 units from the goal; at 0.5
    // units the scale is 0.7.
    const float distance = FlyTowards(t, goal, kFlySpeed, 1 - kShrinkLength);
    const Vec3 at = t.Position();
    // A touched sun has also arrived once it is left of or above the goal. An absorbed one must
    // come within the radius, since its target may lie in any direction.
    bool passed = m_Touched && (at.x < goal.x || at.y > goal.y);
    if (distance >= kArrivalRadius * Time::TimeScale() && !passed) return;
    m_Arrived = true;
    if (m_Touched) {
        SetValue(Value() + price);
        Log::Event("sun.collected", "+" + std::to_string(price) + " sun=" + std::to_string(Value()));
    }
    // Called for absorbed suns too, after the counter has changed and before the sun is destroyed,
    // so the callback sees the new value.
    if (onCollect) onCollect(*this);
    Destroy(&Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(Sun, "Game::Sun");

}  // namespace vorn::game
