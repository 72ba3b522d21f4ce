#pragma once
// Turns Box2D's contact begin and end into the components' trigger enter, stay and exit and
// collision enter. Box2D locks the world during a step, so what happens in a step is queued and
// delivered after it; stay is derived from the trigger pairs still touching. Fixtures destroyed
// outside a step (a collider disabled) end their pairs at once, and those exits are delivered as
// soon as Box2D returns. Each side of a pair gets an exit or a stay only after it got the enter,
// and events whose collider is gone or left the world meanwhile are dropped.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace vorn {

class ContactDispatcher : public b2ContactListener {
public:
    void BeginStep();
    void EndStep();
    // Delivers the exits of pairs ended outside a step; the world calls it after destroying fixtures.
    void FlushExits();
    // While quiet, ended pairs are forgotten without exits (a collider torn down without OnDisable).
    void SetQuiet(bool quiet) { m_Quiet = quiet; }
    void Clear();

    size_t TouchingTriggerPairs() const { return m_LivePairs; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    enum class Kind { Enter, Stay, Exit, Collision };

    struct Pair {
        b2Contact* contact = nullptr;  // null while the slot is free
        Collider* a = nullptr;         // a was created before b
        Collider* b = nullptr;
        uint64_t id = 0;
        bool enteredA = false, enteredB = false;
        uint32_t nextFree = 0;
    };
    struct PairEvent {
        uint32_t slot;
        uint64_t id;
        uint64_t orderA, orderB;
    };
    struct EndedPair {
        Ref<Collider> a, b;
        bool toA, toB;
        uint64_t orderA, orderB;
    };
    struct Collision {
        Ref<Collider> a, b;
        uint32_t generationA, generationB;
        uint64_t orderA, orderB;
    };

    uint32_t AllocateSlot();
    void FreeSlot(uint32_t slot);
    bool IsLive(uint32_t slot, uint64_t id) const;
    void DeliverEnter(const PairEvent& e);
    void DeliverStay(uint32_t slot);
    void DeliverEnded(const EndedPair& e);
    void DeliverCollision(const Collision& c);
    static void Deliver(Collider& self, Collider& other, Kind kind);

    std::vector<Pair> m_Pairs;
    uint32_t m_FreeHead = UINT32_MAX;
    size_t m_LivePairs = 0;
    uint64_t m_NextPairId = 1;
    uint64_t m_FirstIdOfStep = 1;
    bool m_InStep = false;
    bool m_Quiet = false;

    std::vector<PairEvent> m_StepEnters;
    std::vector<EndedPair> m_StepExits;
    std::vector<Collision> m_StepCollisions;
    std::vector<EndedPair> m_ImmediateExits;
    size_t m_ImmediateCursor = 0;
    int m_FlushDepth = 0;
};

}  // namespace vorn
