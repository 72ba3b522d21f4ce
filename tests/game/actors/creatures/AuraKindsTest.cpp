#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/actors/creatures/Armor.h"
#include "game/actors/creatures/AuraHolder.h"
#include "game/actors/creatures/AuraKinds.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/plants/Plant.h"
#include "game/bench/BenchZombie.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::Aura;
using game::Creature;
using game::CreatureAttribute;
using game::Damage;
using game::Element;

class AuraKindsTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        MakeGrid();
    }
    // An aura template with a ring picture, as the shipped ones have.
    template <class T>
    T* Template(const std::string& name) {
        Object* o = runtime->CreateTemplateObject(name);
        Object::Create("Ring", &o->GetTransform())->AddComponent<SpriteRenderer>();
        return o->AddComponent<T>();
    }
    // A zombie whose attribute is off the defaults, with numbers a float sum does not give back.
    game::BenchZombie* MakeZombie(const std::string& name = "试验僵尸") {
        return Build<game::BenchZombie>("Zombie", Base(6, 2), [&](game::BenchZombie& z) {
            z.shadowSize = 0;
            z.camp = game::Camp::ZOMBIE;
            z.name = name;
            z.maxHp = 100;
            z.attribute.speedScale = 0.7f;
            z.attribute.damageScale = 1.3f;
            z.attribute.healingSpeed = 0.1f;
            z.attribute.damageReduction = 0.3f;
            z.attribute.damageAddition[Element::Physical] = 0.3f;
        });
    }
    // Frames until a stopped renewal has let the aura run out.
    void OutliveOneLife() { Frames(62); }
};

// Each kind changes its master while it lasts; its stop gives back the very attribute it found.
TEST_F(AuraKindsTest, EachKindActsWhileItLastsAndItsStopUndoesItsStartExactly) {
    auto* holy = Template<game::HolyAura>("HolyAura");
    holy->damage[Element::Magic] = 20;
    holy->damage[Element::Fire] = 0.1f;
    struct Case {
        const char* what;
        Aura* aura;
        std::function<void(Creature&)> whileOn;
    } cases[] = {
        {"crazy", Template<game::CrazyAura>("CrazyAura"),
         [](Creature& c) { EXPECT_FLOAT_EQ(c.speed(), 1.7f); }},
        {"deadly", Template<game::DeadlyAura>("DeadlyAura"),
         [](Creature& c) {
             EXPECT_FLOAT_EQ(c.GetAttributedDamage(Damage::ONE * 10)[Element::Physical], (10 + 0.3f) * 2.3f);
         }},
        {"heal", Template<game::HealAura>("HealAura"),
         [](Creature& c) { EXPECT_FLOAT_EQ(c.attribute.healingSpeed, 10.1f); }},
        {"holy", holy,
         [](Creature& c) {
             Damage out = c.GetAttributedDamage(Damage::ONE * 10);
             EXPECT_FLOAT_EQ(out[Element::Magic], 20 * 1.3f);
             EXPECT_FLOAT_EQ(out[Element::Fire], 0.1f * 1.3f);
         }},
        {"immunity", Template<game::ImmunityAura>("ImmunityAura"),
         [](Creature& c) { EXPECT_FLOAT_EQ(c.attribute.damageReduction, 1.3f); }},
        {"undead", Template<game::UndeadAura>("UndeadAura"), [](Creature& c) { EXPECT_TRUE(c.lockHp); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::BenchZombie* zombie = MakeZombie();
        Frames(1);
        const CreatureAttribute before = zombie->attribute;
        Ref<Aura> aura = zombie->AddAura(*c.aura);
        Frames(2);
        c.whileOn(*zombie);
        OutliveOneLife();
        EXPECT_FALSE(aura.IsAlive());
        EXPECT_EQ(zombie->attribute, before);
        EXPECT_FALSE(zombie->lockHp);
        Destroy(&zombie->Owner());
        Frames(1);
    }
}

// Two auras of one kind from different templates both count; their stops, in either order,
// take back only their own part.
TEST_F(AuraKindsTest, AurasOfOneKindFromTwoTemplatesStack) {
    auto* fast = Template<game::CrazyAura>("CrazyAura");
    auto* faster = Template<game::CrazyAura>("FrenzyAura");
    game::BenchZombie* zombie = MakeZombie();
    Frames(1);
    zombie->AddAura(*fast);
    Frames(1);
    for (int i = 0; i < 30; ++i) {
        zombie->AddAura(*faster);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(zombie->attribute.speedScale, 2.7f);
    Frames(40);
    EXPECT_FLOAT_EQ(zombie->attribute.speedScale, 1.7f) << "the first ran out, the renewed one lasts";
    Frames(30);
    EXPECT_FLOAT_EQ(zombie->attribute.speedScale, 0.7f);
}

// Immunity stops every hit but not poison, which is continuous; armour still wears under it.
TEST_F(AuraKindsTest, ImmunityStopsHitsButPoisonStillTicks) {
    auto* immunity = Template<game::ImmunityAura>("ImmunityAura");
    game::BenchZombie* zombie = MakeZombie();
    Frames(1);
    zombie->AddAura(*immunity);
    Frames(1);
    zombie->hp(50);
    Damage hit = Damage::ONE * 30;
    hit[Element::Fire] = 10;
    zombie->OnGetDamage(hit, nullptr);
    EXPECT_FLOAT_EQ(zombie->hp(), 50) << "with a reduction of its own as well, a hit neither hurts nor heals";
    Damage poison;
    poison[Element::Poison] = 25;
    zombie->OnGetDamage(poison, nullptr);
    EXPECT_FALSE(zombie->IsPoisoned()) << "the poison amount itself was stopped";
    zombie->poisonContinousDamage.ReplaceIfStronger(6, 5);
    Frames(30);
    EXPECT_NEAR(zombie->hp(), 47, 0.1f) << "poison ticks are continuous and pass the immunity";
}

// The one zombie the immunity aura leaves alone: nothing changes and the aura shows nothing.
TEST_F(AuraKindsTest, TheSparedZombieKeepsItsReductionAndShowsNoAura) {
    auto* immunity = Template<game::ImmunityAura>("ImmunityAura");
    game::BenchZombie* spared = MakeZombie(game::ImmunityAura::SparedName());
    game::BenchZombie* other = MakeZombie();
    Frames(1);
    Aura* onSpared = spared->AddAura(*immunity);
    Aura* onOther = other->AddAura(*immunity);
    Frames(1);
    EXPECT_FLOAT_EQ(spared->attribute.damageReduction, 0.3f);
    EXPECT_FALSE(onSpared->Owner().GetComponentInChildren<SpriteRenderer>(true)->Enabled());
    EXPECT_TRUE(onOther->Owner().GetComponentInChildren<SpriteRenderer>(true)->Enabled());
    OutliveOneLife();
    EXPECT_FLOAT_EQ(spared->attribute.damageReduction, 0.3f);
    EXPECT_FLOAT_EQ(other->attribute.damageReduction, 0.3f);
}

// Under an undead aura hits wear the armour and flash, but the hit points hold.
TEST_F(AuraKindsTest, UndeadHoldsTheHitPointsWhileArmourStillWears) {
    auto* undead = Template<game::UndeadAura>("UndeadAura");
    runtime->BeginBuild();
    Object* o = Object::Create("Zombie");
    o->GetTransform().SetPosition(Base(6, 2));
    auto* zombie = o->AddComponent<game::BenchZombie>();
    zombie->shadowSize = 0;
    zombie->maxHp = 100;
    auto* armor = Object::Create("Cone", &o->GetTransform())->AddComponent<game::Armor>();
    armor->maxDefense = 50;
    zombie->equipments.emplace_back(armor);
    runtime->EndBuild();
    Frames(1);
    zombie->AddAura(*undead);
    Frames(1);
    zombie->OnGetDamage(Damage::ONE * 80, nullptr);
    EXPECT_FLOAT_EQ(zombie->hp(), 100);
    EXPECT_TRUE(armor->spent());
    EXPECT_GT(zombie->shineTime, 0);
    OutliveOneLife();
    zombie->OnGetDamage(Damage::ONE * 80, nullptr);
    EXPECT_FLOAT_EQ(zombie->hp(), 20);
}

// A holder renews its aura every frame while its creature lives and is enabled; the aura then
// runs out one life after the renewal stopped.
TEST_F(AuraKindsTest, AHeldAuraLastsUntilTheHolderStopsPlusOneLife) {
    auto* heal = Template<game::HealAura>("HealAura");
    heal->life = 0.5f;
    game::Plant* plant = Build<game::Plant>(
        "Plant", Base(2, 2),
        [](game::Plant& p) {
            p.shadowSize = 0;
            p.maxHp = 100;
        },
        [&](Object& o) { o.AddComponent<game::AuraHolder>()->aura = heal; });
    Frames(1);
    plant->hp(40);
    Frames(120);
    EXPECT_NEAR(plant->hp(), 60, 0.5f);
    EXPECT_EQ(plant->auraCount(), 1u);
    EXPECT_FLOAT_EQ(plant->attribute.healingSpeed, 10) << "renewed every frame, started once";
    plant->SetEnabled(false);
    Frames(29);
    EXPECT_EQ(plant->auraCount(), 1u);
    Frames(3);
    EXPECT_EQ(plant->auraCount(), 0u);
    EXPECT_FLOAT_EQ(plant->attribute.healingSpeed, 0);
}

// With a list the holder carries one of them, the same one for the creature's life.
TEST_F(AuraKindsTest, AHolderWithAListCarriesOneOfItsAuras) {
    std::vector<Ref<Aura>> list = {Template<game::CrazyAura>("CrazyAura"),
                                   Template<game::DeadlyAura>("DeadlyAura")};
    Random::Game().Script({1});
    game::Plant* plant = Build<game::Plant>(
        "Plant", Base(2, 2), [](game::Plant& p) { p.shadowSize = 0; },
        [&](Object& o) { o.AddComponent<game::AuraHolder>()->auras = list; });
    Frames(30);
    EXPECT_EQ(plant->auraCount(), 1u);
    EXPECT_FLOAT_EQ(plant->attribute.damageScale, 2);
    EXPECT_FLOAT_EQ(plant->attribute.speedScale, 1);
}

}  // namespace
}  // namespace vorn::test
