#pragma once
// Lobbed butter: it strikes as a lob, and the first walking zombie it hits is stunned for five
// seconds whatever its stun protection, with a splat stuck on its head until it dies.
#include "game/actors/projectiles/PultProjectile.h"

namespace vorn::game {

class Butter : public PultProjectile {
    VORN_COMPONENT(Butter, PultProjectile)
public:
    static constexpr float kStunTime = 5;

    TemplateRef splat;

    void VisitFields(FieldVisitor& v) override;

    bool buttered() const { return m_Buttered; }

protected:
    void OnContact(Collider& other) override;

private:
    bool m_Buttered = false;
};

}  // namespace vorn::game
