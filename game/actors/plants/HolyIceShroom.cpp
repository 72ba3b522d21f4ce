/*
 * Replaces the frost mushroom's damage step with an aura step; the timing, the gathering of
 * creatures, the explosion and the removal stay with IceShroom::Trigger_Freeze, which calls
 * Breathe.
 */
#include "game/actors/plants/HolyIceShroom.h"

#include "engine/core/Core.h"
#include "game/actors/creatures/Aura.h"
#include "game/actors/creatures/AuraKinds.h"

namespace vorn::game {

void HolyIceShroom::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("aura", aura);
}

void HolyIceShroom::Breathe(const std::vector<Creature*>& everyone) {
    const Object* source = aura.Get();
    const Aura* blessing = source ? source->GetComponent<Aura>() : nullptr;
    if (!blessing) {
        // The mushroom is still spent in this case, since Trigger_Freeze goes on to destroy it.
        Log::Warn("HolyIceShroom on '" + Owner().Name() + "' has no aura to give");
        return;
    }
    for (Creature* c : everyone) {
        if (c == this || c->camp != camp) continue;
        const auto* plant = dynamic_cast<const Plant*>(c);
        // Zombies skip the slot check, while a Pallet plant such as the lily pad is passed over.
        if (!c->IsZombie() && !(plant && plant->type == PlantType::Normal)) continue;
        auto* holy = dynamic_cast<HolyAura*>(c->AddAura(*blessing));
        // From the template's damage, so a renewed aura is not strengthened twice.
        if (const auto* given = dynamic_cast<const HolyAura*>(blessing); holy && given)
            holy->damage = GetAttributedDamage(given->damage);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(HolyIceShroom, "Game::HolyIceShroom");

}  // namespace vorn::game
