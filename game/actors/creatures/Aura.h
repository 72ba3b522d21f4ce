#pragma once
// A short-lived effect object that a creature carries (healing, speed, damage, invulnerability).
// It lasts `life` seconds after it was added or last renewed; renewing it every frame keeps it
// for as long as the renewal goes on. Its stop always undoes its start.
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

private:
    bool m_Started = false;
    bool m_Stopped = false;
};

}  // namespace vorn::game
