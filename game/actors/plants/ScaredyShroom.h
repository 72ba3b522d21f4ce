#pragma once
// A shooter that hides while an enemy stands in the 3 × 3 cells round it: it shrinks ("Scared"),
// waits hidden ("Idle-Scared"), and grows back ("Grow") once they are gone, then looks again.
#include <vector>

#include "game/actors/plants/Shooter.h"

namespace vorn::game {

class ScaredyShroom : public Shooter {
    VORN_COMPONENT(ScaredyShroom, Shooter)
public:
    static constexpr const char* kScaredState = "Scared";
    static constexpr const char* kHiddenState = "Idle-Scared";
    static constexpr const char* kGrowState = "Grow";

    void Start() override;
    void Update() override;
    void CheckClipUse(ClipCheck& check) const override;

    void Trigger_AfterScared();
    bool hiding() const;

private:
    std::vector<Collider*> m_AreaHits;
};

}  // namespace vorn::game
