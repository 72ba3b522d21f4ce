/*
 * Lets a bean go onto an occupied cell and act when its crumbling ends. Start ties Trigger_Wake to
 * the end of the sequence; that call looks up the creature in the Normal slot under the bean,
 * treats it and destroys the bean.
 */
#include "game/actors/plants/CoffeeBean.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/creatures/Aura.h"
#include "game/actors/creatures/AuraKinds.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/MessageView.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

void CoffeeBean::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("aura", aura);
}

void CoffeeBean::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    if (!clip || !clip->AddEndEvent(kCrumbleState, *this, &CoffeeBean::Trigger_Wake))
        Log::Warn("CoffeeBean on '" + Owner().Name() + "' has no \"Crumble\" sequence to time its wake-up");
}

void CoffeeBean::CheckClipUse(ClipCheck& check) const {
    check.Sequence(kCrumbleState, "Crumble");
}

bool CoffeeBean::CanPlant(VornGrid& cell) {
    if (!cell[PlantType::Normal]) {
        MessageView::ShowRefusal(GameText::Get(texts::kPlantChooseAPlant));
        return false;
    }
    return BaseCanPlant(cell);
}

void CoffeeBean::Trigger_Wake() {
    GridSystem* grid = GridSystem::Current();
    // The flag is set only once a grid is there, so a call without one does not use the bean up,
    // while a repeated event does nothing.
    if (m_Done || !grid) return;
    m_Done = true;
    VornGrid* cell = grid->Cell(GetTransform().Position().xy());
    auto* below = cell ? dynamic_cast<Creature*>((*cell)[PlantType::Normal]) : nullptr;
    const Object* source = aura.Get();
    const Aura* gift = source ? source->GetComponent<Aura>() : nullptr;
    if (below && below != this) {
        auto* holy = gift ? dynamic_cast<HolyAura*>(below->AddAura(*gift)) : nullptr;
        // The damage is worked out from the template's value, not from the aura now on the plant,
        // so a strengthened value is never strengthened again.
        if (const auto* given = dynamic_cast<const HolyAura*>(gift); holy && given)
            holy->damage = GetAttributedDamage(given->damage);
        below->abnormalTimes.Clear();
        below->poisonContinousDamage.length(0);
    }
    // The bean goes even if there was nothing below to wake.
    Destroy(&Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(CoffeeBean, "Game::CoffeeBean");

}  // namespace vorn::game
