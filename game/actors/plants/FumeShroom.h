#pragma once
// A shooter whose fume rides along with its horn's mouth while it flies: each shot keeps the
// mouth's motion since it left, so the cloud never tears off the bobbing horn. As a holder of
// hits it comes from no side.
#include <string>
#include <vector>

#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/plants/Shooter.h"

namespace vorn::game {

class FumeShroom : public Shooter, public IDamageHolder {
    VORN_COMPONENT(FumeShroom, Shooter)
public:
    // The clip part the fume follows.
    std::string mouth = "mouth";

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;
    void CheckClipUse(ClipCheck& check) const override;
    void ModifyProjectile(Projectile& shot) override;
    Vec2 GetDamagePosition() const override { return {0, 0}; }

private:
    bool MouthAt(Vec2& out) const;

    struct Rider {
        Ref<Object> shot;
        Vec2 mouth;
    };
    int m_Mouth = -1;
    std::vector<Rider> m_Riders;
};

}  // namespace vorn::game
