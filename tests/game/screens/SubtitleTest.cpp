/*
 * Drives the on-screen message line through real frames, with a small animator controller in place
 * of a shipped one. Show puts up the text and starts a countdown; when it runs out the
 * Disappearing flag starts the fade, whose closing event hides the object. Both the static Show
 * and the MessageView interface are tried, so the tests cover the once-only memory, the countdown
 * and the registration.
 */
#include "engine/anim/AnimatorContent.h"
#include "game/screens/hud/Subtitle.h"
#include "support/UiFixture.h"

namespace vorn::game {
namespace {

// Shown until "Disappearing", then a 0.5 s fade that ends with the hiding event.
constexpr const char* kController = R"({
  "flags": {"Disappearing": false},
  "states": [
    {"name": "Shown", "transitions": [{"to": "Fade", "when": {"Disappearing": true}}]},
    {"name": "Fade", "duration": 0.5, "events": [{"time": 0.5, "method": "Event_AfterDisappear"}]}
  ]
})";

class SubtitleTest : public test::UiTest {
protected:
    // The text object is inactive before Subtitle is added, so the component has to work without
    // its object ever having been shown.
    void SetUp() override {
        UiTest::SetUp();
        text = Box<Text>("Subtitle", {0, -400}, {1600, 80});
        text->Owner().SetActive(false);
        std::string error;
        auto controller = ParseAnimatorController(kController, "subtitle", error);
        ASSERT_TRUE(controller) << error;
        text->Owner().AddComponent<Animator>()->SetController(controller);
        subtitle = text->Owner().AddComponent<Subtitle>();
        subtitle->text = text;
    }
    bool Shown() const { return text->Owner().ActiveSelf(); }
    // Seconds of game time at 60 frames a second.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    Text* text = nullptr;
    Subtitle* subtitle = nullptr;
};

TEST_F(SubtitleTest, AOnceOnlyMessageShowsOncePerRunAndOthersEveryTime) {
    const std::string refusal = "这里不能种植物";
    Subtitle::Show(refusal, true, 3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->GetText(), refusal);
    Seconds(2.9f);
    EXPECT_TRUE(Shown());
    Seconds(0.2f + 0.5f);  // the time runs out, then the fade
    EXPECT_FALSE(Shown());

    Subtitle::Show(refusal, true, 3);
    EXPECT_FALSE(Shown());
    Subtitle::Show("阳光不足", false, 1);
    // One second of showing and half a second of fade end at 1.5 s, so 1.6 s leaves the line
    // hidden before it is asked for again.
    Seconds(1.6f);
    Subtitle::Show("阳光不足", false, 1);
    EXPECT_TRUE(Shown()) << "a message without the once-only mark comes every time";
    EXPECT_FALSE(subtitle->GetComponent<Animator>()->GetBool(Subtitle::kDisappearing));

    // The next run of the program remembers nothing.
    TearDown();
    // Builds a new runtime, text and subtitle, so both pointers are fresh, and the fixture's own
    // closing TearDown has something to take down.
    SetUp();
    Subtitle::Show(refusal, true, 3);
    EXPECT_EQ(text->GetText(), refusal);
}

TEST_F(SubtitleTest, TheBattleReachesItThroughItsMessageLine) {
    MessageView* line = SceneSingleton<MessageView>::Get();
    ASSERT_EQ(line, subtitle) << "registered when it was made, though its object is inactive";
    line->ShowMessage("阳光不足", false, 1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->GetText(), "阳光不足");
}

TEST_F(SubtitleTest, ASecondMessageRestartsTheCountButNotAFadeUnderWay) {
    Subtitle::Show("第一条", false, 1);
    Seconds(0.8f);
    Subtitle::Show("第二条", false, 1);
    // 1.6 s have passed since the first message, whose own second and fade would be over by 1.5 s;
    // only a restarted count keeps the line visible.
    Seconds(0.8f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->GetText(), "第二条");
    Seconds(0.3f);  // fading now
    Subtitle::Show("第三条", false, 5);
    // The second count ended at 1.8 s, so the fade is over by 2.3 s. At 2.4 s the line is hidden,
    // although the third message asked for 5 s.
    Seconds(0.5f);
    EXPECT_FALSE(Shown()) << "it goes with the fade";
}

}  // namespace
}  // namespace vorn::game
