#include "app/Demo.h"

#include <string>

#include "app/AudioDemo.h"

namespace vorn::demo {

namespace {
constexpr float kHalfWidth = 10.6f;
constexpr float kHalfHeight = 6;
}  // namespace

void Drifter::VisitFields(FieldVisitor& v) {
    v.Field("velocity", velocity);
    v.Field("color", color);
    v.Field("size", size);
}

void Drifter::Update() {
    Transform& t = GetTransform();
    Vec3 p = t.Position() + Vec3(velocity * Time::DeltaTime());
    if (p.x < -kHalfWidth || p.x > kHalfWidth) velocity.x = -velocity.x;
    if (p.y < -kHalfHeight || p.y > kHalfHeight) velocity.y = -velocity.y;
    t.SetPosition(p);
}

void DrifterSpawner::VisitFields(FieldVisitor& v) {
    v.Field("interval", interval);
    v.Field("lifetime", lifetime);
}

void DrifterSpawner::Start() { InvokeRepeating("Action_Spawn", 0, interval); }

void DrifterSpawner::Action_Spawn() {
    Random& random = Random::Game();
    Object* o = Object::Create("Drifter" + std::to_string(++spawned));
    o->GetTransform().SetPosition(GetTransform().Position());
    auto* d = o->AddComponent<Drifter>();
    d->velocity = {random.Range(-3.0f, 3.0f), random.Range(-2.0f, 2.0f)};
    d->color = {random.Range(0.5f, 1.0f), random.Range(0.6f, 0.9f), 0.25f, 1};
    d->size = random.Range(0.3f, 0.8f);
    Destroy(o, lifetime);
    Log::Event("spawn", o->Name());
}

VORN_REGISTER_COMPONENT_PLAIN(Drifter, "Demo::Drifter");
VORN_REGISTER_COMPONENT(DrifterSpawner, "Demo::DrifterSpawner", [](TypeBuilder<DrifterSpawner>& t) {
    t.Method("Action_Spawn", &DrifterSpawner::Action_Spawn);
});

void RegisterDemoScene(Runtime& runtime) {
    runtime.AddSceneBuilder({[](const std::string& name) { return name == "Demo"; },
                             [](Scene&, const std::string&) {
                                 Object* lawn = Object::Create("Lawn");
                                 auto* d = lawn->AddComponent<Drifter>();
                                 d->velocity = {0, 0};
                                 d->size = 8;
                                 d->color = {0.24f, 0.54f, 0.16f, 1};
                                 Object* spawner = Object::Create("Spawner");
                                 spawner->AddComponent<DrifterSpawner>();
                                 AddAudioDemo();
                             }});
}

}  // namespace vorn::demo
