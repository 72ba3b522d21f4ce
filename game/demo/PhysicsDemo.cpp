/*
 * Logs trigger contacts with a count of stays for each collider, and keeps a rigid body moving
 * between two limits. All three contact callbacks go through Find, which holds the list of
 * contacts.
 */
#include "game/demo/PhysicsDemo.h"

#include <string>

#include "engine/physics/Physics.h"

namespace vorn::demo {

namespace {
std::string PairText(const Component& self, const Collider& other) {
    return self.Owner().Name() + " " + other.Owner().Name();
}
}  // namespace

// Drops entries whose collider is gone or was cleared on exit, then returns the match or adds one.
// The reference holds only until the next call, which may move the entries.
ContactReporter::Contact& ContactReporter::Find(Collider& other) {
    std::erase_if(m_Contacts, [](const Contact& c) { return !c.other; });
    for (Contact& c : m_Contacts)
        if (c.other == &other) return c;
    return m_Contacts.emplace_back(Contact{Ref<Collider>(&other), 0});
}

void ContactReporter::OnTriggerEnter(Collider& other) {
    Find(other).stays = 0;
    Log::Event("trigger_enter", PairText(*this, other));
}

void ContactReporter::OnTriggerStay(Collider& other) {
    // Logs when the count before the increment is 0, 30, 60 and so on.
    if (Find(other).stays++ % 30 == 0) Log::Event("trigger_stay", PairText(*this, other));
}

void ContactReporter::OnTriggerExit(Collider& other) {
    Contact& c = Find(other);
    Log::Event("trigger_exit", PairText(*this, other) + " stays=" + std::to_string(c.stays));
    c.other = nullptr;
}

void Patrol::VisitFields(FieldVisitor& v) {
    v.Field("minX", minX);
    v.Field("maxX", maxX);
}

void Patrol::FixedUpdate() {
    auto* body = GetComponent<Rigidbody>();
    if (!body) return;
    Vec2 v = body->Velocity();
    float x = body->Position().x;
    // Turns only a body heading outwards, so one still beyond the limit after turning is not
    // turned back.
    if ((x < minX && v.x < 0) || (x > maxX && v.x > 0)) body->SetVelocity({-v.x, v.y});
}

VORN_REGISTER_COMPONENT_PLAIN(ContactReporter, "Demo::ContactReporter");
VORN_REGISTER_COMPONENT_PLAIN(Patrol, "Demo::Patrol");

}  // namespace vorn::demo
