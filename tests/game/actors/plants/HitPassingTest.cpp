// Which plant of a cell takes a hit: the shell takes side hits, a pad passes its hits on.
#include <gtest/gtest.h>

#include "PlantingFixture.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/plants/Lilypad.h"
#include "game/actors/plants/Pumpkin.h"
#include "game/actors/zombies/Zombie.h"

namespace vorn::test {
namespace {

using game::Damage;
using game::Element;
using game::Plant;

// A source of damage that is nothing but a side: `side` is what the plant reads to tell a bite
// from the front, a shot from behind or a hit from above.
struct From : game::IDamageHolder {
    Vec2 side;
    explicit From(Vec2 s) : side(s) {}
    Vec2 GetDamagePosition() const override { return side; }
};

class HitPassingTest : public PlantingTest {
protected:
    static constexpr Damage kBite = Damage::Of(Element::Physical, 10);
};

TEST_F(HitPassingTest, TheShellTakesSideHitsAndThePadPassesHitsOn) {
    const Vec2i land{3, kSoil}, pond{3, kWater};
    Plant* guarded = Put(land, "甲");
    Plant* shell = Put<game::Pumpkin>(land, "金瓜壳");
    Plant* pad = Put<game::Lilypad>(pond, "睡莲");
    Plant* carried = Put(pond, "乙");
    From bite{{1, 0}}, fromLeft{{-1, 0}}, fromAbove{{0, 1}}, noSide{{0, 0}};
    struct Case {
        const char* what;
        Plant* hit;
        game::IDamageHolder* holder;
        Plant* takes;
    };
    // The shell takes hits with a sideways part only; from above, from no side or without a holder
    // they reach the plant inside. The pad hands on hits from any side, and the plant it carries
    // keeps its own.
    const Case cases[] = {
        {"a bite on the guarded plant", guarded, &bite, shell},
        {"a shot from behind", guarded, &fromLeft, shell},
        {"a hit from above", guarded, &fromAbove, guarded},
        {"a hit from no side", guarded, &noSide, guarded},
        {"a hit without a holder", guarded, nullptr, guarded},
        {"the shell itself", shell, &bite, shell},
        {"a bite on the pad", pad, &bite, carried},
        {"a hit from above on the pad", pad, &fromAbove, carried},
        {"the carried plant", carried, &bite, carried},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> before;
        // Read anew for each row, as the damage adds up through the table. All four plants are
        // compared, so a hit that reached two of them would show.
        for (Plant* p : {guarded, shell, pad, carried}) before.push_back(p->hp());
        c.hit->OnGetDamage(kBite, c.holder);
        int i = 0;
        for (Plant* p : {guarded, shell, pad, carried})
            EXPECT_FLOAT_EQ(p->hp(), before[i++] - (p == c.takes ? 10 : 0)) << p->name;
    }

    // The smash that no shell stops; a dead shell stops nothing.
    float shellHp = shell->hp();
    // The bite the shell took in the first row now lands on the plant: 100, less 30 from the
    // table, less these 10, leaves 60.
    guarded->OnGetDamageWithoutTransfer(kBite, &bite);
    EXPECT_FLOAT_EQ(guarded->hp(), 60) << "three hits passed the shell in the table";
    EXPECT_FLOAT_EQ(shell->hp(), shellHp);
    // No frame runs after this, so the shell's object need not be gone yet: having no health is
    // enough to let the bite through.
    shell->hp(0);
    guarded->OnGetDamage(kBite, &bite);
    EXPECT_FLOAT_EQ(guarded->hp(), 50);
}

TEST_F(HitPassingTest, OnlyAZombiesHitMakesTheGetHitObjectAboveThePlant) {
    Plant* plant = Put({2, kSoil}, "甲", [](Plant& p) { p.getHitObject.SetPath("templates/fx/Spark.json"); });
    Object* source = AssetCache::Of(*runtime).Template("templates/zombies/BasicZombie.json");
    ASSERT_NE(source, nullptr);
    auto* zombie = Instantiate(*source, Vec3(Base(8, 4), 0))->GetComponent<game::Zombie>();
    ASSERT_NE(zombie, nullptr);
    // Finds the sparks by name prefix among the scene's root objects and returns where they stand,
    // so their number and place can both be checked.
    auto sparks = [&] {
        std::vector<Vec2> at;
        for (Object* o : scene->RootObjects())
            if (o->Name().starts_with("Spark")) at.push_back(o->GetTransform().Position().xy());
        return at;
    };
    // It hits from the side like a bite would, so what makes the difference is the kind of holder,
    // not the direction.
    From wall{{1, 0}};
    plant->OnGetDamage(kBite, &wall);
    EXPECT_TRUE(sparks().empty()) << "not a zombie";
    plant->OnGetDamage(kBite, zombie);
    ASSERT_EQ(sparks().size(), 1u);
    EXPECT_EQ(sparks()[0], (Base(2, kSoil) + Vec2{0, 0.5f}));
}

}  // namespace
}  // namespace vorn::test
