/*
 * Lets physics tests check contacts as plain lines of text. MakeBox and MakeCircle give their
 * objects a ContactLog, whose callbacks all go through Record into the list held by ContactEvents,
 * and EventsOf picks out the lines of one object. The list is shared by the whole process and
 * outlives the runtime, so PhysicsTest clears it before and after a test.
 */
#pragma once
// A runtime with a physics world, helpers that make bodies and colliders, and a component that
// writes every contact it receives into one shared log ("self [frame] kind other").
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "support/CoreFixture.h"

namespace vorn::test {

// A static inside an inline function is one list for the program, even when several test files
// include this header.
inline std::vector<std::string>& ContactEvents() {
    static std::vector<std::string> events;
    return events;
}

class ContactLog : public Component {
    VORN_COMPONENT(ContactLog, Component)
public:
    bool withFrame = false;
    void OnTriggerEnter(Collider& other) override { Record("enter", other); }
    void OnTriggerStay(Collider& other) override { Record("stay", other); }
    void OnTriggerExit(Collider& other) override { Record("exit", other); }
    void OnCollisionEnter(Collider& other) override { Record("collision", other); }

private:
    void Record(const char* kind, Collider& other) {
        // With withFrame set on "a", entering "b" in frame 12 gives "a 12 enter b"; otherwise "a
        // enter b".
        std::string frame = withFrame ? std::to_string(Time::FrameCount()) + " " : std::string();
        ContactEvents().push_back(Owner().Name() + " " + frame + kind + " " + other.Owner().Name());
    }
};

struct BodySpec {
    std::optional<BodyType> body;  // none: a static collider without a rigid body
    Vec2 velocity{};
    bool trigger = true;
    int layer = 0;
};

class PhysicsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        world = &PhysicsWorld::Get();
        ContactEvents().clear();
    }
    void TearDown() override {
        // The runtime ends first, so contacts logged while its objects go away are cleared too.
        CoreTest::TearDown();
        ContactEvents().clear();
    }

    Object* MakeBox(const std::string& name, Vec2 position, Vec2 size, BodySpec spec = {}) {
        Object* o = Object::Create(name);
        o->GetTransform().SetPosition(position);
        o->SetLayer(spec.layer);
        o->AddComponent<ContactLog>();
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(spec.trigger);
        // Comes last, when the collider already has its size and trigger flag.
        AddBody(*o, spec);
        return o;
    }
    Object* MakeCircle(const std::string& name, Vec2 position, float radius, BodySpec spec = {}) {
        Object* o = Object::Create(name);
        o->GetTransform().SetPosition(position);
        o->SetLayer(spec.layer);
        o->AddComponent<ContactLog>();
        auto* circle = o->AddComponent<CircleCollider>();
        circle->SetRadius(radius);
        circle->SetTrigger(spec.trigger);
        AddBody(*o, spec);
        return o;
    }
    static void AddBody(Object& o, const BodySpec& spec) {
        // Without a body the velocity in the spec has no effect.
        if (!spec.body) return;
        auto* rb = o.AddComponent<Rigidbody>();
        rb->SetBodyType(*spec.body);
        rb->SetVelocity(spec.velocity);
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (Collider* c : colliders) names.push_back(c->Owner().Name());
        return names;
    }
    // The events logged by one object, without its name.
    static std::vector<std::string> EventsOf(const std::string& name) {
        std::vector<std::string> out;
        // The space belongs to the match: for "a", the line "a enter b" gives "enter b", while "ab
        // enter b" is passed over.
        for (const std::string& e : ContactEvents())
            if (e.rfind(name + " ", 0) == 0) out.push_back(e.substr(name.size() + 1));
        return out;
    }

    PhysicsWorld* world = nullptr;
};

}  // namespace vorn::test
