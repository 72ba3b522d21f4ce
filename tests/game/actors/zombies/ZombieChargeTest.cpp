/*
 * Measures how far the charge controller carries a zombie beyond one that merely walks. Each case
 * spawns a plain and a charging zombie in two rows, puts both in the same state and runs 120
 * frames; subtracting the plain one's distance cancels ordinary walking and leaves the lunge. The
 * zombies learn whether the battle runs from a small watcher component, which SetUp creates and
 * whose flag each case sets before its pair is spawned.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/actors/zombies/ZombieChargeController.h"
#include "game/actors/zombies/ZombieFixture.h"
#include "game/actors/zombies/ZombieWatcher.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::test {
namespace {

// The battle as the charging zombies ask about it, without a controller.
class ChargeBattle : public Component, public game::ZombieWatcher {
    VORN_COMPONENT(ChargeBattle, Component)
public:
    bool running = true;
    void OnCreated() override {
        Super::OnCreated();
        game::SceneSingleton<game::ZombieWatcher>::Register(*this);
    }
    void OnZombieKilled(game::Zombie&) override {}
    void OnZombieGone() override {}
    bool BattleRunning() const override { return running; }
};
VORN_REGISTER_COMPONENT_PLAIN(ChargeBattle, "Test::ChargeBattle");

class ZombieChargeTest : public ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        MakeLawn();
        battle = Object::Create("Battle")->AddComponent<ChargeBattle>();
    }
    ChargeBattle* battle = nullptr;
};

// Over 120 frames the charge clock (1.5 a second) spends frames 40 to 79 in its lunging third.
constexpr int kFrames = 120;
constexpr float kLungeSeconds = 40.0f / 60.0f;

TEST_F(ZombieChargeTest, LungesAThirdOfTheTimeAtFourTimesItsSpeedOnlyWhileItMay) {
    struct Case {
        const char* what;
        std::function<void(game::BasicZombie&)> state;  // applied to both zombies
        bool running;
        bool lunges;
    } cases[] = {
        {"walking in a running battle", [](game::BasicZombie&) {}, true, true},
        {"before the battle runs", [](game::BasicZombie&) {}, false, false},
        {"changing rows", [](game::BasicZombie& z) { z.targetRow = 2; }, true, false},
        {"its zombie disabled", [](game::BasicZombie& z) { z.SetEnabled(false); }, true, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->running = c.running;
        game::BasicZombie* plain = Zombie(Base(7, row % 5));
        game::BasicZombie* charging = Zombie(Base(7, (row + 1) % 5));
        // Pairs take rows 0 and 1, 2 and 3, 4 and 0, then 1 and 2. The row changers therefore
        // start two rows away from row 2, too far to arrive within the 2 s measured.
        row += 2;
        ASSERT_TRUE(plain && charging);
        charging->Owner().AddComponent<game::ZombieChargeController>();
        Frames(1);
        c.state(*plain);
        c.state(*charging);
        const float plainStart = X(*plain), chargingStart = X(*charging);
        const float speed = charging->speed() * charging->GetTransform().LocalScale().x;
        Frames(kFrames);
        const float extra = (chargingStart - X(*charging)) - (plainStart - X(*plain));
        const float expected = c.lunges ? kLungeSeconds * speed * 4 : 0;
        // The tolerance is one frame of lunging: 40 lunging frames are expected, and 39 or 41
        // still pass. Where no lunge is expected, the same margin applies around 0.
        EXPECT_NEAR(extra, expected, speed * 4 / 60 + 1e-4f);
        if (c.lunges) {
            EXPECT_GT(extra, 0) << "to the left";
        }
        Destroy(&plain->Owner());
        Destroy(&charging->Owner());
        Frames(1);
    }
}

}  // namespace
}  // namespace vorn::test
