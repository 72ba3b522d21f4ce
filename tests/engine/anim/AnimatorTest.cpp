/*
 * Drives the animator frame by frame and checks what it leaves on real objects. AddAnimator parses
 * a controller from JSON and attaches it to the fixture's toast; Frames or LongFrame then moves
 * time on, and the tests compare state names, animated values and the calls logged in g_Calls. A
 * flag set between frames takes effect on the next frame, which enters the new state at time 0, so
 * the frame counts give one frame to the change and the rest to the state. The last test leaves
 * the runtime out and checks the parser's messages.
 */
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorContent.h"
#include "engine/anim/AnimatorTargets.h"
#include "engine/render/SpriteRenderer.h"
#include "support/CoreFixture.h"
#include "tests/engine/anim/ClipFixture.h"

namespace vorn::test {
namespace {

// Event calls in the order they arrive, shared by all widgets of a test; SetUp empties it so tests
// do not see each other's calls.
std::vector<std::string> g_Calls;

// Stands in for a UI image: a colour and a fill the animator drives, and event receivers.
class Widget : public Component, public IColorTarget, public IFillTarget {
    VORN_COMPONENT(Widget, Component)
public:
    Color color = Color::White();
    float fill = 1;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float f) override { fill = f; }
    void Trigger_AfterShow() { g_Calls.push_back("AfterShow@" + std::to_string(Time::FrameCount())); }
    void Event_Tick(int n) { g_Calls.push_back("Tick" + std::to_string(n)); }
    void Event_Hide() {
        g_Calls.push_back("Hide");
        // Runs from inside the animator's own event pass, so the object goes inactive while later
        // events may still be due.
        Owner().SetActive(false);
    }
};
// Clips name their event methods by these strings, so an entry has to match the "method" text in
// the JSON below.
VORN_REGISTER_COMPONENT(Widget, "Test::AnimWidget", [](TypeBuilder<Widget>& t) {
    t.Method("Trigger_AfterShow", &Widget::Trigger_AfterShow);
    t.Method("Event_Tick", &Widget::Event_Tick);
    t.Method("Event_Hide", &Widget::Event_Hide);
});

// A toast: hidden until "Show"; slides its panel up over 0.5 s, reports, idles; "Show" false
// fades it out.
constexpr const char* kToast = R"({
  "flags": {"Show": false, "Glow": false},
  "defaultState": "Hidden",
  "states": [
    {"name": "Hidden", "tracks": [{"path": "Panel", "property": "active", "keys": [[0, false]]}],
     "transitions": [{"to": "Show", "when": {"Show": true}}]},
    {"name": "Show", "duration": 0.5,
     "tracks": [{"path": "Panel", "property": "active", "keys": [[0, true]]},
                {"path": "Panel", "property": "position", "keys": [[0, [0, -300]], [0.5, [0, 0]]]}],
     "events": [{"time": 0.5, "method": "Trigger_AfterShow"}],
     "transitions": [{"to": "Idle", "onEnd": true}]},
    {"name": "Idle", "tracks": [{"path": "Panel", "property": "active", "keys": [[0, true]]}],
     "transitions": [{"to": "Fade", "when": {"Show": false}}]},
    {"name": "Fade", "duration": 1,
     "tracks": [{"path": "Panel", "property": "active", "keys": [[0, true]]},
                {"path": "", "property": "alpha", "keys": [[0, 1], [1, 0]]},
                {"path": "", "property": "fill", "curve": "step", "keys": [[0, 1], [0.5, 0.25]]}],
     "transitions": [{"to": "Hidden", "onEnd": true}]},
    {"name": "Glow", "duration": 1, "loop": true,
     "tracks": [{"path": "", "property": "color", "keys": [[0, [1, 1, 0, 1]], [1, [1, 1, 0, 1]]]}]}
  ],
  "anyState": [{"to": "Glow", "when": {"Glow": true}}]
})";

std::shared_ptr<const AnimatorController> Parse(const char* json) {
    std::string error;
    auto c = ParseAnimatorController(json, "test.json", error);
    // An expectation that goes on, because ASSERT needs a void function; after a failure the
    // caller receives null.
    EXPECT_TRUE(c) << error;
    return c;
}

class AnimatorTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_Calls.clear();
        root = Object::Create("Toast");
        widget = root->AddComponent<Widget>();
        panel = Object::Create("Panel", &root->GetTransform());
        // Starting values that differ from the clip's keys: a position track has to replace x and
        // y, while a z of 2 shows that depth is left alone.
        panel->GetTransform().SetLocalPosition({5, 7, 2});
    }
    Animator* AddAnimator(const char* json = kToast) {
        auto* a = Animator::AddTo(*root, Parse(json));
        return a;
    }
    Vec3 PanelPos() const { return panel->GetTransform().LocalPosition(); }
    // One frame that carries the animator `seconds` through its state; frames are always 1/60 s.
    void LongFrame(Animator& a, double seconds) {
        float before = a.speed;
        // Speed scales the fixed step: 0.7 s at 1/60 s a frame needs a speed of 42. The old speed
        // is put back so later frames run normally.
        a.speed = static_cast<float>(seconds / Time::kFixedStep);
        Frames(1);
        a.speed = before;
    }

    Object* root = nullptr;
    Object* panel = nullptr;
    Widget* widget = nullptr;
};

TEST_F(AnimatorTest, FlagsDriveTransitionsAndStateEndChainsOn) {
    Animator* a = AddAnimator();
    // The default state applies as soon as the animator is added: its track has hidden the panel
    // before a frame has run.
    EXPECT_EQ(a->CurrentStateName(), "Hidden");
    EXPECT_FALSE(panel->ActiveSelf());
    Frames(3);
    EXPECT_EQ(a->CurrentStateName(), "Hidden");

    a->SetBool("Show", true);
    Frames(1);
    ASSERT_EQ(a->CurrentStateName(), "Show");
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(PanelPos().y, -300);
    EXPECT_FLOAT_EQ(PanelPos().z, 2);  // depth is never animated

    Frames(15);  // a quarter second in
    EXPECT_NEAR(PanelPos().y, -150, 1e-3);
    Frames(15);
    // Thirty frames make 0.5 s: the event placed at the very end still fires although the state
    // hands over to Idle.
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    EXPECT_EQ(g_Calls.size(), 1u);
    Frames(30);
    EXPECT_EQ(g_Calls.size(), 1u) << "a state that does not loop fires its events once";

    a->SetBool("Show", false);
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "Fade");
    // 29 frames are about 0.483 s: alpha is near 0.517, inside the tolerance, and the step at 0.5
    // s is not due yet. Two more frames pass it.
    Frames(29);
    EXPECT_NEAR(widget->color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(widget->fill, 1) << "a stepped track holds its key until the next";
    Frames(2);
    EXPECT_FLOAT_EQ(widget->fill, 0.25f);
    Frames(29);
    EXPECT_EQ(a->CurrentStateName(), "Hidden");
    // Leaving the fade restores what it animated and the hidden state does not touch.
    EXPECT_FLOAT_EQ(widget->color.a, 1);
    EXPECT_FLOAT_EQ(widget->fill, 1);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(AnimatorTest, AnyStateTransitionWinsAndDoesNotRestartItself) {
    Animator* a = AddAnimator();
    a->SetBool("Glow", true);
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "Glow");
    Frames(30);
    // Glow stays true all along. Entering again on each frame would hold the time at 0, while 30
    // frames after entry it must be 0.5 s.
    EXPECT_NEAR(a->StateTime(), 0.5f, 1e-3) << "the any-state transition must not re-enter the state";
    EXPECT_EQ(widget->color, Color(1, 1, 0, 1));
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenOneFrameCrossesSeveral) {
    Animator* a = AddAnimator(R"({"states": [{"name": "Spin", "duration": 1, "loop": true,
        "events": [{"time": 0, "method": "Event_Tick", "arg": 0}, {"time": 0.5, "method": "Event_Tick", "arg": 5}]}]})");
    Frames(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"Tick0"})) << "an event at the entry time fires";
    g_Calls.clear();
    LongFrame(*a, 2.6);  // crosses 0.5, 1.0, 1.5, 2.0, 2.5
    // At 1.0 and 2.0 the loop wraps, and the time 0 event of the new pass comes between the
    // half-way events.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"Tick5", "Tick0", "Tick5", "Tick0", "Tick5"}));
    EXPECT_EQ(a->CurrentStateName(), "Spin");
}

TEST_F(AnimatorTest, EventThatDeactivatesStopsTheRestAndReactivationResets) {
    Animator* a = AddAnimator(R"({"flags": {"Go": false}, "states": [
        {"name": "Wait", "transitions": [{"to": "Run", "when": {"Go": true}}]},
        {"name": "Run", "duration": 1, "tracks": [{"path": "Panel", "property": "scale", "keys": [[0, [0, 0]], [1, [2, 2]]]}],
         "events": [{"time": 0.5, "method": "Event_Hide"}, {"time": 0.6, "method": "Event_Tick", "arg": 6}]}]})");
    a->SetBool("Go", true);
    Frames(1);
    ASSERT_EQ(a->CurrentStateName(), "Run");
    // 0.7 s passes both events in one frame. The one at 0.5 s hides the object, so the one at 0.6
    // s must be dropped.
    LongFrame(*a, 0.7);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"Hide"}));
    EXPECT_FALSE(root->ActiveSelf());
    Frames(10);
    EXPECT_EQ(g_Calls.size(), 1u) << "an inactive animator does not advance";

    root->SetActive(true);
    // Reactivation resets at once, with no frame in between. No defaultState is given, so the
    // first state listed is the start, and the flag returns to its declared false.
    EXPECT_EQ(a->CurrentStateName(), "Wait");
    EXPECT_FALSE(a->GetBool("Go"));
    EXPECT_EQ(panel->GetTransform().LocalScale(), Vec3(1, 1, 1)) << "animated values are restored on reset";
}

TEST_F(AnimatorTest, KeepStateOnDisableResumesWhereItWas) {
    Animator* a = AddAnimator();
    a->keepStateOnDisable = true;
    a->SetBool("Show", true);
    Frames(10);
    // Taken just before switching off; five frames of running would have added about 0.083 s.
    float time = a->StateTime();
    root->SetActive(false);
    Frames(5);
    root->SetActive(true);
    EXPECT_EQ(a->CurrentStateName(), "Show");
    EXPECT_FLOAT_EQ(a->StateTime(), time);
    EXPECT_TRUE(a->GetBool("Show"));
}

TEST_F(AnimatorTest, UnscaledAnimatorsFinishWhileTimeStandsStill) {
    Animator* scaled = AddAnimator();
    Object* other = Object::Create("Other");
    other->AddComponent<Widget>();
    Object* otherPanel = Object::Create("Panel", &other->GetTransform());
    Animator* unscaled = Animator::AddTo(*other, Parse(kToast));
    unscaled->unscaledTime = true;
    scaled->SetBool("Show", true);
    unscaled->SetBool("Show", true);
    // Both flags are still read with time at 0: the scaled toast enters Show and waits at its
    // start. In 40 frames the other one uses one to enter and 30 for the slide, then rests in
    // Idle, so the single logged event is its own.
    Time::SetTimeScale(0);
    Frames(40);
    EXPECT_EQ(scaled->CurrentStateName(), "Show");
    EXPECT_FLOAT_EQ(scaled->StateTime(), 0);
    EXPECT_EQ(unscaled->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(otherPanel->GetTransform().LocalPosition().y, 0);
    EXPECT_EQ(g_Calls.size(), 1u);
    Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, SpeedPlayAndDisabledComponent) {
    Animator* a = AddAnimator();
    a->Play("Show");
    a->speed = 2;
    // Play enters the state without waiting for a frame, so 15 frames at double speed make the
    // full 0.5 s.
    Frames(15);
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    a->Play("Fade", 0.5f);
    EXPECT_NEAR(widget->color.a, 0.5f, 1e-4);
    a->SetEnabled(false);
    // Enough to finish the fade, which has half a second left, if the animator were running.
    Frames(30);
    EXPECT_NEAR(widget->color.a, 0.5f, 1e-4) << "a disabled animator stands still";
    a->SetEnabled(true);
    EXPECT_EQ(a->CurrentStateName(), "Hidden") << "re-enabling resets like re-activation";
}

TEST_F(AnimatorTest, CopiesBindToTheirOwnObjects) {
    Animator* a = AddAnimator();
    Object* copy = Instantiate(*root);
    auto* b = copy->GetComponent<Animator>();
    ASSERT_TRUE(b);
    // The controller is shared and the running state is not: a flag set on the copy moves only the
    // copy.
    ASSERT_EQ(b->Controller(), a->Controller());
    b->SetBool("Show", true);
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "Hidden");
    EXPECT_EQ(b->CurrentStateName(), "Show");
    EXPECT_TRUE(copy->GetTransform().Find("Panel")->Owner().ActiveSelf());
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(AnimatorTest, RotationPlayersTurnFromWhereTheObjectIs) {
    struct Case {
        const char* path;
        float turn;
    };
    for (Case c : {Case{"animators/Rotating_90.json", -90}, Case{"animators/Rotating_180.json", -180},
                   Case{"animators/Rotating_360.json", -360}}) {
        Object* limb = Object::Create("Limb");
        // A start other than 0 tells a turn added to the object's angle from one that overwrites
        // it.
        limb->GetTransform().SetLocalRotation(30);
        auto controller = AnimatorLibrary::Load(c.path);
        ASSERT_TRUE(controller) << c.path;
        Animator::AddTo(*limb, controller);
        // 18 frames have to give half the turn: for -90 the limb goes from 30 to -15, and ends at
        // -60. Angles are not wrapped, so -360 ends at -330.
        Frames(18);
        EXPECT_NEAR(limb->GetTransform().LocalRotation(), 30 + c.turn / 2, 1e-2) << c.path;
        Frames(30);
        EXPECT_NEAR(limb->GetTransform().LocalRotation(), 30 + c.turn, 1e-3) << c.path;
        Destroy(limb);
    }
}

TEST_F(AnimatorTest, SequenceStatesPlayTheClipAndEndWithItsPass) {
    ClipModule::Of(*runtime);
    Object* creature = Object::Create("Creature");
    creature->AddComponent<Widget>();
    auto* clip = creature->AddComponent<MovieClip>();
    clip->SetAsset(TimelineAsset({{"Idle", 4}, {"Rise", 6, 10, false}}));
    // Neither state has a duration; the length of its sequence decides when onEnd applies.
    auto* a = Animator::AddTo(*creature, Parse(R"({"flags": {"Up": false}, "states": [
        {"name": "Idle", "sequence": "Idle", "transitions": [{"to": "Rise", "when": {"Up": true}}]},
        {"name": "Rise", "sequence": "Rise", "events": [{"time": 0, "method": "Event_Tick", "arg": 1}],
         "transitions": [{"to": "Idle", "onEnd": true}]}]})"));
    EXPECT_EQ(clip->CurrentSequence(), "Idle");
    Frames(30);  // Idle loops on; a looping pass does not leave the state without a transition
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    a->SetBool("Up", true);
    a->SetBool("Up", false);  // the flag is read on the next advance only
    a->SetBool("Up", true);
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "Rise");
    EXPECT_EQ(clip->CurrentSequence(), "Rise");
    // Cleared before Rise ends; left on, it would send Idle straight back to Rise.
    a->SetBool("Up", false);
    Frames(20);  // 6 frames at 10 per second: over by 0.6 s
    EXPECT_EQ(a->CurrentStateName(), "Rise");
    Frames(30);
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    EXPECT_EQ(clip->CurrentSequence(), "Idle");
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"Tick1"}));
}

TEST_F(AnimatorTest, SpritesAndClipsFadeByTheirColour) {
    Object* sprite = Object::Create("Splash");
    auto* renderer = sprite->AddComponent<SpriteRenderer>();
    renderer->color = {1, 0.5f, 0.5f, 1};
    Animator::AddTo(*sprite, Parse(R"({"states": [{"name": "Fade", "duration": 1,
        "tracks": [{"property": "alpha", "keys": [[0, 1], [1, 0]]}]}]})"));
    // Half of the 1 s fade; the tolerance of 0.02 covers one frame, about 0.017.
    Frames(30);
    EXPECT_NEAR(renderer->color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(renderer->color.g, 0.5f) << "alpha tracks keep the tint";
}

TEST(AnimatorContentTest, BadContentNamesFileAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each row holds one mistake, and its message gives the path to it with indexes counted from
    // 0. The duration row fails because 0.2 s ends before the event at 0.5 s.
    const Case cases[] = {
        {R"({"states": []})", "test.json: states: expected a non-empty array"},
        {R"({"states": [{"name": "A", "lop": true}]})", "test.json: states[0].lop: unknown field"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "postion", "keys": [[0, 1]]}]}]})",
         "test.json: states[0].tracks[0].property: unknown property 'postion'"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "position", "keys": [[0, 1]]}]}]})",
         "test.json: states[0].tracks[0].keys[0]: position takes 2 numbers"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "onEnd": true}]}]})",
         "test.json: states[0].transitions[0].to: names no state"},
        {R"({"flags": {"X": false}, "states": [{"name": "A", "transitions": [{"to": "A", "when": {"Y": true}}]}]})",
         "test.json: states[0].transitions[0].when.Y: is not a declared flag"},
        {R"({"states": [{"name": "A", "duration": 0.2, "events": [{"time": 0.5, "method": "M"}]}]})",
         "test.json: states[0].duration: is shorter than its last key or event"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})",
         "test.json: states[1].name: state 'A' appears twice"},
        {R"({"states": [{"name": "A", "loop": true}]})",
         "test.json: states[0].loop: a looping state needs a duration above 0"},
        {"{", "test.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseAnimatorController(c.json, "test.json", error)) << c.json;
        EXPECT_EQ(error, c.message) << c.json;
    }
}

}  // namespace
}  // namespace vorn::test
