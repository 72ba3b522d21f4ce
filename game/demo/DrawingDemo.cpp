/*
 * Small independent behaviours, each working on its own object. Walker moves the transform step by
 * step, while HitFlasher, WaveDriver, HueRotator and Riser compute their state from the game clock
 * each frame and so keep no progress of their own. Shooter works from a repeating timer that
 * copies a template. Those that need a SpriteRenderer look it up and skip the work when there is
 * none.
 */
#include "game/demo/DrawingDemo.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"

namespace vorn::demo {

void Walker::VisitFields(FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("minX", minX);
    v.Field("maxX", maxX);
}

void Walker::Update() {
    Transform& t = GetTransform();
    Vec3 p = t.Position();
    p.x += speed * Time::DeltaTime();
    // Wrapping lands exactly on the opposite edge: with the defaults, -8.01 becomes 9.
    if (p.x < minX) p.x = maxX;
    if (p.x > maxX) p.x = minX;
    t.SetPosition(p);
}

void HitFlasher::VisitFields(FieldVisitor& v) {
    v.Field("interval", interval);
    v.Field("flashTime", flashTime);
}

void HitFlasher::Update() {
    // The flash is on during the first flashTime of each interval. With 0.5 and 0.1, a clock of
    // 1.05 leaves 0.05 and gives alpha 0.9, while 1.2 leaves 0.2 and gives 0. The interval must be
    // above zero for the remainder to be defined.
    if (auto* sprite = GetComponent<SpriteRenderer>(); sprite && interval > 0)
        sprite->color.a = std::fmod(static_cast<float>(Time::Now()), interval) < flashTime ? 0.9f : 0.0f;
}

void WaveDriver::VisitFields(FieldVisitor& v) {
    v.Field("length", length);
    v.Field("amplitude", amplitude);
    v.Field("speed", speed);
}

void WaveDriver::Update() {
    auto* sprite = GetComponent<SpriteRenderer>();
    if (!sprite) return;
    Material& m = sprite->GetMaterial();
    m.SetFloat("_Length", length);
    m.SetFloat("_Amplitude", amplitude);
    m.SetFloat("_Offset", static_cast<float>(Time::Now()) * speed);
}

void HueRotator::VisitFields(FieldVisitor& v) {
    v.Field("degreesPerSecond", degreesPerSecond);
}

void HueRotator::Update() {
    // Floor keeps the hue in whole degrees: at 60 degrees per second, 1.99 seconds gives 119.4 and
    // sets 119.
    if (auto* sprite = GetComponent<SpriteRenderer>())
        sprite->GetMaterial().SetFloat("_Hue",
                                       std::floor(static_cast<float>(Time::Now()) * degreesPerSecond));
}

void Riser::VisitFields(FieldVisitor& v) {
    v.Field("groundY", groundY);
    v.Field("depth", depth);
    v.Field("period", period);
}

void Riser::Start() {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetMaskBelow(groundY);
}

void Riser::Update() {
    // A period of zero or less leaves the object where it is and avoids a division by zero.
    if (period <= 0) return;
    float phase = std::fmod(static_cast<float>(Time::Now()), period) / period;
    // Out of the ground for a little over half of each period.
    float out = Clamp01(std::sin(phase * 2 * kPi - kPi / 2) * 0.8f + 0.55f);
    // `out` runs from 0, `depth` below the ground line, to 1, level with it. At phase 0 the sum is
    // -0.25 and clamps to 0; at a half it is 1.35 and clamps to 1.
    Vec3 p = GetTransform().Position();
    p.y = groundY - depth * (1 - out);
    GetTransform().SetPosition(p);
}

void Shooter::VisitFields(FieldVisitor& v) {
    v.Field("shot", shot);
    v.Field("shotLayer", shotLayer);
    v.Field("muzzle", muzzle);
    v.Field("interval", interval);
    v.Field("lifetime", lifetime);
}

void Shooter::Start() {
    // The first shot comes 0.3 seconds after the start, whatever the interval is.
    InvokeRepeating("Action_Fire", 0.3f, interval);
}

void Shooter::Action_Fire() {
    Object* original = shot.Get();
    if (!original) return;
    Object* fired = Instantiate(*original, GetTransform().Position() + Vec3(muzzle));
    // An empty layer name leaves the copy's renderers on the layers they came with.
    if (!shotLayer.empty())
        for (Renderer* r : fired->GetComponentsInChildren<Renderer>()) r->SetSortingLayerName(shotLayer);
    Destroy(fired, lifetime);
}

VORN_REGISTER_COMPONENT_PLAIN(Walker, "Demo::Walker");
VORN_REGISTER_COMPONENT_PLAIN(HitFlasher, "Demo::HitFlasher");
VORN_REGISTER_COMPONENT_PLAIN(WaveDriver, "Demo::WaveDriver");
VORN_REGISTER_COMPONENT_PLAIN(HueRotator, "Demo::HueRotator");
VORN_REGISTER_COMPONENT_PLAIN(Riser, "Demo::Riser");
VORN_REGISTER_COMPONENT(Shooter, "Demo::Shooter",
                        [](TypeBuilder<Shooter>& t) { t.Method("Action_Fire", &Shooter::Action_Fire); });

}  // namespace vorn::demo
