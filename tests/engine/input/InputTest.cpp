// Pointer and keyboard: one change per frame, applied before Update; the pointer through the
// main camera; keys pressed this frame; text and IME composition; SDL events translated with a
// single touch acting as the pointer.
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/InputScript.h"
#include "engine/scene/ScriptedInput.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

// What the game code saw during Update, frame by frame.
class PointerProbe : public Component {
    // Each Update appends one group of three flags and a space, so "DH- -H- --U " reads as
    // pressed, still held and released over three frames. A press frame shows both D and H, and a
    // release frame shows U without H.
    VORN_COMPONENT(PointerProbe, Component)
public:
    std::string seen;
    void Update() override {
        seen += Input::PointerDown() ? 'D' : '-';
        seen += Input::PointerHeld() ? 'H' : '-';
        seen += Input::PointerUp() ? 'U' : '-';
        seen += ' ';
    }
};
VORN_REGISTER_COMPONENT_PLAIN(PointerProbe, "Test::PointerProbe");

class InputTest : public CoreTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since it provides the runtime that the module and the
        // probe are added to.
        CoreTest::SetUp();
        input = &runtime->AddModule<InputModule>();
        probe = Object::Create("Probe")->AddComponent<PointerProbe>();
    }
    InputModule* input = nullptr;
    PointerProbe* probe = nullptr;
};

TEST_F(InputTest, DownHeldUpSequence) {
    Frames(1);
    // Injected between frames, the press is seen by the next Update. The earlier frame gives the
    // leading "---", and of the three frames that follow the first is the press and the other two
    // only hold.
    Input::InjectPointerDown({10, 20});
    Frames(3);
    Input::InjectPointerUp({30, 40});
    Frames(2);
    EXPECT_EQ(probe->seen, "--- DH- -H- -H- --U --- ");
    // The position of the release stays readable in later frames.
    EXPECT_EQ(Input::PointerPosition(), (Vec2{30, 40}));
}

TEST_F(InputTest, AClickInOneBatchSpansTwoFrames) {
    // Two clicks queue down, up, down, up. Each change of the button needs its own frame, so they
    // fill four frames and the fifth is idle.
    Input::InjectClick({5, 5});
    Input::InjectClick({6, 6});
    Frames(5);
    EXPECT_EQ(probe->seen, "DH- --U DH- --U --- ");
}

TEST_F(InputTest, EventsAfterAHeldBackOneWaitInOrder) {
    // The tap of Up needs two frames; the Down typed after it must not overtake it.
    Input::InjectKey(Key::Up);
    Input::InjectKeyDown(Key::Down);
    Frames(1);
    EXPECT_TRUE(Input::KeyDown(Key::Up));
    EXPECT_FALSE(Input::KeyHeld(Key::Down));
    // The release of Up and the press of Down concern different keys, so they can share this
    // frame.
    Frames(1);
    EXPECT_TRUE(Input::KeyUp(Key::Up));
    EXPECT_TRUE(Input::KeyDown(Key::Down));
}

TEST_F(InputTest, RepeatedDownsAndStrayUpsChangeNothing) {
    // An up with nothing held is dropped, and a second down while held is no new press, so neither
    // costs a frame or shows in the probe. The move still counts, which is why the position ends
    // at 4, 4.
    Input::InjectPointerUp({1, 1});
    Input::InjectPointerDown({2, 2});
    Input::InjectPointerDown({3, 3});
    Input::InjectPointerMove({4, 4});
    Frames(2);
    EXPECT_EQ(probe->seen, "DH- -H- ");
    EXPECT_EQ(Input::PointerPosition(), (Vec2{4, 4}));
}

TEST_F(InputTest, PointerWorldPositionGoesThroughTheMainCamera) {
    runtime->AddModule<RenderModule>();  // headless, 1920x1080
    Object* o = Object::Create("Main Camera");
    o->SetTag("MainCamera");
    o->GetTransform().SetPosition({2, 1, -10});
    o->AddComponent<Camera>();
    struct Case {
        Vec2 screen, world;
    };
    // The view reaches 6 units above and below the camera, so 1080 pixels cover 12 units at 90
    // pixels each, and screen y runs downwards. For 1140, 630 that is 180 pixels right and 90 down
    // of the centre: 2 units right and 1 down from 2, 1, which gives 4, 0.
    for (const Case& c : {Case{{960, 540}, {2, 1}}, Case{{0, 0}, {2 - 6 * 16.0f / 9.0f, 7}},
                          Case{{1920, 1080}, {2 + 6 * 16.0f / 9.0f, -5}}, Case{{1140, 630}, {4, 0}}}) {
        Input::InjectPointerMove(c.screen);
        Frames(1);
        Vec2 w = Input::PointerWorldPosition();
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        // The reverse conversion has to land on the pixel it started from.
        Vec2 back = Input::WorldToScreen(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
}

TEST_F(InputTest, KeysPressedThisFrame) {
    Input::InjectKeyDown(Key::Down);
    // InjectKey queues a press and its release. The press shares the first frame with the Down
    // key, and the release comes in the second.
    Input::InjectKey(Key::Up);
    Frames(1);
    EXPECT_TRUE(Input::KeyDown(Key::Up));
    EXPECT_TRUE(Input::KeyHeld(Key::Up));
    EXPECT_TRUE(Input::KeyDown(Key::Down));
    EXPECT_FALSE(Input::KeyDown(Key::Left));
    Frames(1);
    EXPECT_FALSE(Input::KeyDown(Key::Up));
    EXPECT_TRUE(Input::KeyUp(Key::Up));
    EXPECT_FALSE(Input::KeyHeld(Key::Up));
    // KeyDown holds only for the frame of the press, while KeyHeld stays true until a release.
    EXPECT_FALSE(Input::KeyDown(Key::Down));
    EXPECT_TRUE(Input::KeyHeld(Key::Down));
    Frames(1);
    EXPECT_FALSE(Input::KeyUp(Key::Up));
}

TEST_F(InputTest, TextAndCompositionArriveInOrder) {
    Input::InjectComposition("ni", 2);
    // Unlike presses and releases of one key, several text events fit in one frame. Both are
    // listed, and Composition keeps the latest.
    Input::InjectComposition("nih", 3, 1);
    Frames(1);
    ASSERT_EQ(Input::TextEvents().size(), 2u);
    EXPECT_EQ(Input::Composition().text, "nih");
    EXPECT_EQ(Input::Composition().selectionLength, 1);
    // Committed text ends the composition, so its text is empty again afterwards.
    Input::InjectText("你好");
    Frames(1);
    ASSERT_EQ(Input::TextEvents().size(), 1u);
    EXPECT_EQ(Input::TextEvents()[0].kind, TextEvent::Kind::Commit);
    EXPECT_EQ(Input::TextEvents()[0].text, "你好");
    EXPECT_TRUE(Input::Composition().text.empty());
    // The list covers a single frame; with nothing new injected it is empty.
    Frames(1);
    EXPECT_TRUE(Input::TextEvents().empty());
}

TEST_F(InputTest, SdlEventsWithASingleTouchAsThePointer) {
    // SDL gives finger coordinates as fractions of the window, not pixels.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    SDL_Event touchMouse{};
    touchMouse.type = SDL_MOUSEBUTTONDOWN;
    touchMouse.button.which = SDL_TOUCH_MOUSEID;
    touchMouse.button.button = SDL_BUTTON_LEFT;
    input->HandleSdlEvent(touchMouse);  // SDL's mouse copy of a touch: skipped
    input->HandleSdlEvent(finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f));
    input->HandleSdlEvent(finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f));  // a second finger: ignored
    Frames(1);
    // Lifting the second finger must not release the pointer, which belongs to finger 1, so this
    // frame still reads "-H-".
    input->HandleSdlEvent(finger(SDL_FINGERUP, 2, 0.75f, 0.5f));
    input->HandleSdlEvent(finger(SDL_FINGERMOTION, 1, 0.3f, 0.5f));
    Frames(1);
    input->HandleSdlEvent(finger(SDL_FINGERUP, 1, 0.3f, 0.5f));
    Frames(1);
    EXPECT_EQ(probe->seen, "DH- -H- --U ");
    EXPECT_NEAR(Input::PointerPosition().x, 0.3f, 1e-6f);  // no window: positions pass through

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_UP;
    key.key.repeat = 1;  // a held key's repeats are not presses
    input->HandleSdlEvent(key);
    Frames(1);
    EXPECT_FALSE(Input::KeyDown(Key::Up));
    // The same event without the repeat flag counts as a press.
    key.key.repeat = 0;
    input->HandleSdlEvent(key);
    Frames(1);
    EXPECT_TRUE(Input::KeyDown(Key::Up));
}

TEST_F(InputTest, FocusLossReleasesTheHeldPointer) {
    Input::InjectPointerDown({1, 1});
    Frames(1);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No button release is sent here. The focus event alone ends the hold, and Update sees it as
    // an ordinary release.
    input->HandleSdlEvent(focus);
    Frames(1);
    EXPECT_EQ(probe->seen, "DH- --U ");
}

TEST_F(InputTest, ScriptedRunsDriveTheSameInput) {
    auto& render = runtime->AddModule<RenderModule>();
    render.GetDisplay().SetWindowed(1280, 720);  // design-screen pixels scale to the output
    Object* o = Object::Create("Main Camera");
    o->SetTag("MainCamera");
    o->AddComponent<Camera>();
    InputScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(InputScript::Parse("at 1 click 960 540\nat 3 click world 2 -1\nat 5 key Up\n", "s.txt",
                                   script, errors));
    int64_t frame = 0;
    std::vector<Vec2> downs;
    std::vector<bool> upPressed;
    for (const ScriptAction& a : script.Actions()) {
        // Stops one frame short of the action's frame, so that what is delivered next is seen in
        // the frame the script names. An action at 1 is delivered before any frame has run, one at
        // 3 after two frames.
        while (frame + 1 < a.frame) {
            Frames(1);
            ++frame;
            if (Input::PointerDown()) downs.push_back(Input::PointerPosition());
            upPressed.push_back(Input::KeyDown(Key::Up));
        }
        ScriptedInput::Deliver(a.input);
    }
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        if (Input::PointerDown()) downs.push_back(Input::PointerPosition());
        upPressed.push_back(Input::KeyDown(Key::Up));
    }
    EXPECT_EQ(probe->seen, "DH- --U DH- --U --- --- --- --- ");
    ASSERT_EQ(downs.size(), 2u);
    // The design screen is 1920 by 1080 and the output 1280 by 720, so 960, 540 shrinks by two
    // thirds to 640, 360.
    EXPECT_EQ(downs[0], (Vec2{640, 360}));
    // The second click was given in world units; turning its pixel back through the camera must
    // return 2, -1.
    Vec2 world = Camera::Main()->ScreenToWorld(downs[1]);
    EXPECT_NEAR(world.x, 2, 1e-4f);
    EXPECT_NEAR(world.y, -1, 1e-4f);
    // Entries start at 0, so index 4 is frame 5, the one the script names for the key.
    EXPECT_TRUE(upPressed[4]);
}

TEST_F(InputTest, ScriptedPointsLandInThePictureBetweenBars) {
    auto& render = runtime->AddModule<RenderModule>();
    render.GetDisplay().SetWindowed(800, 800);  // a 800x600 picture from y = 100
    Object* o = Object::Create("Main Camera");
    o->SetTag("MainCamera");
    o->AddComponent<Camera>();
    struct Case {
        Vec2 design, screen, world;
    };
    // Each axis scales on its own: 1920 design pixels onto 800 and 1080 onto 600, plus the bar of
    // 100 on top. So 960, 540 becomes 400, 100 + 300 = 400. At 50 pixels per unit the picture
    // spans 16 by 12 units around the origin.
    for (const Case& c : {Case{{0, 0}, {0, 100}, {-8, 6}}, Case{{960, 540}, {400, 400}, {0, 0}},
                          Case{{1920, 1080}, {800, 700}, {8, -6}}}) {
        // With only its position set, the event acts as a plain pointer move.
        ScriptedInputEvent move;
        move.position = c.design;
        ScriptedInput::Deliver(move);
        Frames(1);
        EXPECT_NEAR(Input::PointerPosition().x, c.screen.x, 1e-3f);
        EXPECT_NEAR(Input::PointerPosition().y, c.screen.y, 1e-3f);
        EXPECT_NEAR(Input::PointerWorldPosition().x, c.world.x, 1e-4f);
        EXPECT_NEAR(Input::PointerWorldPosition().y, c.world.y, 1e-4f);
    }
}

TEST(InputScriptKeys, UnknownKeyNamesAreRefusedWithTheLine) {
    InputScript script;
    std::vector<std::string> errors;
    // One bad line fails the whole parse, and the valid line before it adds no error. The message
    // has to carry the file name, the line number and the unknown key.
    EXPECT_FALSE(InputScript::Parse("at 1 key Up\nat 2 key Hyper\n", "keys.txt", script, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("keys.txt"), std::string::npos);
    EXPECT_NE(errors[0].find("2"), std::string::npos);
    EXPECT_NE(errors[0].find("Hyper"), std::string::npos);
}

TEST(KeyNames, ScriptsNameKeys) {
    // Letter case does not matter when a name is looked up, as "f12" below shows too, and an
    // unknown name gives no value.
    EXPECT_EQ(KeyFromName("up"), Key::Up);
    EXPECT_EQ(KeyFromName("Return"), Key::Return);
    EXPECT_EQ(KeyFromName("7"), Key::Digit7);
    EXPECT_EQ(KeyFromName("f12"), Key::F12);
    EXPECT_EQ(KeyFromName("Hyper"), std::nullopt);
    EXPECT_EQ(KeyName(Key::Down), "Down");
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_DOWN), Key::Down);
}

TEST(InputWithoutModule, NothingIsPressedAndInjectionSaysWhy) {
    Runtime runtime;
    runtime.CreateScene("Test");
    std::vector<std::string> messages;
    Log::SetMessageSink([&](const std::string& line) { messages.push_back(line); });
    Input::InjectPointerDown({1, 1});
    // Cleared before the frame runs, so the single message counted below can only come from the
    // injection. The sink also refers to a local vector that is destroyed before the runtime.
    Log::SetMessageSink(nullptr);
    runtime.StepFrames(1);
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace vorn::test
