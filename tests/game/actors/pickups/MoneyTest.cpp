// Coins and diamonds on the lawn: the drop a draw decides, the hop and the lying time, the touch,
// the flight and the credit to the profile.
#include <memory>

#include "engine/input/Input.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/pickups/CoinBank.h"
#include "game/actors/pickups/Money.h"
#include "game/actors/pickups/MoneyProvider.h"
#include "game/rules/profiles/PlayerManager.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

using game::Money;
using game::MoneyProvider;

// Each test gets a fresh current player, whose coinCount shows what was credited, and a provider
// with templates for all three drops and a collect point.
class MoneyTest : public CoreTest {
protected:
    static constexpr Vec2 kCollectPoint{-8, 5};

    BootstrapOptions Start() const override {
        // Keeps the base options and replaces only the content roots, so the template paths set in
        // SetUp resolve inside the fixtures folder.
        BootstrapOptions options = CoreTest::Start();
        options.contentRoots = {std::string(VORN_TEST_DIR) + "/game/actors/pickups/fixtures"};
        return options;
    }

    void SetUp() override {
        CoreTest::SetUp();
        player = std::make_shared<game::Player>();
        game::PlayerManager::SetCurrentPlayer(player);
        provider = Object::Create("Money")->AddComponent<MoneyProvider>();
        provider->sliverCoin.SetPath("templates/SilverCoin.json");
        provider->goldCoin.SetPath("templates/GoldCoin.json");
        provider->diamond.SetPath("templates/Diamond.json");
        Object* point = Object::Create("CollectPoint");
        point->GetTransform().SetPosition({kCollectPoint.x, kCollectPoint.y, 0});
        provider->collectPoint = point;
        Frames(1);
    }

    // Input arrives in screen coordinates, hence the conversion. The pointer stays down until
    // Release, so a test can hold it over several frames.
    static void Hold(Vec2 world) { Input::InjectPointerDown(Input::WorldToScreen(world)); }
    static void Release(Vec2 world) { Input::InjectPointerUp(Input::WorldToScreen(world)); }

    std::shared_ptr<game::Player> player;
    MoneyProvider* provider = nullptr;
};

TEST_F(MoneyTest, TheDrawDecidesTheDropAtEachThreshold) {
    struct Case {
        float scale;
        double draw;  // in [0, 750 / scale]
        const char* drop;
    };
    // The bounds 1, 8 and 50 belong to the better drop. The strength shortens the range, not the
    // bounds: at 10 the draw ends at 75, so 50 is still silver and 50.01 nothing; at 750 it ends
    // at 1, so even the highest draw is a diamond. The last row scripts 999, far past the range's
    // end of 0.375, and must still give a diamond.
    for (Case c : {Case{1, 0, "Diamond"},
                   {1, 1, "Diamond"},
                   {1, 1.01, "GoldCoin"},
                   {1, 8, "GoldCoin"},
                   {1, 8.01, "SilverCoin"},
                   {1, 50, "SilverCoin"},
                   {1, 50.01, nullptr},
                   {1, 750, nullptr},
                   {10, 50, "SilverCoin"},
                   {10, 50.01, nullptr},
                   {750, 1, "Diamond"},
                   {2000, 999, "Diamond"}}) {
        provider->Draws().Script({c.draw});
        Object* made = provider->SpawnCoin({1, 0}, c.scale);
        if (!c.drop) {
            EXPECT_EQ(made, nullptr) << c.scale << " " << c.draw;
            continue;
        }
        ASSERT_NE(made, nullptr) << c.scale << " " << c.draw;
        // rfind from position 0 is a prefix test, so the made object's name may carry a suffix
        // after the template's name.
        EXPECT_EQ(made->Name().rfind(c.drop, 0), 0u) << made->Name() << " " << c.scale << " " << c.draw;
    }
    // Past 50 of 750 a strength-1 zombie gives nothing: 700 / 750, about 93.3 %.
    EXPECT_NEAR((MoneyProvider::kDrawRange - MoneyProvider::kSilverAtMost) / MoneyProvider::kDrawRange,
                0.933f, 1e-3f);
}

TEST_F(MoneyTest, ADropHopsBackToItsHeightAndLiesTenSecondsUnlessCollected) {
    // One scripted draw for each spawn; 20 lies between 8 and 50, so both are silver coins.
    provider->Draws().Script({20, 20});
    Ref<Object> lying(provider->SpawnCoin({1, -1}, 1));
    Ref<Object> taken(provider->SpawnCoin({3, -1}, 1));
    ASSERT_TRUE(lying && taken);
    EXPECT_FLOAT_EQ(lying->GetTransform().Position().y, -0.8f) << "raised by 0.2";
    Frames(20);
    EXPECT_GT(lying->GetTransform().Position().y, -0.8f) << "hopping up";
    Frames(40);
    ASSERT_TRUE(lying->GetComponent<game::DropController>()->landed());
    EXPECT_FLOAT_EQ(lying->GetTransform().Position().y, -1);
    taken->GetComponent<Money>()->OnClick();
    // A target 1000 units up keeps the collected coin in flight to the end of the test, so only
    // expiry could remove it. It is set after OnClick, so a target chosen by the click cannot
    // replace it.
    Object* far = Object::Create("Far");
    far->GetTransform().SetPosition({3, 1000, 0});
    taken->GetComponent<Money>()->moveTarget = far;
    // The coin landed somewhere in frames 21 to 60, so its ten seconds end between frames 621 and
    // 660. The checks stand on either side, at frame 600 and at frame 670.
    Frames(9 * 60);
    EXPECT_TRUE(lying) << "still lying after 9 s on the ground";
    Frames(70);
    EXPECT_FALSE(lying) << "gone after 10 s";
    EXPECT_TRUE(taken) << "a collected one does not expire";
}

TEST_F(MoneyTest, APressHeldOverACoinCreditsItsPriceOnArrival) {
    provider->Draws().Script({20});
    Ref<Object> coin(provider->SpawnCoin({2, 0}, 1));
    Frames(60);  // lands
    // The coin lies at x 2, so this press is 1 unit off and the later one at 2.4 is 0.4 off: a
    // press near the coin is enough.
    Hold({3, 0});
    Frames(2);
    EXPECT_FALSE(coin->GetComponent<Money>()->clicked) << "1 unit away is out of reach";
    Release({3, 0});
    Hold({2.4f, 0});
    Frames(3);
    EXPECT_TRUE(coin->GetComponent<Money>()->clicked);
    Release({2.4f, 0});
    // Two seconds for the flight; the credit comes with the arrival, not with the click.
    Frames(120);
    EXPECT_FALSE(coin);
    EXPECT_EQ(player->coinCount, 10);
}

TEST_F(MoneyTest, ArrivesWithinTheRadiusTheTimeScaleWidens) {
    struct Case {
        float timeScale;
        float left;  // distance after one frame's flight
        bool arrived;
    };
    // At speed 2 the radius lies between 0.35 and 0.45, at speed 1 between 0.15 and 0.35. The same
    // 0.35 therefore arrives in one case and not in the other.
    for (Case c : {Case{2, 0.35f, true}, {1, 0.35f, false}, {2, 0.45f, false}, {1, 0.15f, true}}) {
        player->coinCount = 0;
        Time::SetTimeScale(c.timeScale);
        const Vec2 direction{0.6f, -0.8f};  // from the lower right: never past the point
        // The direction has length 1, so `start` is the true distance. One frame covers kFlySpeed
        // * timeScale / 60 of it, which leaves exactly `left`.
        float start = c.left + Money::kFlySpeed * c.timeScale / 60.0f;
        Object* o = Object::Create("Coin");
        Vec2 at = kCollectPoint + direction * start;
        o->GetTransform().SetPosition({at.x, at.y, 0});
        auto* money = o->AddComponent<Money>();
        Frames(1);
        money->OnClick();
        Ref<Object> owner(o);
        Frames(1);
        EXPECT_EQ(player->coinCount, c.arrived ? 10 : 0) << c.timeScale << " " << c.left;
        // A coin that fell short gets there within three more frames, so every case ends with one
        // credit of 10.
        Frames(3);
        EXPECT_FALSE(owner);
        EXPECT_EQ(player->coinCount, 10);
    }
    // The last row happens to use 1 already; the reset keeps that so when rows are added or
    // reordered.
    Time::SetTimeScale(1);
}

TEST_F(MoneyTest, WithoutACollectPointAClickedCoinGoesWithoutCredit) {
    // The lookup is checked in steps: no point at all, then the coin bank's as the fallback, then
    // a bank without one. Only after that is the coin clicked.
    provider->collectPoint = nullptr;
    EXPECT_EQ(MoneyProvider::CollectPoint(), nullptr);
    auto* bankObject = Object::Create("CoinBank");
    auto* bank = bankObject->AddComponent<game::CoinBank>();
    Object* point = Object::Create("BankPoint");
    bank->collectPoint = point;
    EXPECT_EQ(MoneyProvider::CollectPoint(), point) << "the coin bank's point";
    bank->collectPoint = nullptr;
    Object* o = Object::Create("Coin");
    auto* money = o->AddComponent<Money>();
    Ref<Object> owner(o);
    Frames(1);
    money->OnClick();
    Frames(1);
    EXPECT_FALSE(owner);
    EXPECT_EQ(player->coinCount, 0);
}

TEST_F(MoneyTest, FiveCoinsFanOutAndAreCollected) {
    // Neither a draw is scripted nor a pointer pressed: the five coins are made regardless of the
    // draw and collect themselves, at 50 each.
    provider->SpawnFiveCoin({0, 0}, 1);
    Frames(40);  // the half-second fan ends, each is clicked
    Frames(120);
    EXPECT_EQ(player->coinCount, 5 * 50);
}

}  // namespace
}  // namespace vorn::test
