#pragma once
// A short-lived effect object that a creature carries (healing, speed, damage, invulnerability).
// It lasts `life` seconds after it was added or last renewed; renewing it every frame keeps it
// for as long as the renewal goes on. Its stop always undoes its start.
//
// Its look is the template's: a ring of sprites on the ground under the master (squashed to half
// height, drawn beneath every row like a shadow) and particle emitters, which draw on the
// master's row effect layer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vorn::game {

class Creature;

class Aura : public Component {
    VORN_COMPONENT(Aura, Component)
public:
    float life = 1;
    float existTime = 0;
    Ref<Creature> master;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Called with the master, or null once it is gone.
    virtual void OnStart(Creature* /*master*/) {}
    virtual void OnEffect(Creature& /*master*/) {}
    virtual void OnStop(Creature* /*master*/) {}

    bool stopped() const { return m_Stopped; }

protected:
    // Shows or hides every sprite and particle of the aura's look.
    void SetLookVisible(bool visible);

private:
    void FollowMaster(const Creature& owner);
    void SortParticles(int row);

    bool m_Started = false;
    bool m_Stopped = false;
    int m_SortedRow = -1;
};

}  // namespace vorn::game
