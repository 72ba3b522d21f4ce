/*
 * Checks how auras are attached to a creature, renewed, stacked, shown and ended. SetUp prepares
 * two templates that both carry the same HealingAura component; a test passes one to AddAura and
 * gets back the running aura, whose start and stop hooks add to and take from the master's
 * healingSpeed. That shared attribute therefore tells how many auras are at work. An aura's clock,
 * effects and end advance with the frames a test runs, so a check on them needs Frames first.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "game/actors/creatures/Aura.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/plants/Plant.h"
#include "game/bench/BenchZombie.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::Aura;
using game::Creature;

// Heals its master while it lasts, and counts its effect steps.
class HealingAura : public Aura {
    VORN_COMPONENT(HealingAura, Aura)
public:
    int effects = 0;
    // Adds exactly what OnStop takes away, so a start that ran twice would show as 20 and a
    // missing stop as 10 left over.
    void OnStart(Creature* master) override {
        if (master) master->attribute.healingSpeed += 10;
    }
    void OnEffect(Creature&) override { ++effects; }
    void OnStop(Creature* master) override {
        if (master) master->attribute.healingSpeed -= 10;
    }
};
VORN_REGISTER_COMPONENT_PLAIN(HealingAura, "Test::HealingAura");

class AuraTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        MakeGrid();
        heal = Template("HealAura");
        other = Template("OtherAura");
    }
    // Both templates get the same component class, so when two auras stack it is the template that
    // tells them apart and not the type.
    HealingAura* Template(const std::string& name) {
        Object* o = runtime->CreateTemplateObject(name);
        return o->AddComponent<HealingAura>();
    }
    game::Plant* MakePlant() {
        return Build<game::Plant>("Plant", Base(2, 2), [](game::Plant& p) {
            p.shadowSize = 0;
            p.maxHp = 100;
        });
    }
    HealingAura* heal = nullptr;
    HealingAura* other = nullptr;
};

TEST_F(AuraTest, TheSameTemplateRenewsAndDifferentOnesStack) {
    game::Plant* plant = MakePlant();
    Frames(1);
    Aura* first = plant->AddAura(*heal);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->master, plant);
    Frames(10);
    EXPECT_GT(first->existTime, 0);
    // Adding the same template again hands back the running aura and sets its clock to 0, where 10
    // frames had raised it.
    EXPECT_EQ(plant->AddAura(*heal), first);
    EXPECT_EQ(first->existTime, 0) << "renewed";
    EXPECT_NE(plant->AddAura(*other), first);
    EXPECT_EQ(plant->auraCount(), 2u);
    Frames(1);
    EXPECT_FLOAT_EQ(plant->attribute.healingSpeed, 20);
}

TEST_F(AuraTest, ARenewedAuraActsOnceAndStopsALifeAfterTheLastRenewal) {
    game::Plant* plant = MakePlant();
    Frames(1);
    // Starting at half leaves room to heal: 60 frames, one second, at a healing speed of 10 bring
    // 50 to about 60.
    plant->hp(50);
    HealingAura* aura = nullptr;
    for (int i = 0; i < 60; ++i) {
        aura = static_cast<HealingAura*>(plant->AddAura(*heal));
        Frames(1);
    }
    EXPECT_FLOAT_EQ(plant->attribute.healingSpeed, 10) << "started once however often renewed";
    EXPECT_NEAR(plant->hp(), 60, 0.5f);
    EXPECT_GE(aura->effects, 58);
    // One frame has passed since the last renewal. After 58 more, 59 in all, the aura still lives;
    // after another 4, 63 in all, it is gone, so its life of about 60 frames counts from the last
    // renewal. A Ref can still be asked once the aura is destroyed.
    Ref<Aura> alive = aura;
    Frames(58);
    EXPECT_TRUE(alive.IsAlive());
    Frames(4);
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_FLOAT_EQ(plant->attribute.healingSpeed, 0) << "its stop undid its start";
}

TEST_F(AuraTest, OnlyPlantsAndZombiesCarryAuras) {
    // A plain Creature is neither plant nor zombie, so it gets null instead of an aura.
    Creature* stone = Build<Creature>("Stone", Base(3, 3), [](Creature& c) { c.shadowSize = 0; });
    EXPECT_EQ(stone->AddAura(*heal), nullptr);
    auto* zombie =
        Build<game::BenchZombie>("Zombie", Base(6, 3), [](game::BenchZombie& z) { z.shadowSize = 0; });
    EXPECT_NE(zombie->AddAura(*heal), nullptr);
}

TEST_F(AuraTest, AnAuraEndsWithItsMaster) {
    game::Plant* plant = MakePlant();
    Frames(1);
    Ref<Aura> aura = plant->AddAura(*heal);
    Frames(2);
    plant->hp(0);
    Frames(2);
    EXPECT_FALSE(aura.IsAlive());
}

// A zombie that carries its auras unseen, as one swimming under water does.
class HiddenZombie : public game::BenchZombie {
    VORN_COMPONENT(HiddenZombie, game::BenchZombie)
public:
    bool HidesAuras() const override { return true; }
};
VORN_REGISTER_COMPONENT_PLAIN(HiddenZombie, "Test::HiddenZombie");

// An aura lies flat at its master's feet, its particles on the master's row effect layer; a
// master that hides its auras carries them unseen.
TEST_F(AuraTest, AnAuraLiesFlatAtItsMastersFeetOrUnseen) {
    // Goes under the template before AddAura, so that the aura made from it has an emitter whose
    // layer can be read.
    Object::Create("Motes", &heal->GetTransform())->AddComponent<ParticleEmitter>();
    auto* zombie =
        Build<game::BenchZombie>("Zombie", Base(6, 3), [](game::BenchZombie& z) { z.shadowSize = 0; });
    auto* hidden = Build<HiddenZombie>("Hidden", Base(6, 1), [](HiddenZombie& z) { z.shadowSize = 0; });
    Frames(1);
    Aura* seen = zombie->AddAura(*heal);
    Aura* unseen = hidden->AddAura(*heal);
    Frames(2);
    EXPECT_EQ(seen->GetTransform().LocalScale(), (Vec3{1, 0.5f, 1}));
    EXPECT_NEAR(seen->GetTransform().Position().y, Base(6, 3).y - 0.2f, 1e-4f);
    EXPECT_EQ(seen->Owner().GetComponentInChildren<ParticleEmitter>()->SortingLayerName(), "Row3-Fx");
    EXPECT_EQ(unseen->GetTransform().LocalScale(), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace vorn::test
