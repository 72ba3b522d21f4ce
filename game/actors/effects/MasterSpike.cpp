#include "game/actors/effects/MasterSpike.h"

namespace vorn::game {

void MasterSpike::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("cloneCount", cloneCount);
}

void MasterSpike::Start() {
    Transform& self = GetTransform();
    Vec3 origin = self.Position();
    for (int i = 1; i <= cloneCount; ++i) {
        InstantiateOptions options;
        options.position = origin + Vec3(kSpacing * static_cast<float>(i), 0, 0);
        options.rotation = self.Rotation();
        options.parent = self.Parent();
        // Inactive until it is told it is a copy, so nothing in it starts as a leader.
        options.active = false;
        Object* copy = Instantiate(Owner(), options);
        if (!copy) continue;
        if (auto* spike = copy->GetComponent<MasterSpike>()) spike->cloneCount = 0;
        copy->SetActive(true);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(MasterSpike, "Game::MasterSpike");

}  // namespace vorn::game
