#pragma once
// A pitcher whose popcorn grows with the time it has stood on the lawn: small shots at first,
// medium ones after a minute, large ones after two, with the hand's picture to match.
#include <string>

#include "game/actors/plants/Pitcher.h"

namespace vorn::game {

class Popcornpult : public Pitcher {
    VORN_COMPONENT(Popcornpult, Pitcher)
public:
    static constexpr float kMediumAfter = 60;
    static constexpr float kLargeAfter = 120;

    std::string popcornSmall, popcornMedium, popcornLarge;  // the hand's pictures
    TemplateRef projectileSmall, projectileMedium, projectileLarge;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void CheckClipUse(ClipCheck& check) const override;

    Object* GetTemplateProjectile() override;
    float existTime() const { return m_ExistTime; }
    void existTime(float seconds) { m_ExistTime = seconds; }

private:
    int Stage() const { return m_ExistTime >= kLargeAfter ? 2 : m_ExistTime >= kMediumAfter ? 1 : 0; }

    float m_ExistTime = 0;
    int m_ShownStage = -1;
};

}  // namespace vorn::game
