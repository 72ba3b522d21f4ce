#pragma once
// A zombie reading a newspaper as it walks. The paper is armour; the first hit that leaves the
// zombie alive with its paper gone makes it gasp once, then it walks on mad, and much faster.
#include <string>

#include "engine/audio/AudioClipRef.h"
#include "game/actors/zombies/HumanoidZombie.h"

namespace vorn::game {

class Armor;

class PaperZombie : public HumanoidZombie {
    VORN_COMPONENT(PaperZombie, HumanoidZombie)
public:
    static constexpr float kMadSpeed = 2.8f;
    // The head shows this picture of its clip once the gasp is over.
    static constexpr const char* kMadHead = "Zombie_paper_madhead";
    // Where the surprise shows, from the zombie's feet: a little ahead, at the top of its collider.
    static constexpr float kSurpriseAhead = 0.3f;

    Ref<Armor> paper;
    AudioClipRef rarrghSound;
    TemplateRef surprise;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void OnGetDamage(Damage damage, IDamageHolder* damageHolder) override;
    void CheckClipUse(ClipCheck& check) const override;
    float GetMoveSpeed() const override;

    bool gasped() const { return m_gasped; }
    void Trigger_AfterGasp();

protected:
    void ApplyStateRule() override;

private:
    bool PaperLeft() const;
    void Gasp();
    bool m_gasped = false;
};

}  // namespace vorn::game
