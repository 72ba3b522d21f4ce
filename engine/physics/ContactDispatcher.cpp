/*
 * Receives Box2D's contact callbacks and replays them to components in creation order. Trigger
 * contacts live as pairs in reusable slots, listed in both colliders' m_PairSlots; solid contacts
 * are queued once and not tracked. BeginStep and EndStep must bracket the Box2D step, and
 * FlushExits delivers exits that arise outside it. Callbacks may disable or destroy colliders, so
 * delivery checks ids, generations and references again after calling out.
 */
#include "engine/physics/ContactDispatcher.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Box2DBridge.h"

namespace vorn {

namespace {
// Orders by the older collider, then the younger, so callback order does not depend on the order
// in which Box2D reports contacts.
template <class It>
void SortByOrder(It begin, It end) {
    std::sort(begin, end, [](const auto& x, const auto& y) {
        return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB;
    });
}

// Fills the gap with the last entry, so the order of the list is not kept.
void RemoveSlot(std::vector<uint32_t>& slots, uint32_t slot) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == slot) {
            slots[i] = slots.back();
            slots.pop_back();
            return;
        }
}
}  // namespace

// Free slots form a linked list through nextFree, ending at UINT32_MAX. Growing the vector may
// move the pairs, so take references to them only after this call.
uint32_t ContactDispatcher::AllocateSlot() {
    if (m_FreeHead != UINT32_MAX) {
        uint32_t slot = m_FreeHead;
        m_FreeHead = m_Pairs[slot].nextFree;
        return slot;
    }
    m_Pairs.emplace_back();
    return static_cast<uint32_t>(m_Pairs.size() - 1);
}

void ContactDispatcher::FreeSlot(uint32_t slot) {
    Pair& p = m_Pairs[slot];
    // Both lists must be updated before the reset below clears a and b.
    RemoveSlot(p.a->m_PairSlots, slot);
    RemoveSlot(p.b->m_PairSlots, slot);
    p = Pair{};
    p.nextFree = m_FreeHead;
    m_FreeHead = slot;
    --m_LivePairs;
}

// The id tells a reused slot from its former pair: if slot 3 held pair 7 and now holds pair 12, an
// event for (3, 7) is stale.
bool ContactDispatcher::IsLive(uint32_t slot, uint64_t id) const {
    return slot < m_Pairs.size() && m_Pairs[slot].contact && m_Pairs[slot].id == id;
}

void ContactDispatcher::BeginContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    // Puts the older collider first, as Pair and the sort keys expect. The sensor test below asks
    // the contact's fixtures, so the swap does not affect it.
    if (b->CreationOrder() < a->CreationOrder()) std::swap(a, b);
    if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) {
        m_StepCollisions.push_back({Ref<Collider>(a), Ref<Collider>(b), a->m_Generation, b->m_Generation,
                                    a->CreationOrder(), b->CreationOrder()});
        return;
    }
    uint32_t slot = AllocateSlot();
    Pair& p = m_Pairs[slot];
    p.contact = contact;
    p.a = a;
    p.b = b;
    p.id = m_NextPairId++;
    a->m_PairSlots.push_back(slot);
    b->m_PairSlots.push_back(slot);
    ++m_LivePairs;
    m_StepEnters.push_back({slot, p.id, a->CreationOrder(), b->CreationOrder()});
}

void ContactDispatcher::EndContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    if (!a) return;
    // The pair is listed with both colliders, so searching one side is enough. A solid contact has
    // no slot, and the loop ends without a match.
    for (uint32_t slot : a->m_PairSlots) {
        Pair& p = m_Pairs[slot];
        if (p.contact != contact) continue;
        // A pair that begins and ends within one step has entered neither side, so it yields no
        // exit; its queued enter then fails IsLive.
        if (!m_Quiet && (p.enteredA || p.enteredB)) {
            EndedPair ended{Ref<Collider>(p.a), Ref<Collider>(p.b),   p.enteredA,
                            p.enteredB,         p.a->CreationOrder(), p.b->CreationOrder()};
            (m_InStep ? m_StepExits : m_ImmediateExits).push_back(std::move(ended));
        }
        FreeSlot(slot);
        // FreeSlot has just changed the list being looped over, so the loop must not continue.
        return;
    }
}

void ContactDispatcher::BeginStep() {
    m_InStep = true;
    // Separates new pairs from old ones: if the next id is 10, pairs 10 and up get an enter after
    // this step, while pair 9 gets a stay.
    m_FirstIdOfStep = m_NextPairId;
    m_StepEnters.clear();
    m_StepExits.clear();
    m_StepCollisions.clear();
}

void ContactDispatcher::EndStep() {
    // Cleared before any callback runs, so pairs ended by a callback go to the immediate queue and
    // not into m_StepExits while it is being walked.
    m_InStep = false;
    SortByOrder(m_StepExits.begin(), m_StepExits.end());
    SortByOrder(m_StepEnters.begin(), m_StepEnters.end());
    SortByOrder(m_StepCollisions.begin(), m_StepCollisions.end());
    for (const EndedPair& e : m_StepExits) DeliverEnded(e);
    for (const PairEvent& e : m_StepEnters) DeliverEnter(e);
    for (const Collision& c : m_StepCollisions) DeliverCollision(c);
    // Pairs that touched before this step and still do; callbacks may end pairs but never add
    // any outside a step, so the slot array does not grow under the loop.
    size_t slots = m_Pairs.size();
    for (uint32_t slot = 0; slot < slots; ++slot)
        if (m_Pairs[slot].contact && m_Pairs[slot].id < m_FirstIdOfStep) DeliverStay(slot);
    m_StepExits.clear();
    m_StepEnters.clear();
    m_StepCollisions.clear();
}

void ContactDispatcher::FlushExits() {
    // Exit callbacks may disable more colliders, whose exits join the same queue and are
    // delivered by whichever call is draining it.
    ++m_FlushDepth;
    // Sorts just the undelivered tail; entries before the cursor are already done.
    SortByOrder(m_ImmediateExits.begin() + static_cast<std::ptrdiff_t>(m_ImmediateCursor),
                m_ImmediateExits.end());
    while (m_ImmediateCursor < m_ImmediateExits.size()) {
        // Moved out, with the cursor advanced first: the callback may grow the vector, or call
        // FlushExits again, which then carries on with the next entry.
        EndedPair e = std::move(m_ImmediateExits[m_ImmediateCursor++]);
        DeliverEnded(e);
    }
    // Nested calls leave the queue in place; the outermost one resets it once everything is
    // delivered.
    if (--m_FlushDepth == 0) {
        m_ImmediateExits.clear();
        m_ImmediateCursor = 0;
    }
}

// m_NextPairId keeps counting, so an id from before the clear cannot match a later pair.
void ContactDispatcher::Clear() {
    m_Pairs.clear();
    m_FreeHead = UINT32_MAX;
    m_LivePairs = 0;
    m_StepEnters.clear();
    m_StepExits.clear();
    m_StepCollisions.clear();
    m_ImmediateExits.clear();
    m_ImmediateCursor = 0;
}

void ContactDispatcher::DeliverEnter(const PairEvent& e) {
    if (!IsLive(e.slot, e.id)) return;
    Collider* a = m_Pairs[e.slot].a;
    Collider* b = m_Pairs[e.slot].b;
    // A collider already removed makes no new contacts; it leaves the world at the frame's end.
    if (a->IsRemoved() || b->IsRemoved()) return;
    // Set before the callback, so that if it ends the pair, EndContact sees that a, and not yet b,
    // is owed an exit.
    m_Pairs[e.slot].enteredA = true;
    Deliver(*a, *b, Kind::Enter);
    if (!IsLive(e.slot, e.id)) return;  // a callback took one of the two out of the world
    m_Pairs[e.slot].enteredB = true;
    Deliver(*b, *a, Kind::Enter);
}

void ContactDispatcher::DeliverStay(uint32_t slot) {
    // Remembered because a's callback may free the slot, or have it freed and reused, before b's
    // turn.
    uint64_t id = m_Pairs[slot].id;
    if (m_Pairs[slot].enteredA) Deliver(*m_Pairs[slot].a, *m_Pairs[slot].b, Kind::Stay);
    if (IsLive(slot, id) && m_Pairs[slot].enteredB) Deliver(*m_Pairs[slot].b, *m_Pairs[slot].a, Kind::Stay);
}

void ContactDispatcher::DeliverEnded(const EndedPair& e) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) return;
    if (e.toA) Deliver(*a, *b, Kind::Exit);
    // The references are tested again because a's callback may have destroyed either collider.
    if (e.toB && e.a && e.b) Deliver(*b, *a, Kind::Exit);
}

void ContactDispatcher::DeliverCollision(const Collision& c) {
    Collider* a = c.a.Get();
    Collider* b = c.b.Get();
    // A changed generation means a fixture was made or destroyed since the contact, so the queued
    // collision no longer describes it. Checked again before b's turn.
    auto unchanged = [&] {
        return c.a && c.b && a->m_Generation == c.generationA && b->m_Generation == c.generationB &&
               a->IsInWorld() && b->IsInWorld();
    };
    if (!unchanged() || a->IsRemoved() || b->IsRemoved()) return;
    Deliver(*a, *b, Kind::Collision);
    if (unchanged()) Deliver(*b, *a, Kind::Collision);
}

void ContactDispatcher::Deliver(Collider& self, Collider& other, Kind kind) {
    Object& object = self.Owner();
    Ref<Object> alive(&object);
    Ref<Collider> otherAlive(&other);
    // Components added by a callback join from the next event on.
    size_t count = object.Components().size();
    // Indexes afresh on each pass because callbacks can change the component list; the second
    // bound covers a list that has shrunk.
    for (size_t i = 0; i < count && i < object.Components().size(); ++i) {
        // The previous component's callback may have destroyed the object or the other collider,
        // so both are tested before being touched again.
        if (!alive || !otherAlive) return;
        Component* c = object.Components()[i].get();
        if (c->IsRemoved()) continue;
        switch (kind) {
            case Kind::Enter:
                c->OnTriggerEnter(other);
                break;
            case Kind::Stay:
                c->OnTriggerStay(other);
                break;
            case Kind::Exit:
                c->OnTriggerExit(other);
                break;
            case Kind::Collision:
                c->OnCollisionEnter(other);
                break;
        }
    }
}

}  // namespace vorn
