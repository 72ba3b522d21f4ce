/*
 * Checks which object a pointer event reaches and what happens there, across clicks, button looks,
 * drags, bubbling, blocking boards, drawing order and masks. The probe, the receiver and some
 * listeners append words to the shared g_Events, so comparing one list verifies both which events
 * came and in what order; SetUp empties it before each test. Other tests count clicks in a local
 * variable. Most input goes through the fixture's pointer helpers, while the last test sends a
 * click through the input system and whole frames.
 */
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "support/UiFixture.h"

namespace vorn::test {
namespace {

// Global because AddComponent creates the components, which hold no link back to the test that
// reads the list.
std::vector<std::string> g_Events;

// A packet-like target: records every pointer event with where it happened.
class DragProbe : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IPointerClickHandler {
    VORN_COMPONENT(DragProbe, Component)
public:
    std::vector<Vec2> dragWorld;
    // By the time this runs, the event must already be marked as dragging and name this object as
    // the one dragged.
    void OnBeginDrag(PointerEventData& d) override {
        g_Events.push_back("begin");
        EXPECT_TRUE(d.dragging);
        EXPECT_EQ(d.pointerDrag.Get(), &Owner());
    }
    void OnDrag(PointerEventData& d) override {
        g_Events.push_back("drag");
        dragWorld.push_back(d.worldPosition);
    }
    void OnEndDrag(PointerEventData&) override { g_Events.push_back("end"); }
    void OnPointerClick(PointerEventData&) override { g_Events.push_back("click"); }
};
VORN_REGISTER_COMPONENT_PLAIN(DragProbe, "Test::DragProbe");

class Receiver : public Component {
    VORN_COMPONENT(Receiver, Component)
public:
    void OnClick_Play() { g_Events.push_back("bound"); }
};
// The binding finds the method by this string, so it has to match the name the test stores in
// Callback::method.
VORN_REGISTER_COMPONENT(Receiver, "Test::Receiver",
                        [](TypeBuilder<Receiver>& t) { t.Method("OnClick_Play", &Receiver::OnClick_Play); });

class PointerRoutingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_Events.clear();
    }
    // The button covers 100 pixels to each side of the given point and 40 above and below. Its
    // targetGraphic is not set here, yet tests read it: the button takes the image on its own
    // object.
    Button* MakeButton(Vec2 at) {
        Image* image = Box("Button", at, {200, 80});
        return image->Owner().AddComponent<Button>();
    }
};

TEST_F(PointerRoutingTest, ClickRunsBoundMethodsThenListenersInOrder) {
    Button* button = MakeButton({0, 0});
    Object* target = Object::Create("Screen");
    target->AddComponent<Receiver>();
    Callback call;
    call.target = target;
    call.method = "OnClick_Play";
    // This is a binding held as data, a target and a method name, unlike the lambdas added next.
    // Bound calls run first, then the listeners in the order they were added.
    button->onClick.calls.calls.push_back(call);
    button->onClick += [] { g_Events.push_back("first"); };
    button->onClick += [] { g_Events.push_back("second"); };
    Click({50, 10});
    EXPECT_EQ(g_Events, (std::vector<std::string>{"bound", "first", "second"}));

    g_Events.clear();
    Press({50, 10});
    // A click needs press and release on the same button; x = 500 is far beyond its right edge at
    // 100.
    Release({500, 10});  // released away from the button
    EXPECT_TRUE(g_Events.empty());

    // A disabled button ignores the click and also changes its look to the disabled colour.
    button->SetInteractable(false);
    Click({50, 10});
    EXPECT_TRUE(g_Events.empty());
    EXPECT_EQ(button->targetGraphic->StateTint(), button->disabledColor);
}

TEST_F(PointerRoutingTest, PressedLookWhileHeld) {
    Button* button = MakeButton({0, 0});
    Graphic* g = button->targetGraphic.Get();
    Hover({0, 0});
    EXPECT_EQ(g->StateTint(), button->highlightedColor);
    Press({0, 0});
    EXPECT_EQ(g->StateTint(), button->pressedColor);
    // Releasing over the button returns it to the highlighted look, not the normal one, because
    // the pointer is still on it. Only leaving brings back the normal colour.
    Release({0, 0});
    EXPECT_EQ(g->StateTint(), button->highlightedColor);
    Hover({600, 0});
    EXPECT_EQ(g->StateTint(), button->normalColor);
}

TEST_F(PointerRoutingTest, DragSuppressesTheClickAndCarriesThePointer) {
    Image* packet = Box("Packet", {0, 0}, {100, 140});
    auto* probe = packet->Owner().AddComponent<DragProbe>();
    Press({0, 0});
    Move({4, 0});  // under the threshold: still a press
    EXPECT_TRUE(g_Events.empty());
    // The first move past the threshold yields both the begin and a drag, and the second move
    // yields another drag. The release then gives an end but no click, although the pointer is
    // still over the dragged object's starting press.
    Move({90, 45});
    Move({180, 90});
    Release({180, 90});
    EXPECT_EQ(g_Events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    ASSERT_EQ(probe->dragWorld.size(), 2u);
    // One world unit is 90 canvas pixels, so the last point (180, 90) becomes (2, 1).
    EXPECT_NEAR(probe->dragWorld.back().x, 2, 1e-4);  // 180 canvas pixels right of the centre
    EXPECT_NEAR(probe->dragWorld.back().y, 1, 1e-4);

    g_Events.clear();
    Press({0, 0});
    // This small movement stays below the threshold, so the gesture still ends as a click and no
    // drag events appear.
    Move({3, 3});
    Release({3, 3});
    EXPECT_EQ(g_Events, (std::vector<std::string>{"click"}));
}

TEST_F(PointerRoutingTest, EventsBubbleToTheFirstParentWithAHandler) {
    Button* button = MakeButton({0, 0});
    Image* icon = Box("Icon", {0, 0}, {40, 40}, &button->Owner());
    (void)icon;
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    Click({0, 0});  // lands on the icon, handled by the button
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, BoardsBlockWhatLiesBelowAndCountAsUi) {
    Button* button = MakeButton({0, 0});
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    // The board comes later than the button and covers the full 1920 by 1080 canvas. It has no
    // click handler, yet as the topmost hit it keeps the click from the button below.
    Image* board = Box("BlockingBoard", {0, 0}, {1920, 1080});
    board->color = {0, 0, 0, 0.4f};
    Click({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui->IsPointerOverUI());
    board->Owner().SetActive(false);
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    Hover({700, 400});
    EXPECT_FALSE(ui->IsPointerOverUI()) << "empty screen is the lawn's";
    board->Owner().SetActive(true);
    // The board is still drawn, but hit testing now skips it, so the count rises to 2.
    board->raycastTarget = false;  // a shade that lets clicks through
    Click({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, HitsFollowDrawingOrderScaleAndMasks) {
    Object* upperObject = Object::Create("Upper");
    auto* upper = upperObject->AddComponent<Canvas>();
    upper->SetSortingOrder(5);
    ui->LayoutAll();
    Image* low = Box("Low", {0, 0}, {200, 200});
    Image* high = Box("High", {0, 0}, {200, 200}, upperObject);
    // Both boxes cover the same spot; the one on the canvas with sorting order 5 is drawn above
    // and is hit first.
    EXPECT_EQ(ui->Raycast(Screen({0, 0})), high);
    high->Owner().GetTransform().SetLocalScale({0, 0, 1});  // hidden by scale 0
    EXPECT_EQ(ui->Raycast(Screen({0, 0})), low);

    Image* viewport = Box("Viewport", {500, 0}, {100, 100});
    viewport->Owner().AddComponent<RectMask>();
    // The viewport spans x from 450 to 550 and the item, placed relative to it, from 530 to 630.
    // So 540 lies in both, while 600 lies in the item but outside the mask.
    Image* item = Box("Item", {80, 0}, {100, 100}, &viewport->Owner());
    EXPECT_EQ(ui->Raycast(Screen({540, 0})), item);
    EXPECT_EQ(ui->Raycast(Screen({600, 0})), nullptr) << "the part outside the viewport is clipped";
}

TEST_F(PointerRoutingTest, WorksThroughTheFrameLoopAtTimeScaleZero) {
    Button* button = MakeButton({0, 0});
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    Time::SetTimeScale(0);
    Input::InjectClick(Screen({10, 10}));
    // The injected click is handled while frames run, and a time scale of 0 must not hold it up,
    // or menus would be dead in a paused game.
    Frames(3);
    // The scale is global, so it is restored before the check and a failure cannot leave later
    // tests frozen.
    Time::SetTimeScale(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vorn::test
