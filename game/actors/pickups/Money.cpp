/*
 * Takes a money pickup from lying on the lawn to being credited. Update either watches the held
 * pointer or, once clicked, runs the flight; OnClick switches between the two by setting the
 * target and stopping the drop. AfterClick moves the pickup, credits the price on arrival and
 * destroys it, with m_Arrived barring a second credit.
 */
#include "game/actors/pickups/Money.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/input/Input.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/pickups/MoneyProvider.h"
#include "game/actors/pickups/PickupFlight.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/lawn/FxProvider.h"
#include "game/rules/SceneSingleton.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void Money::CollectAll() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return;
    std::vector<Money*> waiting;
    runtime->Instances().ForEach(InstanceRegistry::KindId<Money>(), [&](Component& c) {
        auto& money = static_cast<Money&>(c);
        if (!money.clicked && !money.absorbed && !money.Owner().IsDestroyPending()) waiting.push_back(&money);
    });
    // A click makes objects (its effect), so the list is walked after the registry.
    for (Money* money : waiting) money->OnClick();
}

void Money::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("clickSound", clickSound);
    v.Field("price", price);
    v.Field("type", type);
    v.Field("clickFx", clickFx);
    v.Field("clicked", clicked);
    v.Field("absorbed", absorbed);
    v.Field("moveTarget", moveTarget);
}

void Money::OnCreated() {
    Super::OnCreated();
    Runtime::Current().Instances().Add(InstanceRegistry::KindId<Money>(), *this);
}

void Money::Update() {
    Super::Update();
    if (m_Arrived) return;
    if (clicked) {
        AfterClick();
        return;
    }
    if (absorbed || !Input::PointerHeld()) return;
    if (const ClickBlockView* block = SceneSingleton<ClickBlockView>::Get();
        block && block->BlocksLawnClicks())
        return;
    // The pointer's position is tested while it is held, not just when pressed, so one sweep can
    // collect several pickups.
    if (Vec2::Distance(Input::PointerWorldPosition(), GetTransform().Position().xy()) <= kTouchRadius)
        OnClick();
}

void Money::OnClick() {
    // A click that found no collect point may be repeated; once there is a target, further clicks
    // do nothing.
    if (clicked && moveTarget) return;
    clicked = true;
    moveTarget = MoneyProvider::CollectPoint();
    if (const AudioClipHandle& clip = clickSound.Get()) {
        if (AudioModule* audio = AudioModule::Current())
            audio->PlayOneShot(clip, FxProvider::MainCameraPosition());
    }
    if (Object* fx = clickFx.Get()) {
        InstantiateOptions at;
        at.position = GetTransform().Position();
        Runtime::Current().Instantiate(*fx, at);
    }
    StopMotion(GetComponent<DropController>());
}

void Money::AfterClick() {
    Object* target = moveTarget.Get();
    // With nowhere to fly the pickup goes without crediting its price.
    if (!target) {
        m_Arrived = true;
        Destroy(&Owner());
        return;
    }
    Transform& t = GetTransform();
    const Vec2 goal = target->GetTransform().Position().xy();
    const float distance = FlyTowards(t, goal, kFlySpeed, 0.2f);
    // Being above the goal counts as arrival, as does being within the radius. The radius follows
    // the time scale: 0.2 units at normal speed, 0.4 at double speed.
    if (distance >= kArrivalRadius * Time::TimeScale() && t.Position().y <= goal.y) return;
    m_Arrived = true;
    // Without a current profile the pickup still disappears, but nothing is credited.
    if (Player* player = PlayerManager::CurrentPlayer()) {
        (*player)[type] += price;
        Log::Event("money.collected", std::string(type == MoneyType::Gold ? "coins" : "diamonds") + " +" +
                                          std::to_string(price) +
                                          " total=" + std::to_string((*player)[type]));
    }
    Destroy(&Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(Money, "Game::Money");

}  // namespace vorn::game
