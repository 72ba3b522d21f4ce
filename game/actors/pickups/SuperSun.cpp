/*
 * Runs a sun through two phases, split by one flag that a long press sets for good. Before it,
 * each update first watches the pointer and then takes the ordinary pickup step. Launching sets
 * the flag, turns the collider on, gives the body its velocity and schedules the object's
 * destruction. From then on updates only spin it, touches are ignored and trigger contacts deal
 * damage.
 */
#include "game/actors/pickups/SuperSun.h"

#include "engine/audio/AudioModule.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/lawn/FxProvider.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

void SuperSun::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("damage", damage);
    v.Field("launchSound", launchSound);
    v.Field("attackFx", attackFx);
}

void SuperSun::Awake() {
    Super::Awake();
    if (auto* collider = GetComponent<Collider>(); collider && !m_LongClicked) collider->SetEnabled(false);
}

void SuperSun::Update() {
    if (m_LongClicked) {
        Transform& t = GetTransform();
        t.SetLocalRotation(t.LocalRotation() + kSpinDegreesPerSecond * Time::DeltaTime());
        return;
    }
    if (!collected()) DealLongClick();
    // Tested again because DealLongClick may have launched the sun a moment ago; a launched sun
    // must not take another pickup step, even in that same frame.
    if (!m_LongClicked) PickupStep();
}

void SuperSun::OnTouch() {
    if (m_LongClicked) return;
    Sun::OnTouch();
}

void SuperSun::DealLongClick() {
    if (const PacketDragView* drag = SceneSingleton<PacketDragView>::Get(); drag && drag->PacketDragged())
        return;
    if (Input::PointerDown()) {
        m_Pressing = true;
        m_PressTime = Time::Now();
        m_PressPosition = Input::PointerWorldPosition();
    }
    if (!m_Pressing) return;
    // Releasing the pointer or drifting more than 0.2 units from the pressed point ends the press,
    // and only a new pointer-down starts the count again.
    if (!Input::PointerHeld() ||
        Vec2::Distance(Input::PointerWorldPosition(), m_PressPosition) > kCancelDistance) {
        m_Pressing = false;
        m_PressTime = 0;
        return;
    }
    // The small tolerance keeps rounding from costing a frame: a press at 10.0 launches once the
    // clock reads 10.5, even if the difference comes out a hair short.
    if (Time::Now() - m_PressTime >= kLongPressSeconds - 1e-6) Launch();
}

void SuperSun::Launch() {
    m_LongClicked = true;
    m_Pressing = false;
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(true);
    // The offset is scaled to a fixed speed: a press 3 right and 4 up has length 5, so it is
    // multiplied by 4 into (12, 16), which is 20 long. A press right on the sun has no direction
    // and gives zero velocity instead of a division by zero.
    Vec2 toPress = m_PressPosition - GetTransform().Position().xy();
    float length = toPress.Length();
    if (auto* body = GetComponent<Rigidbody>())
        body->SetVelocity(length < 1e-5f ? Vec2{} : toPress * (kLaunchSpeed / length));
    if (const AudioClipHandle& clip = launchSound.Get()) {
        if (AudioModule* audio = AudioModule::Current())
            audio->PlayOneShot(clip, FxProvider::MainCameraPosition());
    }
    RemoveDrop();
    Destroy(&Owner(), kLaunchedLife);
    Log::Event("sun.launch", Owner().Name());
}

void SuperSun::OnTriggerEnter(Collider& other) {
    Super::OnTriggerEnter(other);
    if (!m_LongClicked) return;
    auto* creature = other.Owner().GetComponent<Creature>();
    if (!creature || creature->camp != Camp::ZOMBIE || !creature->isAlive()) return;
    creature->OnGetDamage(damage, this);
    if (Object* fx = attackFx.Get()) {
        InstantiateOptions at;
        at.position = GetTransform().Position();
        Runtime::Current().Instantiate(*fx, at);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(SuperSun, "Game::SuperSun");

}  // namespace vorn::game
