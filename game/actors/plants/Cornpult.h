#pragma once
// A pitcher that throws kernels and now and then butter: the first throw is `projectile`; one
// frame before each "Shoot" ends the next is drawn from `randomProjectiles` (no repeats until
// each has come up), and the hand shows the kernel or the butter picture for it.
#include <vector>

#include "game/actors/plants/Pitcher.h"
#include "game/actors/plants/TemplatePicker.h"

namespace vorn::game {

class Cornpult : public Pitcher {
    VORN_COMPONENT(Cornpult, Pitcher)
public:
    std::vector<TemplateRef> randomProjectiles;
    std::string cornObject;    // the hand's picture for a kernel
    std::string butterObject;  // and for butter

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void CheckClipUse(ClipCheck& check) const override;

    Object* GetTemplateProjectile() override;
    void Trigger_PickNext();

private:
    TemplatePicker m_Picker;
    Object* m_NextProjectile = nullptr;
    bool m_Picked = false;
};

}  // namespace vorn::game
