/*
 * Dresses a creature in armour, hits it, and checks what the armour absorbs, which wear picture it
 * shows, what it sounds like and what falls off when it is spent. Wear builds one piece on a
 * wearer that can have a clip, while WearPieces builds a stack of pieces whose order matters. Both
 * create everything between BeginBuild and EndBuild, and the tests run a frame before the first
 * hit. Sounds are checked through the log: a sink set by the fixture collects event lines, and a
 * frame is run before they are counted.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipModule.h"
#include "engine/anim/ClipSnapshot.h"
#include "engine/anim/MovieClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/creatures/Armor.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/effects/DropController.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::Armor;
using game::Creature;
using game::Damage;
using game::Element;

struct Holder : game::IDamageHolder {
    // The direction a hit comes from, left by default. Tests overwrite it, and a zero vector
    // stands for a hit with no side.
    Vec2 side{-1, 0};
    Vec2 GetDamagePosition() const override { return side; }
};

// A wearer clip: a body and, on it, the part that draws the armour, with three wear pictures.
std::shared_ptr<ClipAsset> WearerAsset() {
    auto a = std::make_shared<ClipAsset>();
    a->path = "wearer.clip";
    a->pictures = {{"body", "", {-0.4f, 0}, {0.4f, 1.6f}},
                   {"bucket_0", "", {-0.3f, 0}, {0.3f, 0.5f}},
                   {"bucket_1", "", {-0.3f, 0}, {0.3f, 0.45f}},
                   {"bucket_2", "", {-0.3f, 0}, {0.3f, 0.4f}}};
    a->parts = {{"Body", -1, {}}, {"Bucket", 0, {}}};
    a->sequences.push_back({"Idle", 0, 0, 10, true, 0});
    // Poses are stored row by row, one per part in the order of the parts list, so the body must
    // be pushed before the bucket.
    for (int row = 0; row < 2; ++row) {
        ClipPose body;
        body.picture = 0;
        ClipPose bucket;
        bucket.position = {0, 1.5f};
        // An index into the pictures above: 0 is the body, so 1 is bucket_0, the undamaged look.
        bucket.picture = 1;
        bucket.order = 1;
        a->poses.push_back(body);
        a->poses.push_back(bucket);
    }
    a->frameCount = 1;
    // Comes last because the draw order depends on the parts and poses filled in above.
    a->BuildDrawOrder();
    return a;
}

class ArmorTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        ClipModule::Of(*runtime);
        // The null backend lets sounds start, and so be logged, without an audio device.
        audio = &runtime->AddModule<AudioModule>(std::make_unique<NullAudioBackend>());
        Log::SetEventSink([this](const std::string& line) { events.push_back(line); });
        MakeGrid();
        MakeEffects();
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed before the base tears down; a line
        // logged later would otherwise reach a dead object.
        Log::SetEventSink(nullptr);
        LawnTest::TearDown();
    }
    // A wearer in row 2 with one armour on a child object.
    Armor* Wear(std::function<void(Armor&)> setUp, bool withClip = true) {
        runtime->BeginBuild();
        Object* o = Object::Create("Wearer");
        o->GetTransform().SetPosition(Base(5, 2));
        if (withClip) o->AddComponent<MovieClip>()->SetAsset(WearerAsset());
        auto* creature = o->AddComponent<Creature>();
        creature->shadowSize = 0;
        creature->maxHp = 100;
        Object* piece = Object::Create("Bucket", &o->GetTransform());
        piece->GetTransform().SetLocalPosition({0, 1.5f, 0});
        // Added before the armour, whose spriteRenderer() the sprite tests read. Armour with a
        // clip part changes the wearer's clip instead.
        piece->AddComponent<SpriteRenderer>();
        auto* armor = piece->AddComponent<Armor>();
        // Runs before EndBuild, so the values a test chooses are in place when the build ends.
        setUp(*armor);
        creature->equipments.emplace_back(armor);
        runtime->EndBuild();
        wearer = creature;
        return armor;
    }
    int Sounds(const std::string& name) {
        int n = 0;
        // The space after the name keeps a longer sound name with the same beginning from being
        // counted.
        for (const std::string& e : events) n += e.find("sound.start " + name + " ") != std::string::npos;
        return n;
    }
    static Damage Physical(float amount) { return Damage::ONE * amount; }

    AudioModule* audio = nullptr;
    Creature* wearer = nullptr;
    std::vector<std::string> events;
};

TEST_F(ArmorTest, AbsorbsWhatItCanAndLetsPoisonPass) {
    Armor* armor = Wear([](Armor& a) {
        a.maxDefense = 10;
        a.resistance[Element::Fire] = 0.5f;
    });
    Frames(1);
    Damage hit;
    hit[Element::Fire] = 8;
    hit[Element::Poison] = 6;
    // The damage is changed in place, so hit afterwards holds what is left for the wearer. Of 8
    // fire, resistance 0.5 drops 4 and the other 4 come off the defence, 10 to 6; the poison costs
    // the armour nothing.
    armor->DefenseDamage(hit, nullptr);
    EXPECT_FLOAT_EQ(armor->defense(), 6) << "the armour ignores half the fire and absorbs the rest";
    EXPECT_FLOAT_EQ(hit[Element::Fire], 0) << "the ignored half is gone too";
    EXPECT_FLOAT_EQ(hit[Element::Poison], 6);
    Damage big = Physical(9);
    big[Element::Magic] = 2;
    // The remaining 6 defence goes to the physical part first, 9 - 6 = 3, so the magic passes
    // whole.
    armor->DefenseDamage(big, nullptr);
    EXPECT_EQ(armor->defense(), 0);
    EXPECT_FLOAT_EQ(big[Element::Physical], 3);
    EXPECT_FLOAT_EQ(big[Element::Magic], 2) << "nothing left to absorb the magic";
}

TEST_F(ArmorTest, SpriteWearPicturesFollowTheDefence) {
    Armor* armor = Wear([](Armor& a) {
        a.maxDefense = 30;
        for (int i = 0; i < 3; ++i)
            a.abrasionSprites.emplace_back().SetPath("pictures/lawn/bucket_" + std::to_string(i) + ".svg");
    });
    Frames(1);
    SpriteRenderer* sprite = armor->spriteRenderer();
    // The defence runs 25, 21, 19, 11, 10, 2. With 30 split among three pictures the changes fall
    // at 20 and 10, and the fifth step shows that exactly 10 already selects the last picture.
    struct Step {
        float hit;
        int picture;
    } steps[] = {{5, 0}, {4, 0}, {2, 1}, {8, 1}, {1, 2}, {8, 2}};
    for (const Step& s : steps) {
        wearer->OnGetDamage(Physical(s.hit), nullptr);
        EXPECT_EQ(sprite->picture.Path(), "pictures/lawn/bucket_" + std::to_string(s.picture) + ".svg")
            << "defence " << armor->defense();
        EXPECT_EQ(armor->wearIndex(), s.picture);
    }
    EXPECT_FLOAT_EQ(armor->defense(), 2);
}

TEST_F(ArmorTest, RegionWearPicturesSwapTheWearersClipPart) {
    Armor* armor = Wear([](Armor& a) {
        a.maxDefense = 30;
        a.abrasionNames = {"bucket_0", "bucket_1", "bucket_2"};
        // One offset per wear picture, applied to the holder object between the wearer and the
        // armour. The checks below read x of the second and y of the third.
        a.translatesAfterAbrase = {{0, 0}, {0.05f, -0.02f}, {0.1f, -0.05f}};
        a.clipPart = "Bucket";
    });
    Frames(1);
    MovieClip* clip = wearer->movieClip();
    int part = clip->PartIndex("Bucket");
    Transform* container = armor->GetTransform().Parent();
    ASSERT_NE(container, &wearer->GetTransform()) << "a holder object moves the armour per picture";
    EXPECT_EQ(container->Parent(), &wearer->GetTransform());
    wearer->OnGetDamage(Physical(15), nullptr);
    EXPECT_EQ(clip->PartPicture(part), clip->Asset()->FindPicture("bucket_1"));
    EXPECT_FLOAT_EQ(container->LocalPosition().x, 0.05f);
    wearer->OnGetDamage(Physical(10), nullptr);
    EXPECT_EQ(clip->PartPicture(part), clip->Asset()->FindPicture("bucket_2"));
    EXPECT_FLOAT_EQ(container->LocalPosition().y, -0.05f);
    EXPECT_TRUE(clip->IsPartVisible(part));
    // Only 5 defence is left after 15 and 10, so half of this hit reaches the wearer, 100 to 95.
    wearer->OnGetDamage(Physical(10), nullptr);
    EXPECT_FALSE(clip->IsPartVisible(part)) << "the spent armour leaves the wearer's look";
    EXPECT_FLOAT_EQ(wearer->hp(), 95);
}

TEST_F(ArmorTest, ItSoundsOnlyForHitsFromASide) {
    Armor* armor = Wear([](Armor& a) {
        // Far more than the hits of 1 below can use up, so the armour stands throughout and
        // silence cannot come from being spent.
        a.maxDefense = 100;
        a.isIron = true;
        a.hitSound.SetPath("sounds/chomp.wav");
    });
    Frames(1);
    Holder left, none, above;
    none.side = {0, 0};
    above.side = {0, 1};
    wearer->OnGetDamage(Physical(1), nullptr);
    wearer->OnGetDamage(Physical(1), &none);
    Frames(1);
    EXPECT_EQ(Sounds("iron_hit"), 0) << "explosions and sideless hits are silent";
    wearer->OnGetDamage(Physical(1), &left);
    wearer->OnGetDamage(Physical(1), &above);
    Frames(1);
    EXPECT_EQ(Sounds("iron_hit"), 2);
    EXPECT_EQ(Sounds("chomp"), 2) << "its own hit sound too";
    // Turning this off takes away the iron sound alone; the armour's own hit sound goes on, giving
    // 2 and 3.
    armor->isIron = false;
    wearer->OnGetDamage(Physical(1), &left);
    Frames(1);
    EXPECT_EQ(Sounds("iron_hit"), 2);
    EXPECT_EQ(Sounds("chomp"), 3);
}

TEST_F(ArmorTest, ASpentArmourTumblesOffAndIsGoneHalfASecondAfterLanding) {
    Armor* armor = Wear([](Armor& a) {
        a.maxDefense = 10;
        for (int i = 0; i < 3; ++i)
            a.abrasionSprites.emplace_back().SetPath("pictures/lawn/bucket_" + std::to_string(i) + ".svg");
    });
    Frames(1);
    // Taken from the wearer, not the piece, because the fallen copy must land at the wearer's feet
    // and not at the height where it was worn.
    const float groundY = wearer->GetTransform().Position().y;
    armor->spriteRenderer()->color = {0, 0.5f, 1, 0.9f};  // a frozen wearer in the middle of a flash
    // The armour takes 10 of the 12 and is spent; the other 2 reach the wearer.
    wearer->OnGetDamage(Physical(12), nullptr);
    EXPECT_FLOAT_EQ(wearer->hp(), 98);
    EXPECT_FALSE(armor->Owner().ActiveSelf());
    auto drops = runtime->FindObjectsOfType<game::DropController>();
    ASSERT_EQ(drops.size(), 1u);
    // A Ref, not a plain pointer, because the object is destroyed during the test and its death is
    // checked through this.
    Ref<Object> copy = &drops[0]->Owner();
    EXPECT_EQ(copy->ParentObject(), nullptr) << "free of any parent";
    EXPECT_NE(copy->GetComponent<Animator>(), nullptr) << "it tumbles";
    ASSERT_NE(copy->GetComponentInChildren<SpriteRenderer>(), nullptr);
    EXPECT_EQ(copy->GetComponentInChildren<SpriteRenderer>()->color, (Color{1, 1, 1, 1}))
        << "the fallen piece shows its own picture";
    EXPECT_FLOAT_EQ(drops[0]->velicity.x, 2);
    EXPECT_FLOAT_EQ(drops[0]->dropY, groundY);

    const float startY = copy->GetTransform().Position().y;
    const float startRotation = copy->GetTransform().Rotation();
    float highest = startY;
    int frames = 0;
    // The copy is tested before the drop is touched, as the drop dies with it. The cap of 120
    // frames ends the loop if it never lands.
    while (copy && !drops[0]->landed() && frames < 120) {
        Frames(1);
        ++frames;
        highest = std::max(highest, copy->GetTransform().Position().y);
    }
    ASSERT_TRUE(copy);
    EXPECT_GT(highest, startY + 0.2f) << "it first flies up";
    EXPECT_FLOAT_EQ(copy->GetTransform().Position().y, groundY);
    EXPECT_NE(copy->GetTransform().Rotation(), startRotation);
    EXPECT_GT(copy->GetTransform().Position().x, Base(5, 2).x + 0.5f) << "and away to the right";
    // Half a second is 30 frames: at 29 after landing the copy is still there, at 31 it is gone.
    Frames(29);
    EXPECT_TRUE(copy.IsAlive());
    Frames(2);
    EXPECT_FALSE(copy.IsAlive());

    wearer->OnGetDamage(Physical(1), nullptr);
    EXPECT_TRUE(runtime->FindObjectsOfType<game::DropController>().empty()) << "a spent armour drops once";
}

TEST_F(ArmorTest, ARegionArmourDropsAsASnapshotOfItsPart) {
    Wear([](Armor& a) {
        a.maxDefense = 5;
        a.abrasionNames = {"bucket_0", "bucket_1"};
        a.clipPart = "Bucket";
    });
    Frames(1);
    // A single hit uses up all 5 defence, so the clip never shows bucket_1 and the snapshot holds
    // the picture worn until then, bucket_0.
    wearer->OnGetDamage(Physical(6), nullptr);
    auto drops = runtime->FindObjectsOfType<game::DropController>();
    ASSERT_EQ(drops.size(), 1u);
    auto* snapshot = drops[0]->Owner().GetComponent<ClipSnapshot>();
    ASSERT_NE(snapshot, nullptr);
    ASSERT_EQ(snapshot->Pieces().size(), 1u);
    EXPECT_EQ(snapshot->Pieces()[0].picture, wearer->movieClip()->Asset()->FindPicture("bucket_0"));
}

TEST_F(ArmorTest, MissingWearRegionsAreReportedNotFatal) {
    Wear([](Armor& a) {
        a.maxDefense = 10;
        a.abrasionNames = {"bucket_0", "dented"};
        // The clip has the parts Body and Bucket only, and no picture called dented, so both
        // lookups fail and each is reported once.
        a.clipPart = "Hat";
    });
    Frames(1);
    EXPECT_EQ(Count("no part 'Hat'"), 1);
    EXPECT_EQ(Count("no picture 'dented'"), 1);
    // The armour still absorbs its 10 without usable pictures, leaving 10 for the wearer.
    wearer->OnGetDamage(Physical(20), nullptr);
    EXPECT_FLOAT_EQ(wearer->hp(), 90);
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// A door that lets continuous damage from no side through (the poison ticks).
class TestDoor : public Armor {
    VORN_COMPONENT(TestDoor, Armor)
public:
    bool LetsPass(const Damage& damage, game::IDamageHolder* damageHolder) const override {
        // Both conditions are needed: a continuous hit that has a holder is still absorbed, as the
        // last test checks.
        return damage.isContinous && !damageHolder;
    }
};
VORN_REGISTER_COMPONENT_PLAIN(TestDoor, "Test::TestDoor");

// A wearer with the pieces on its children, outermost first; each maker adds its armour.
Creature* WearPieces(Runtime& runtime, std::initializer_list<std::function<Armor*(Object&)>> makers) {
    runtime.BeginBuild();
    Object* o = Object::Create("Wearer");
    auto* wearer = o->AddComponent<Creature>();
    wearer->shadowSize = 0;
    wearer->maxHp = 100;
    int n = 0;
    // Makers run in list order, so index 0 of equipments is the outermost piece, the one
    // outermostArmorIndex() counts from.
    for (const auto& make : makers)
        wearer->equipments.emplace_back(
            make(*Object::Create("Piece" + std::to_string(n++), &o->GetTransform())));
    runtime.EndBuild();
    return wearer;
}

// A door lets a hit through to the armour behind it, which is worn through while the door
// stands; the spent piece then filters nothing (not even by its resistances) and is silent.
TEST_F(ArmorTest, ASpentInnerArmourBehindAStandingOneFiltersNothingAndIsSilent) {
    // Filled in by the makers while WearPieces runs, which is why they are captured by reference.
    Armor* outer = nullptr;
    Armor* inner = nullptr;
    wearer = WearPieces(*runtime, {[&](Object& o) {
                                       outer = o.AddComponent<TestDoor>();
                                       outer->maxDefense = 50;
                                       return outer;
                                   },
                                   [&](Object& o) {
                                       inner = o.AddComponent<Armor>();
                                       inner->maxDefense = 10;
                                       inner->isIron = true;
                                       // Full resistance, so a standing piece would remove all
                                       // cold. That makes any cold reaching the wearer proof that
                                       // the spent piece is skipped.
                                       inner->resistance[Element::Cold] = 1;
                                       return inner;
                                   }});
    Frames(1);
    // Continuous and without a holder, so the door keeps its 50. The inner piece takes 10 of the
    // 15 and the wearer loses 5.
    wearer->OnGetDamage(Damage::ContinousOne * 15, nullptr);
    EXPECT_TRUE(inner->spent());
    EXPECT_FLOAT_EQ(outer->defense(), 50);
    EXPECT_EQ(wearer->outermostArmorIndex(), 0) << "the outer armour still stands";
    EXPECT_FLOAT_EQ(wearer->hp(), 95);

    Holder left;
    Damage cold = Physical(60);
    cold[Element::Cold] = 5;
    // The door takes 50 of the 65 and the remaining 15 bring the wearer from 95 to 80. If the
    // spent piece still resisted cold, the result would be 85.
    wearer->OnGetDamage(cold, &left);
    Frames(1);
    EXPECT_EQ(Sounds("iron_hit"), 0) << "the spent iron piece is silent";
    EXPECT_TRUE(outer->spent());
    EXPECT_FLOAT_EQ(wearer->hp(), 80) << "the cold got through: the spent piece no longer ignores it";
    EXPECT_GT(wearer->abnormalTimes.slow, 0) << "nor does it cancel the slow";
    // Equal to the number of pieces, which means that none is left standing.
    EXPECT_EQ(wearer->outermostArmorIndex(), 2);
}

// An armour may refuse a hit before absorbing it: a door lets poison ticks through untouched.
TEST_F(ArmorTest, AnArmourMayLetAHitPassUntouched) {
    Armor* door = nullptr;
    wearer = WearPieces(*runtime, {[&](Object& o) {
        door = o.AddComponent<TestDoor>();
        door->maxDefense = 100;
        door->isIron = true;
        return door;
    }});
    Frames(1);
    // At 6 a second, the 30 frames below cost about 3 hit points; the tolerance allows for the
    // loss being spread over frames.
    wearer->poisonContinousDamage.ReplaceIfStronger(6, 5);
    Frames(30);
    EXPECT_FLOAT_EQ(door->defense(), 100);
    EXPECT_NEAR(wearer->hp(), 97, 0.05f);
    Holder left;
    wearer->OnGetDamage(Damage::ContinousOne * 4, &left);
    Frames(1);
    EXPECT_FLOAT_EQ(door->defense(), 96) << "continuous damage from a side meets the door";
    EXPECT_EQ(Sounds("iron_hit"), 1);
}

}  // namespace
}  // namespace vorn::test
