/*
 * Checks which collision layers react to each other, first in the layer table and then with real
 * bodies. Creatures are stacked on one spot, so the layers alone decide who touches whom. A small
 * component on each body keeps a list of current trigger contacts, and the tests compare those
 * lists after stepping frames.
 */
#include <gtest/gtest.h>

#include "game/actors/creatures/Creature.h"
#include "game/lawn/LawnLayers.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::Camp;
using game::Creature;
using game::LawnLayers;

// Counts the trigger contacts its object starts.
class Touches : public Component {
    VORN_COMPONENT(Touches, Component)
public:
    // Holds the names in the order the contacts began. The tests compare whole lists, so the order
    // matters as well as the content.
    std::vector<std::string> entered;
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.Owner().Name()); }
    // Removes every entry with that name, so bodies in one test need different names.
    void OnTriggerExit(Collider& other) override { std::erase(entered, other.Owner().Name()); }
};
VORN_REGISTER_COMPONENT_PLAIN(Touches, "Test::LawnTouches");

class CollisionLayersTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        MakeGrid();
    }
    // A creature with a trigger box and a moving body, standing on the same spot as the others.
    Creature* Body(const std::string& name, Camp camp) {
        return Build<Creature>(
            name, Base(4, 2),
            [&](Creature& c) {
                c.camp = camp;
                c.shadowSize = 0;
            },
            [](Object& o) {
                o.AddComponent<Rigidbody>();
                auto* box = o.AddComponent<BoxCollider>();
                box->SetTrigger(true);
                box->SetSize({0.8f, 1.6f});
                o.AddComponent<Touches>();
            });
    }
    // Returns the live list, not a copy, so each call shows the contacts as they stand after the
    // latest frames.
    static std::vector<std::string>& Seen(Creature& c) { return c.Owner().GetComponent<Touches>()->entered; }
};

TEST_F(CollisionLayersTest, TheProjectMatrixPairsOnlyWhatReacts) {
    const PhysicsLayers& layers = world->Layers();
    // An unknown layer name is reported by the index checks, which name it, apart from the result
    // of the pairing itself.
    auto meet = [&](const char* a, const char* b) {
        int ia = layers.IndexOf(a), ib = layers.IndexOf(b);
        EXPECT_GE(ia, 0) << a;
        EXPECT_GE(ib, 0) << b;
        return layers.Meet(ia, ib);
    };
    struct Pair {
        const char* a;
        const char* b;
        bool meets;
    } pairs[] = {
        {"Plant", "Zombie", true},
        {"PlantProjectile", "Zombie", true},
        {"ZombieProjectile", "Plant", true},
        {"LawnArea", "Zombie", true},
        {"LawnArea", "Plant", true},
        {"Default", "Zombie", true},
        {"Zombie", "Zombie", false},
        {"Plant", "Plant", false},
        {"PlantProjectile", "Plant", false},
        {"ZombieProjectile", "Zombie", false},
        {"PlantProjectile", "ZombieProjectile", false},
        {"PlantProjectile", "PlantProjectile", false},
        {"LawnArea", "PlantProjectile", false},
        {"LawnArea", "LawnArea", false},
    };
    // Each pair is asked in both orders, so a table filled on one side only would fail.
    for (const Pair& p : pairs) {
        EXPECT_EQ(meet(p.a, p.b), p.meets) << p.a << " - " << p.b;
        EXPECT_EQ(meet(p.b, p.a), p.meets) << p.b << " - " << p.a;
    }
    // Creatures and projectiles get their layer from their camp, while areas share one layer
    // whatever the camp.
    EXPECT_EQ(LawnLayers::CreatureLayer(Camp::PLANT), layers.IndexOf("Plant"));
    EXPECT_EQ(LawnLayers::ProjectileLayer(Camp::ZOMBIE), layers.IndexOf("ZombieProjectile"));
    EXPECT_EQ(LawnLayers::AreaLayer(), layers.IndexOf("LawnArea"));
}

TEST_F(CollisionLayersTest, ACampChangeChangesWhatTheCreatureMeets) {
    Creature* plant = Body("Plant", Camp::PLANT);
    Creature* zombie = Body("Zombie", Camp::ZOMBIE);
    Creature* friendZombie = Body("Friend", Camp::ZOMBIE);
    // Contacts are reported while frames run, so the lists are read only after stepping.
    Frames(2);
    EXPECT_EQ(Seen(*zombie), (std::vector<std::string>{"Plant"})) << "zombies do not pair with zombies";
    EXPECT_EQ(Seen(*plant), (std::vector<std::string>{"Zombie", "Friend"}));

    friendZombie->ChangeCamp(Camp::PLANT);  // hypnotised
    // The new camp must end one contact and begin another. The plant's list shrinks from Zombie,
    // Friend to Zombie, and the zombie's grows from Plant to Plant, Friend, with the new contact
    // at the end. The friend's own list loses Plant and gains Zombie.
    Frames(2);
    EXPECT_EQ(Seen(*friendZombie), (std::vector<std::string>{"Zombie"}));
    EXPECT_EQ(Seen(*plant), (std::vector<std::string>{"Zombie"})) << "the former enemy's contact ended";
    EXPECT_EQ(Seen(*zombie), (std::vector<std::string>{"Plant", "Friend"}));
}

}  // namespace
}  // namespace vorn::test
