#pragma once
// A shooter that fumes the cells round itself: an enemy anywhere in the 3 × 3 cells about it
// starts the volley, and its sound plays once per shoot sequence.
#include <string>
#include <vector>

#include "game/actors/plants/Shooter.h"

namespace vorn::game {

class GloomShroom : public Shooter {
    VORN_COMPONENT(GloomShroom, Shooter)
public:
    std::string shootSound;

    void VisitFields(FieldVisitor& v) override;
    bool HaveEnemy() override;
    void Shoot() override;

private:
    std::vector<Collider*> m_AreaHits;
};

}  // namespace vorn::game
