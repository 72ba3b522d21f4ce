#include <gtest/gtest.h>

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
    plant->hp(50);
    HealingAura* aura = nullptr;
    for (int i = 0; i < 60; ++i) {
        aura = static_cast<HealingAura*>(plant->AddAura(*heal));
        Frames(1);
    }
    EXPECT_FLOAT_EQ(plant->attribute.healingSpeed, 10) << "started once however often renewed";
    EXPECT_NEAR(plant->hp(), 60, 0.5f);
    EXPECT_GE(aura->effects, 58);
    Ref<Aura> alive = aura;
    Frames(58);
    EXPECT_TRUE(alive.IsAlive());
    Frames(4);
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_FLOAT_EQ(plant->attribute.healingSpeed, 0) << "its stop undid its start";
}

TEST_F(AuraTest, OnlyPlantsAndZombiesCarryAuras) {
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

}  // namespace
}  // namespace vorn::test
