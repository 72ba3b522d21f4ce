#pragma once
// Engine demo, physics: trigger bodies crossing static areas, every contact in the run log.
#include <vector>

#include "engine/core/Core.h"

namespace vorn::demo {

// Writes the trigger contacts of its object to the run log: every enter and exit, the first
// stay of a contact and then one each half second of it (a stay comes every step).
class ContactReporter : public Component {
    VORN_COMPONENT(ContactReporter, Component)
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    struct Contact {
        Ref<Collider> other;
        int stays = 0;
    };
    Contact& Find(Collider& other);
    std::vector<Contact> m_Contacts;
};

// Keeps its rigid body going back and forth between two x limits.
class Patrol : public Component {
    VORN_COMPONENT(Patrol, Component)
public:
    float minX = -9;
    float maxX = 9;
    void VisitFields(FieldVisitor& v) override;
    void FixedUpdate() override;
};

}  // namespace vorn::demo
