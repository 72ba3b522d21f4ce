#pragma once
// The cob cannon's shell: it rises out of sight for two seconds, reappears 20 units above the
// target row pointing down, falls, and strikes the target point with the cannon's blast when it
// comes within 1.5 of it. It belongs to the target's row; its shadow shows once it falls.
#include "engine/scene/AssetRefs.h"
#include "game/lawn/VornObject.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class CobShell : public VornObject {
    VORN_COMPONENT(CobShell, VornObject)
public:
    static constexpr float kRiseTime = 2;
    static constexpr float kFlightSpeed = 10;
    static constexpr float kDropHeight = 20;
    static constexpr float kStrikeHeight = 1.5f;
    static constexpr float kLaunchRotation = 90;
    static constexpr float kFallRotation = 270;

    Damage damage;
    TemplateRef explosion;
    float existTime = 0;
    Vec2 targetPosition{};

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    int GetRow() const override;
    void SortLayer() override;

private:
    void Strike();

    bool m_Falling = false;
    bool m_Struck = false;
};

}  // namespace vorn::game
