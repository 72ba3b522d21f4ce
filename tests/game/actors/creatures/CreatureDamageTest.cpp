/*
 * Checks what a hit does to a creature. Tests of incoming damage build a target with Make or
 * WithArmours, describe a blow with Hit and pass it to OnGetDamage, then read hit points, armour,
 * state times and the effects spawned. A blow meets resistances and armour first, what is left
 * lowers the hit points, and a creature that survives receives the slow, freeze, stun and poison.
 * Later tests cover the other end, where GetAttributedDamage turns a base damage into what an
 * attacker deals, as well as tint, speed, reach and camp.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/MovieClip.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/creatures/Armor.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/plants/Plant.h"
#include "game/bench/BenchZombie.h"
#include "game/lawn/Fx.h"
#include "game/rules/profiles/PlayerManager.h"
#include "support/DataFolderScope.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::Armor;
using game::BenchZombie;
using game::Camp;
using game::Creature;
using game::Damage;
using game::Element;
using game::Fx;
using game::IDamageHolder;
using game::Plant;

struct Side : IDamageHolder {
    Vec2 side{-1, 0};
    Vec2 GetDamagePosition() const override { return side; }
};

class CreatureDamageTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        MakeGrid();
        MakeEffects();
    }

    // A creature in row 2 with a clip (for ice traps) and a collider (for its centre points).
    template <class T = Creature>
    T* Make(float maxHp = 20, std::type_identity_t<std::function<void(T&)>> setUp = {}) {
        // Because the callback's type is wrapped in type_identity, the compiler does not try to
        // deduce T from it; T is Creature unless the caller names another, and a plain lambda
        // converts to the std::function.
        return Build<T>(
            "Target", Base(5, 2),
            [&](T& c) {
                c.maxHp = maxHp;
                c.shadowSize = 0;
                // Runs after the defaults, so a test can override them; the default callback is
                // empty and calling it would throw.
                if (setUp) setUp(c);
            },
            [](Object& o) {
                o.AddComponent<MovieClip>();
                o.AddComponent<BoxCollider>()->SetSize({0.8f, 1.6f});
            });
    }
    // Armour pieces on children, outermost first.
    Creature* WithArmours(std::initializer_list<std::function<void(Armor&)>> pieces, float maxHp = 20) {
        runtime->BeginBuild();
        Object* o = Object::Create("Armoured");
        o->GetTransform().SetPosition(Base(5, 2));
        o->AddComponent<MovieClip>();
        auto* creature = o->AddComponent<Creature>();
        creature->maxHp = maxHp;
        creature->shadowSize = 0;
        int n = 0;
        for (auto& setUp : pieces) {
            Object* piece = Object::Create("Armor" + std::to_string(n++), &o->GetTransform());
            auto* armor = piece->AddComponent<Armor>();
            setUp(*armor);
            // The order of this list decides which piece is hit first: element 0 becomes
            // armors[0], the outermost.
            creature->equipments.emplace_back(armor);
        }
        runtime->EndBuild();
        return creature;
    }
    // Effects are copies of templates, so the clone suffix has to come off before names are
    // compared; each match adds 1 to the count.
    int Effects(const std::string& name) {
        int n = 0;
        for (Fx* fx : runtime->FindObjectsOfType<Fx>()) n += StripCloneSuffix(fx->Owner().Name()) == name;
        return n;
    }
    int IceTraps(Creature& c) {
        int n = 0;
        for (auto& child : c.Owner().Children()) n += StripCloneSuffix(child->Name()) == "IceTrap";
        return n;
    }
    static Damage Hit(std::function<void(Damage&)> f) {
        Damage d;
        f(d);
        return d;
    }
};

TEST_F(CreatureDamageTest, AKillingBlowThatIsMostlyFireTurnsToAsh) {
    struct Case {
        const char* what;
        Damage hit;
        bool ashed;
    } cases[] = {
        {"fire 30 on 20", Hit([](Damage& d) { d[Element::Fire] = 30; }), true},
        {"30 physical and 10 fire", Hit([](Damage& d) { d[Element::Physical] = 30, d[Element::Fire] = 10; }),
         false},
        {"fire 10 on 20 is no killing blow", Hit([](Damage& d) { d[Element::Fire] = 10; }), false},
        {"half fire is enough", Hit([](Damage& d) { d[Element::Physical] = 10, d[Element::Fire] = 10; }),
         true},
    };
    // Two conditions must hold: the blow kills and at least half of it is fire. 30 physical and 10
    // fire kill, but fire is a quarter; 10 and 10 on 20 hit points meet both conditions exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Creature* target = Make();
        int sparks = Effects("Spark");
        target->OnGetDamage(c.hit, nullptr);
        EXPECT_EQ(target->ashed, c.ashed);
        EXPECT_EQ(Effects("Spark"), sparks + 1) << "every fire hit sparks";
        Destroy(&target->Owner());
        Frames(1);
    }
}

TEST_F(CreatureDamageTest, TheSparkOfAFireHitDrawsInTheCreaturesRow) {
    Creature* target = Make(100);
    Frames(1);
    target->OnGetDamage(Hit([](Damage& d) { d[Element::Fire] = 5; }), nullptr);
    auto effects = runtime->FindObjectsOfType<Fx>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->fixedRow, 2);
    Vec2 at = effects[0]->GetTransform().Position().xy();
    EXPECT_FLOAT_EQ(at.x, target->centerTop().x - 0.3f);
    EXPECT_FLOAT_EQ(at.y, target->centerTop().y - 0.3f);
}

TEST_F(CreatureDamageTest, LockedHitPointsStillWearArmourAndFlash) {
    Creature* target = WithArmours({[](Armor& a) { a.maxDefense = 50; }});
    Frames(1);
    target->lockHp = true;
    // 8 physical, 5 cold and 1 lightning wear the armour by 14; the freeze time adds no wear. The
    // lock keeps back the loss of hit points and the slow, freeze and stun alike.
    target->OnGetDamage(Hit([](Damage& d) {
                            d[Element::Physical] = 8, d[Element::Cold] = 5, d.freezeTime = 3,
                            d[Element::Lightning] = 1;
                        }),
                        nullptr);
    EXPECT_FLOAT_EQ(target->armors[0]->defense(), 50 - 14);
    EXPECT_FLOAT_EQ(target->shineTime, Creature::kShineTime);
    EXPECT_FLOAT_EQ(target->hp(), 20);
    EXPECT_EQ(target->abnormalTimes.slow, 0);
    EXPECT_EQ(target->abnormalTimes.freeze, 0);
    EXPECT_EQ(target->abnormalTimes.stun, 0);
    EXPECT_EQ(IceTraps(*target), 0);
}

TEST_F(CreatureDamageTest, ContinuousHitsSkipResistances) {
    Creature* target = Make(100, [](Creature& c) {
        c.attribute.resistance[Element::Physical] = 1;
        c.attribute.damageReduction = 0.5f;
    });
    target->OnGetDamage(Damage::ONE * 30, nullptr);
    EXPECT_FLOAT_EQ(target->hp(), 100);
    EXPECT_EQ(target->shineTime, 0) << "a hit that deals nothing does not flash";
    // The same 30 as a continuous hit passes both the resistance and the damage reduction, so 100
    // falls to 70.
    target->OnGetDamage(Damage::ContinousOne * 30, nullptr);
    EXPECT_FLOAT_EQ(target->hp(), 70);
}

TEST_F(CreatureDamageTest, ColdResistanceAndColdProofArmour) {
    Damage cold = Hit([](Damage& d) { d[Element::Cold] = 10; });
    Creature* resistant = Make(100, [](Creature& c) { c.attribute.resistance[Element::Cold] = 1; });
    // The slow comes from the cold in the blow, not from the hit points lost, so full resistance
    // does not prevent it.
    resistant->OnGetDamage(cold, nullptr);
    EXPECT_FLOAT_EQ(resistant->hp(), 100);
    EXPECT_FLOAT_EQ(resistant->abnormalTimes.slow, 5) << "the raw cold still slows";

    Creature* behindArmour = WithArmours({[](Armor& a) {
                                             a.maxDefense = 100;
                                             a.resistance[Element::Cold] = 1;
                                         }},
                                         100);
    // Here the armour's own resistance stops the cold before it reaches the creature, so unlike
    // the resistant creature above this one is not slowed.
    behindArmour->OnGetDamage(cold, nullptr);
    EXPECT_FLOAT_EQ(behindArmour->hp(), 100);
    EXPECT_FLOAT_EQ(behindArmour->armors[0]->defense(), 100) << "a cold-proof armour absorbs nothing of it";
    EXPECT_EQ(behindArmour->abnormalTimes.slow, 0);

    Creature* frozen = Make(100);
    frozen->OnGetDamage(Hit([](Damage& d) { d[Element::Cold] = 1, d.freezeTime = 2, d.extraSlowTime = 1; }),
                        nullptr);
    EXPECT_FLOAT_EQ(frozen->abnormalTimes.slow, 11) << "a freezing hit slows for 10 s plus its extra time";
    EXPECT_FLOAT_EQ(frozen->abnormalTimes.freeze, 2);
}

TEST_F(CreatureDamageTest, AKillingBlowBringsNoStates) {
    Creature* target = Make(10);
    // Cold 6 and lightning 6 make 12 against 10 hit points. The creature is dead before states are
    // applied, so none of the times, the poison, the trap or the electric spark may appear.
    target->OnGetDamage(Hit([](Damage& d) {
                            d[Element::Cold] = 6, d[Element::Lightning] = 6, d.freezeTime = 4,
                            d.superSlowTime = 3, d[Element::Poison] = 10;
                        }),
                        nullptr);
    EXPECT_FALSE(target->isAlive());
    EXPECT_EQ(target->abnormalTimes.slow, 0);
    EXPECT_EQ(target->abnormalTimes.stun, 0);
    EXPECT_EQ(target->abnormalTimes.freeze, 0);
    EXPECT_EQ(target->abnormalTimes.superSlow, 0);
    EXPECT_FALSE(target->IsPoisoned());
    EXPECT_EQ(IceTraps(*target), 0);
    EXPECT_EQ(Effects("ElectricSpark"), 0);
}

TEST_F(CreatureDamageTest, StatesOfASurvivingHit) {
    Creature* target = Make(100);
    // Lightning of 2 stuns for 0.5 s, as lightning of 1 does in the airborne test: the stun has a
    // fixed length.
    target->OnGetDamage(Hit([](Damage& d) {
                            d[Element::Physical] = 1, d.freezeTime = 3, d[Element::Lightning] = 2,
                            d.superSlowTime = 4;
                        }),
                        nullptr);
    EXPECT_FLOAT_EQ(target->abnormalTimes.freeze, 3);
    EXPECT_EQ(target->abnormalTimes.slow, 0) << "no cold, no slow";
    EXPECT_FLOAT_EQ(target->abnormalTimes.stun, 0.5f);
    EXPECT_FLOAT_EQ(target->abnormalTimes.superSlow, 4);
    EXPECT_EQ(IceTraps(*target), 1);
    EXPECT_EQ(Effects("ElectricSpark"), 1);

    // A shorter freeze adds no trap; a longer one replaces the time and adds one. Lightning
    // sparks again even when the stun is already longer.
    target->abnormalTimes.stun = 2;
    target->OnGetDamage(Hit([](Damage& d) { d.freezeTime = 1, d[Element::Lightning] = 1; }), nullptr);
    EXPECT_FLOAT_EQ(target->abnormalTimes.freeze, 3);
    EXPECT_FLOAT_EQ(target->abnormalTimes.stun, 2);
    EXPECT_EQ(IceTraps(*target), 1);
    EXPECT_EQ(Effects("ElectricSpark"), 2);
    // The longer freeze replaces the 3 s instead of adding to it, and the earlier trap stays
    // beside the new one.
    target->OnGetDamage(Hit([](Damage& d) { d.freezeTime = 5; }), nullptr);
    EXPECT_FLOAT_EQ(target->abnormalTimes.freeze, 5);
    EXPECT_EQ(IceTraps(*target), 2);
}

TEST_F(CreatureDamageTest, ImmunitiesKeepStatesAway) {
    Creature* target = Make(100, [](Creature& c) {
        c.abnormalStateAmmunity = {.slow = true, .superSlow = true, .stun = true, .freeze = true};
    });
    target->OnGetDamage(Hit([](Damage& d) {
                            d[Element::Cold] = 1, d.freezeTime = 3, d[Element::Lightning] = 2,
                            d.superSlowTime = 4;
                        }),
                        nullptr);
    EXPECT_EQ(target->abnormalTimes.slow + target->abnormalTimes.freeze + target->abnormalTimes.stun +
                  target->abnormalTimes.superSlow,
              0);
    EXPECT_EQ(IceTraps(*target), 0);
    EXPECT_EQ(Effects("ElectricSpark"), 0);
}

TEST_F(CreatureDamageTest, AnAirborneZombieIsSlowedAndStunnedButNotFrozen) {
    BenchZombie* zombie = Make<BenchZombie>(100);
    Frames(1);
    // The frame after the move lets the zombie work out its new altitude, which decides whether it
    // can freeze.
    zombie->GetTransform().Translate({0, 0.6f, 0});
    Frames(1);
    ASSERT_GT(zombie->altitude(), 0);
    zombie->OnGetDamage(
        Hit([](Damage& d) { d[Element::Cold] = 1, d.freezeTime = 3, d[Element::Lightning] = 1; }), nullptr);
    EXPECT_EQ(zombie->abnormalTimes.freeze, 0);
    EXPECT_FLOAT_EQ(zombie->abnormalTimes.slow, 10);
    EXPECT_FLOAT_EQ(zombie->abnormalTimes.stun, 0.5f);

    Creature* other = Make(100);
    other->GetTransform().Translate({0, 0.6f, 0});
    Frames(1);
    other->OnGetDamage(Hit([](Damage& d) { d.freezeTime = 3; }), nullptr);
    EXPECT_FLOAT_EQ(other->abnormalTimes.freeze, 3) << "only zombies escape freezing by height";
}

TEST_F(CreatureDamageTest, NoIceTrapWithoutAClip) {
    // Built directly, since Make would add the MovieClip that a trap depends on. The freeze itself
    // does not depend on it.
    Creature* bare = Build<Creature>("Bare", Base(1, 1), [](Creature& c) { c.shadowSize = 0; });
    bare->OnGetDamage(Hit([](Damage& d) { d.freezeTime = 3; }), nullptr);
    EXPECT_FLOAT_EQ(bare->abnormalTimes.freeze, 3);
    EXPECT_EQ(IceTraps(*bare), 0);
}

TEST_F(CreatureDamageTest, TheIceTrapLastsAsLongAsTheFreeze) {
    Creature* target = Make(100);
    Frames(1);
    target->OnGetDamage(Hit([](Damage& d) { d.freezeTime = 0.5f; }), nullptr);
    ASSERT_EQ(IceTraps(*target), 1);
    ASSERT_EQ(target->addOns().size(), 1u);
    Object* trap = target->addOns()[0].Get();
    EXPECT_FLOAT_EQ(trap->GetTransform().Position().y, target->GetTransform().Position().y - 0.2f);
    EXPECT_EQ(target->speed(), 0);
    // 0.5 s is 30 frames: after 27 the trap is still there, after 33 trap and freeze are gone and
    // the speed is back to 1.
    Frames(27);
    EXPECT_EQ(IceTraps(*target), 1);
    Frames(6);
    EXPECT_EQ(IceTraps(*target), 0);
    EXPECT_EQ(target->abnormalTimes.freeze, 0);
    EXPECT_FLOAT_EQ(target->speed(), 1);
}

TEST_F(CreatureDamageTest, TwoArmoursShareAHit) {
    Creature* target =
        WithArmours({[](Armor& a) { a.maxDefense = 10; }, [](Armor& a) { a.maxDefense = 20; }});
    Frames(1);
    // The outer piece takes 10 and drops, the inner takes the other 15 of its 20, and nothing is
    // left for the creature.
    target->OnGetDamage(Damage::ONE * 25, nullptr);
    EXPECT_EQ(target->armors[0]->defense(), 0);
    EXPECT_TRUE(target->armors[0]->dropped());
    EXPECT_FALSE(target->armors[0]->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(target->armors[1]->defense(), 5);
    EXPECT_EQ(target->outermostArmorIndex(), 1);
    EXPECT_FLOAT_EQ(target->hp(), 20);

    // 5 of the 7 use up the last armour and 2 reach the creature, 20 to 18. With no armour left
    // the outermost index equals the number of pieces.
    target->OnGetDamage(Damage::ONE * 7, nullptr);
    EXPECT_EQ(target->armors[1]->defense(), 0);
    EXPECT_EQ(target->outermostArmorIndex(), 2);
    EXPECT_FLOAT_EQ(target->hp(), 18);
}

TEST_F(CreatureDamageTest, PoisonStartsFromTheRawAmount) {
    // The rate is the raw amount spread over 5 s, 10 ÷ 5 = 2. A resistance of 0.5 leaves it as it
    // is; of these cases only the full resistance of 1 keeps the poison away.
    struct Case {
        float resistance;
        float rate;
        float length;
    } cases[] = {{0, 2, 5}, {0.5f, 2, 5}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resistance);
        Creature* target =
            Make(100, [&](Creature& t) { t.attribute.resistance[Element::Poison] = c.resistance; });
        target->OnGetDamage(Hit([](Damage& d) { d[Element::Poison] = 10; }), nullptr);
        EXPECT_FLOAT_EQ(target->poisonContinousDamage.rate(), c.rate);
        EXPECT_FLOAT_EQ(target->poisonContinousDamage.length(), c.length);
        EXPECT_FLOAT_EQ(target->hp(), 100) << "poison is not taken at once";
        EXPECT_EQ(target->shineTime > 0, c.rate > 0) << "a poisoning hit flashes";
        Destroy(&target->Owner());
        Frames(1);
    }
}

TEST_F(CreatureDamageTest, PoisonTicksHurtWithoutFlashing) {
    Creature* target = Make(100);
    Frames(1);
    target->OnGetDamage(Hit([](Damage& d) { d[Element::Poison] = 10, d.extraPoisoningTime = 1; }), nullptr);
    EXPECT_FLOAT_EQ(target->poisonContinousDamage.length(), 6);
    Frames(7);  // the flash of the hit is over
    EXPECT_EQ(target->shineTime, 0);
    Frames(60);
    EXPECT_EQ(target->shineTime, 0) << "ticks never flash";
    // Poison at 2 a second over 7 + 60 = 67 frames takes about 2.23, leaving 97.77.
    EXPECT_NEAR(target->hp(), 100 - 2 * (67 / 60.0f), 0.05f);
    EXPECT_TRUE(target->IsPoisoned());
    // Makes 367 frames in all, just past the 6 s or 360 frames that the poison lasts.
    Frames(300);
    EXPECT_FALSE(target->IsPoisoned());
    EXPECT_NEAR(target->hp(), 100 - 12, 0.05f) << "10 × (5 + 1) ÷ 5 in all";
}

TEST_F(CreatureDamageTest, HalfHealthAndDeathRunOnceEach) {
    // Neither override calls the base class, so the death effect counted below is spawned outside
    // OnNoHp.
    struct Counting : Creature {
        int half = 0, death = 0;
        void OnHalfHp() override { ++half; }
        void OnNoHp() override { ++death; }
    };
    Counting* target =
        Make<Counting>(100, [](Counting& c) { c.deathEffect.SetPath("templates/fx/Dirt.json"); });
    // Exactly half already triggers the hook, and falling further does not repeat it.
    target->hp(50);
    target->hp(40);
    EXPECT_EQ(target->half, 1);
    target->hp(0);
    target->hp(0);
    target->hp(-5);
    EXPECT_EQ(target->death, 1);
    EXPECT_EQ(Effects("Dirt"), 1);
    target->hp(80);
    EXPECT_FALSE(target->isAlive()) << "nothing brings it back";
    target->hp(500);
    EXPECT_FLOAT_EQ(target->hp(), 100) << "healing stops at the maximum";
}

TEST_F(CreatureDamageTest, TintAndSpeedFollowTheStates) {
    Creature* target = Make(100, [](Creature& c) { c.attribute.speedScale = 2; });
    // The fourth channel is the strength of the flash, not opacity, as long as the creature's
    // initial colour is opaque.
    auto tint = [&] { return target->color(); };
    EXPECT_EQ(tint(), (Color{1, 1, 1, 0})) << "no flash";
    target->shineTime = 0.05f;
    EXPECT_EQ(tint(), (Color{1, 1, 1, 0.9f}));
    target->shineTime = 0;
    // From here the states pile up without being cleared, which shows their rank: slow hides the
    // poison tint, and super slow hides both. The speed factors do not multiply either: with slow
    // and super slow together the factor is 0.3, not 0.55 × 0.3.
    target->poisonContinousDamage.ReplaceIfStronger(1, 2);
    EXPECT_EQ(tint(), (Color{0, 1, 0, 0}));
    target->abnormalTimes.slow = 1;
    EXPECT_EQ(tint(), (Color{0, 0.5f, 1, 0}));
    EXPECT_FLOAT_EQ(target->speed(), 2 * 0.55f);
    target->abnormalTimes.superSlow = 1;
    EXPECT_EQ(tint(), (Color{0.5f, 0, 1, 0}));
    EXPECT_FLOAT_EQ(target->speed(), 2 * 0.3f);
    target->abnormalTimes.stun = 1;
    EXPECT_EQ(target->speed(), 0);

    Creature* ghost = Make(100, [](Creature& c) { c.initialColor = {1, 1, 1, 0.5f}; });
    ghost->shineTime = 1;
    EXPECT_EQ(ghost->color(), (Color{1, 1, 1, 0.5f})) << "a see-through creature shows no flash";
}

TEST_F(CreatureDamageTest, ReachAcrossRows) {
    Creature* target = Make(100);
    Frames(1);
    ASSERT_EQ(target->row(), 2);
    EXPECT_TRUE(target->Reachable(2));
    EXPECT_FALSE(target->Reachable(1));
    EXPECT_FALSE(target->Reachable(3));
    // The arguments are a row and how many rows it reaches: row 1 with 1 gets to row 2, row 0 with
    // 1 stops at row 1.
    EXPECT_TRUE(target->RangeReachable(1, 1));
    EXPECT_FALSE(target->RangeReachable(0, 1));
    // The creature's extra row is added to that reach: 0 + 1 + 1 = 2, and for Reachable 1 + 1 = 2.
    target->extraReachableRows = 1;
    EXPECT_TRUE(target->Reachable(1));
    EXPECT_TRUE(target->RangeReachable(0, 1));
}

// The talent's double hit needs a profile, and a profile needs a data folder of its own.
class DoubleHitTest : public CreatureDamageTest {
protected:
    void SetUp() override {
        // The optional allows the folder to be opened before the base set-up and, in TearDown,
        // closed after the base has finished, so it is in place as long as the lawn is.
        m_Folder.emplace();
        CreatureDamageTest::SetUp();
    }
    void TearDown() override {
        CreatureDamageTest::TearDown();
        m_Folder.reset();
    }
    void SetChance(float p) {
        auto player = std::make_shared<game::Player>();
        player->name = "tester";
        player->talantTree.doubleAttackProbability = p;
        game::PlayerManager::SetCurrentPlayer(player);
    }
    std::optional<testing::DataFolderScope> m_Folder;
};

TEST_F(DoubleHitTest, OnlyPlantsDoubleTheirHits) {
    Plant* plant = Make<Plant>(100);
    BenchZombie* zombie = Make<BenchZombie>(100, [](BenchZombie& z) { z.camp = Camp::ZOMBIE; });
    SetChance(0);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(plant->GetAttributedDamage(Damage::ONE * 10)[Element::Physical], 10);
    SetChance(1);
    // Repeated because the outcome is drawn at random; at a chance of 1 each try must double. The
    // zombie goes through the same loop to show that the talent does not touch it.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(plant->GetAttributedDamage(Damage::ONE * 10)[Element::Physical], 20);
        EXPECT_EQ(zombie->GetAttributedDamage(Damage::ONE * 10)[Element::Physical], 10);
    }
    SetChance(0.5f);
    // Fixed draws make the middle case exact: 0.49 lies below the chance of 0.5 and doubles, 0.51
    // does not. This relies on each call taking one number.
    Random::Game().Script({0.49, 0.51});
    EXPECT_EQ(plant->GetAttributedDamage(Damage::ONE)[Element::Physical], 2);
    EXPECT_EQ(plant->GetAttributedDamage(Damage::ONE)[Element::Physical], 1);
}

TEST_F(CreatureDamageTest, AttributedDamageAppliesTheAttribute) {
    Creature* zombie = Make(100, [](Creature& c) {
        c.camp = Camp::ZOMBIE;
        c.attribute.damageMultiple[Element::Physical] = 2;
        c.attribute.damageAddition[Element::Physical] = 3;
        c.attribute.damageAddition.freezeTime = 1;
        c.attribute.damageAddition.extraSlowTime = 0.5f;
        c.attribute.damageScale = 1.5f;
        c.attribute.extraSlowTime = 2;
        c.attribute.extraPoisoningTime = 4;
    });
    // The base is a continuous damage, and the result must no longer be one.
    Damage base = Damage::ContinousOne * 10;
    base.freezeTime = 2;
    Damage out = zombie->GetAttributedDamage(base);
    // Multiple first, then addition, then scale: (20 + 3) × 1.5 = 34.5. Scaling before the
    // addition would give 33.
    EXPECT_FLOAT_EQ(out[Element::Physical], (10 * 2 + 3) * 1.5f);
    EXPECT_FLOAT_EQ(out.freezeTime, 3) << "times are not scaled";
    EXPECT_FLOAT_EQ(out.extraSlowTime, 2.5f);
    EXPECT_FLOAT_EQ(out.extraPoisoningTime, 4);
    EXPECT_FALSE(out.isContinous);
}

TEST_F(CreatureDamageTest, ACampChangeMovesTheCreatureToTheOtherLayer) {
    Creature* creature = Make(100, [](Creature& c) { c.camp = Camp::ZOMBIE; });
    const PhysicsLayers& layers = world->Layers();
    // The layer follows the camp already at creation, and ChangeCamp must move it at once, with no
    // frame in between.
    EXPECT_EQ(creature->Owner().Layer(), layers.IndexOf("Zombie"));
    creature->ChangeCamp(Camp::PLANT);
    EXPECT_EQ(creature->Owner().Layer(), layers.IndexOf("Plant"));
}

}  // namespace
}  // namespace vorn::test
