#pragma once
// The blower: as soon as it is planted it blows once, carrying the fog and every balloon still
// afloat off the lawn, and is gone when its blow is over. Kinds add to what the blow does.
#include "engine/anim/ClipCheck.h"
#include "engine/audio/AudioClipRef.h"
#include "game/actors/plants/BlowForce.h"
#include "game/actors/plants/Plant.h"

namespace vorn::game {

class Blover : public Plant, public ClipUser {
    VORN_COMPONENT(Blover, Plant)
public:
    using BlowForce = game::BlowForce;
    static constexpr const char* kBlowState = "Blow";
    // A balloon zombie carried off is gone this long after the blow.
    static constexpr float kCarriedOffFor = 5;

    AudioClipRef blowSound;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void CheckClipUse(ClipCheck& check) const override;

    virtual void Blow();
    // Frame event at the end of "Blow".
    void Trigger_BlowEnd();

    bool blown() const { return m_Blown; }

private:
    bool m_Blown = false;
};

}  // namespace vorn::game
