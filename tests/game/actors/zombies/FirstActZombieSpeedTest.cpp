#include <gtest/gtest.h>

#include "game/actors/zombies/ZombieFixture.h"

namespace vorn::test {
namespace {

class FirstActZombieSpeedTest : public ZombieTest {};

// Walking comes from each clip's foot marker; the clips must carry the pace each kind's speed
// factor promises against the plain walker.
TEST_F(FirstActZombieSpeedTest, EachKindCoversGroundAtItsOwnPace) {
    MakeLawn();
    struct Case {
        const char* kind;
        float pace;  // against the plain walker
    } cases[] = {
        {"BasicZombie", 1}, {"FlagZombie", 1},         {"DoorZombie", 1},
        {"PaperZombie", 1}, {"FootballZombie", 1.75f}, {"PolevaulterZombie", 2.2f},
    };
    std::vector<std::pair<Object*, float>> started;
    int row = 0;
    for (const Case& c : cases) {
        Object* o = Spawn("templates/zombies/" + std::string(c.kind) + ".json", Base(8, row++ % 5));
        ASSERT_NE(o, nullptr);
        started.push_back({o, o->GetTransform().Position().x});
    }
    Frames(300);
    const float basic = started[0].second - started[0].first->GetTransform().Position().x;
    ASSERT_GT(basic, 0.5f);
    for (size_t i = 0; i < started.size(); ++i) {
        float walked = started[i].second - started[i].first->GetTransform().Position().x;
        EXPECT_NEAR(walked / basic, cases[i].pace, cases[i].pace * 0.15f) << cases[i].kind;
    }
}

}  // namespace
}  // namespace vorn::test
