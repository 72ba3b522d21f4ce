/*
 * Stands in for another plant until its turn is over, then puts that plant in its place.
 * SetImitatingPlant must have stored the template beforehand, as both CanPlant and
 * Trigger_BecomePlant read it from the shared slot. Start schedules the effect and the change on
 * frames of the same sequence.
 */
#include "game/actors/plants/Imitater.h"

#include <algorithm>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/rules/RuntimeModule.h"

namespace vorn::game {

namespace {
struct ImitatingPlantSlot : EngineModule {
    TemplateRef plant;
};
}  // namespace

Object* Imitater::ImitatingPlant() {
    ImitatingPlantSlot* slot = RuntimeModule<ImitatingPlantSlot>();
    return slot ? slot->plant.Get() : nullptr;
}

void Imitater::SetImitatingPlant(const TemplateRef& plant) {
    // When no module is available the choice is dropped, and ImitatingPlant returns null in the
    // same case.
    if (ImitatingPlantSlot* slot = RuntimeModule<ImitatingPlantSlot>()) slot->plant = plant;
}

void Imitater::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("imatateFx", imatateFx);
}

void Imitater::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    if (!clip || !clip->HasSequence("Rotate")) {
        // Without its turn it becomes the copy at once rather than standing as a blank.
        Trigger_BecomePlant();
        return;
    }
    int last = clip->LastFrame("Rotate");
    // A turn on frames 0 to 30 shows the effect at 24; a short one on frames 10 to 13 would give
    // 7, so it is held at 10.
    clip->AddFrameEvent(std::max(clip->FirstFrame("Rotate"), last - kFxLead), *this,
                        &Imitater::Trigger_ImitateFx);
    clip->AddFrameEvent(last, *this, &Imitater::Trigger_BecomePlant);
    clip->Play("Rotate");
}

bool Imitater::CanPlant(VornGrid& cell) {
    Object* copy = ImitatingPlant();
    Plant* plant = copy ? copy->GetComponent<Plant>() : nullptr;
    // Asking itself again would recurse without end, so that case takes the base rule, as does
    // having no copy.
    if (!plant || plant == this) return Plant::CanPlant(cell);
    return plant->CanPlant(cell);
}

void Imitater::Trigger_ImitateFx() {
    if (const Object* fx = imatateFx.Get()) Instantiate(*fx, GetTransform().Position(), 0.0f);
}

void Imitater::Trigger_BecomePlant() {
    // The change can be triggered from Start, a frame event or by its registered name, yet must
    // make only one plant.
    if (m_Became) return;
    m_Became = true;
    if (const Object* copy = ImitatingPlant()) {
        Instantiate(*copy, GetTransform().Position(), 0.0f);
        Log::Event("plant.imitated", copy->Name());
    } else {
        Log::Warn("imitater: there is no plant to imitate; it leaves the lawn");
    }
    Destroy(&Owner());
}

VORN_REGISTER_COMPONENT(Imitater, "Game::Imitater", [](TypeBuilder<Imitater>& t) {
    t.Method("Trigger_ImitateFx", &Imitater::Trigger_ImitateFx);
    t.Method("Trigger_BecomePlant", &Imitater::Trigger_BecomePlant);
});

}  // namespace vorn::game
