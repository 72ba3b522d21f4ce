/*
 * Copies drifter templates into the scene, by a repeating timer or in bursts. Both routes end in
 * Release, which picks the place, name, velocity and look, schedules the removal and logs the
 * spawn.
 */
#include "game/demo/DrifterSpawner.h"

#include <cstdio>
#include <string>

namespace vorn::demo {

void DrifterSpawner::VisitFields(FieldVisitor& v) {
    v.Field("interval", interval);
    v.Field("lifetime", lifetime);
    v.Field("drifter", drifter);
    v.Field("bigDrifter", bigDrifter);
    v.Field("palette", palette);
    v.Field("area", area);
}

// With a delay of 0, the first release does not wait for an interval.
void DrifterSpawner::Start() { InvokeRepeating("Action_Spawn", 0, interval); }

void DrifterSpawner::Action_Spawn() {
    if (Object* original = drifter.Get()) Release(*original, true);
}

void DrifterSpawner::Action_Burst(int count) {
    if (!bigDrifter) return;
    // Burst drifters keep their template's colour and size but still get a random velocity from
    // the palette.
    for (int i = 0; i < count; ++i) Release(bigDrifter->Owner(), false);
}

void DrifterSpawner::Release(const Object& original, bool recolour) {
    Random& random = Random::Game();
    Vec3 at = GetTransform().Position();
    if (Drifter* field = area.Get()) {
        // The area is a square centred on the drifter: a size of 3 gives offsets from -1.5 to 1.5
        // on both axes.
        float half = field->size / 2;
        at = field->GetTransform().Position() + Vec3(random.Range(-half, half), random.Range(-half, half), 0);
    }
    Object* o = Instantiate(original, at);
    // One counter numbers the copies of both templates, so no number repeats.
    o->SetName(StripCloneSuffix(original.Name()) + std::to_string(++spawned));
    if (auto* d = o->GetComponent<Drifter>(); d && palette) {
        const DrifterPalette& p = *palette.Get();
        d->velocity = {random.Range(-p.maxSpeed.x, p.maxSpeed.x), random.Range(-p.maxSpeed.y, p.maxSpeed.y)};
        if (recolour) {
            // The integer range must leave out its upper end, since the list's size is not a valid
            // index.
            if (!p.colors.empty()) d->color = p.colors[static_cast<size_t>(random.Range(0, static_cast<int>(p.colors.size())))];
            d->size = random.Range(p.sizeRange.x, p.sizeRange.y);
        }
    }
    Destroy(o, lifetime);
    char where[48];
    std::snprintf(where, sizeof where, " at %.2f %.2f", at.x, at.y);
    Log::Event("spawn", o->Name() + where);
}

VORN_REGISTER_COMPONENT(DrifterSpawner, "Demo::DrifterSpawner", [](TypeBuilder<DrifterSpawner>& t) {
    t.Method("Action_Spawn", &DrifterSpawner::Action_Spawn);
    t.Method("Action_Burst", &DrifterSpawner::Action_Burst);
});

}  // namespace vorn::demo
