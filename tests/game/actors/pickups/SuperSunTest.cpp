// The super sun's long press: what launches it, what cancels it, and what a launched one hits.
#include "SunFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/pickups/SuperSun.h"
#include "game/lawn/LawnLayers.h"

namespace vorn::test {
namespace {

using game::Sun;
using game::SuperSun;

class SuperSunTest : public SunTestBase {
protected:
    // Builds the sun by hand with what a launch needs: a kinematic body to give a velocity to, a
    // trigger circle to hit with and the damage it deals. All of it is set between BeginBuild and
    // EndBuild, so the sun is complete when the build ends.
    SuperSun* MakeSuperSun(Vec2 at) {
        runtime->BeginBuild();
        Object* o = Object::Create("SuperSun");
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->SetLayer(game::LawnLayers::ProjectileLayer(game::Camp::PLANT));
        o->AddComponent<Rigidbody>()->SetBodyType(BodyType::Kinematic);
        auto* circle = o->AddComponent<CircleCollider>();
        circle->SetRadius(0.5f);
        circle->SetTrigger(true);
        auto* sun = o->AddComponent<SuperSun>();
        sun->damage = game::Damage::Of(game::Element::Fire, 40);
        // The drop height equals the sun's own y, so there is nothing left to fall.
        o->AddComponent<game::DropController>()->dropY = at.y;  // lying
        runtime->EndBuild();
        return sun;
    }
    static Vec2 Velocity(const SuperSun& sun) { return sun.Owner().GetComponent<Rigidbody>()->Velocity(); }
};

TEST_F(SuperSunTest, AStillPressOfHalfASecondLaunchesEverySuperSunTowardsThePressedPoint) {
    struct Case {
        const char* what;
        int heldFrames;
        float slide;  // how far the pointer moves during the press
        bool launched;
    };
    const Vec2 press{3, 4};
    // At 60 frames a second, 24 frames stay below the half second and 36 pass it. A slide of 0.1
    // still counts as holding still, while 0.3 cancels the press although it lasted long enough.
    // The point pressed is at least 4 units from both suns, so it collects neither.
    for (Case c : {Case{"0.4 s", 24, 0, false}, Case{"0.6 s", 36, 0, true},
                   Case{"0.6 s, moved 0.3", 36, 0.3f, false}, Case{"0.6 s, moved 0.1", 36, 0.1f, true}}) {
        SuperSun* a = MakeSuperSun({0, 0});
        SuperSun* b = MakeSuperSun({3, 0});
        Frames(1);
        Hold(press);
        // The press is seen at its first place before the pointer slides. These two frames are
        // taken off the hold below, so heldFrames stays the whole length.
        Frames(2);
        if (c.slide > 0) Input::InjectPointerMove(Input::WorldToScreen(press + Vec2{c.slide, 0}));
        Frames(c.heldFrames - 2);
        // Checked before the release: the launch comes while the pointer is still down.
        EXPECT_EQ(a->launched(), c.launched) << c.what;
        EXPECT_EQ(b->launched(), c.launched) << c.what;
        Release(press);
        Frames(1);
        if (c.launched) {
            // From {0, 0} to {3, 4} is 5 units, so the direction is {0.6, 0.8} and the velocity
            // {12, 16}. The second sun stands right below the point and flies straight up at 20.
            EXPECT_LT(Vec2::Distance(Velocity(*a), Vec2{0.6f, 0.8f} * 20), 1e-3f);
            EXPECT_LT(Vec2::Distance(Velocity(*b), Vec2{0, 20}), 1e-3f);
            EXPECT_TRUE(a->Owner().GetComponent<Collider>()->Enabled());
            EXPECT_EQ(a->Owner().GetComponent<game::DropController>(), nullptr) << "it falls no more";
            a->OnTouch();
            EXPECT_FALSE(a->collected()) << "a launched sun cannot be collected";
        } else {
            EXPECT_FALSE(a->Owner().GetComponent<Collider>()->Enabled()) << "no hits before the launch";
            EXPECT_EQ(Velocity(*a), Vec2{});
        }
        // Both must be gone before the next case, since a long press launches every super sun
        // there is.
        Destroy(&a->Owner());
        Destroy(&b->Owner());
        Frames(1);
    }
}

TEST_F(SuperSunTest, ALaunchedSunHitsTheZombiesItPassesAndGoesAfterFourSeconds) {
    SuperSun* sun = MakeSuperSun({0, 0});
    Ref<Object> ref(&sun->Owner());
    // The creatures' collider is a trigger on a kinematic body, so the sun is not pushed off its
    // path by them.
    auto body = [](Object& o) {
        o.AddComponent<Rigidbody>()->SetBodyType(BodyType::Kinematic);
        auto* box = o.AddComponent<BoxCollider>();
        box->SetSize({0.5f, 1.4f});
        box->SetTrigger(true);
    };
    std::vector<game::Creature*> creatures;
    for (auto [x, camp] :
         {std::pair{2.0f, game::Camp::ZOMBIE}, {4.0f, game::Camp::ZOMBIE}, {6.0f, game::Camp::PLANT}}) {
        runtime->BeginBuild();
        Object* o = Object::Create("Creature");
        o->GetTransform().SetPosition({x, 0, 0});
        body(*o);
        auto* creature = o->AddComponent<game::Creature>();
        creature->camp = camp;
        creature->shadowSize = 0;
        runtime->EndBuild();
        creatures.push_back(creature);
    }
    Frames(1);
    Hold({10, 0});
    // Just past the 30 frames that make half a second.
    Frames(31);
    Release({10, 0});
    ASSERT_TRUE(sun->launched());
    Frames(60);  // 20 units a second: past all three
    EXPECT_FLOAT_EQ(creatures[0]->hp(), 200 - 40);
    EXPECT_FLOAT_EQ(creatures[1]->hp(), 200 - 40) << "it flies on through";
    EXPECT_FLOAT_EQ(creatures[2]->hp(), 200) << "plants are not hit";
    EXPECT_NE(sun->Owner().GetTransform().LocalRotation(), 0) << "it spins";
    // With the 60 frames above this is 210 frames, about 3.5 seconds after the launch; the next 60
    // lead to about 4.5, so the four seconds lie between the checks.
    Frames(60 * 3 - 30);
    EXPECT_TRUE(ref);
    Frames(60);
    EXPECT_FALSE(ref) << "four seconds after the launch";
}

TEST_F(SuperSunTest, APressOnTheSunItselfCollectsIt) {
    Sun::SetValue(0);
    SuperSun* sun = MakeSuperSun({1, 1});
    Ref<Object> ref(&sun->Owner());
    Frames(1);
    // Only 0.2 units from the sun's centre, so the press counts as a touch before it can become a
    // long one.
    Hold({1.2f, 1});
    Frames(2);
    EXPECT_TRUE(sun->collected());
    EXPECT_FALSE(sun->launched());
    // Twice the half second a launch takes, with the pointer still down. The sun must reach the
    // bank and credit its 25 instead.
    Frames(60);  // held on: the collected sun is past launching
    EXPECT_FALSE(ref);
    EXPECT_EQ(Sun::Value(), 25);
}

}  // namespace
}  // namespace vorn::test
