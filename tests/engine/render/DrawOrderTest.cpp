// Pixel checks of the draw order through the software renderer: sorting layer, order in
// layer, z, creation.
#include "support/RenderFixture.h"

namespace vorn::test {
namespace {

struct Placement {
    const char* layer;
    int order;
    float z;
};

// Red is created first, so when everything else is equal blue wins. Cases expecting red on top
// therefore show that layer, order or z outranks creation.
struct OrderCase {
    const char* what;
    Placement first;   // created first, red
    Placement second;  // created second, blue
    bool redOnTop;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.what;
}

// The parameterised tests need a class of their own; the tests further down with fixed scenes use
// RenderTest directly.
class DrawOrderTest : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, TopPictureWins) {
    const OrderCase& c = GetParam();
    auto red = Flat("red", "#ff0000");
    auto blue = Flat("blue", "#0000ff");
    // Both sprites share x and y and so cover each other, leaving the sorting keys alone to decide
    // the colour of the sampled pixel.
    Sprite(red, {0, 0, c.first.z}, c.first.layer, c.first.order);
    Sprite(blue, {0, 0, c.second.z}, c.second.layer, c.second.order);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.5f}), c.redOnTop ? Rgb{255, 0, 0} : Rgb{0, 0, 255})) << c.what;
}

// The keys are compared in turn, and a later one counts only on a tie. Order 99 on "Normal" still
// loses to order 0 on "Row0-Plant", and order 1 at z 9 beats order 0 at z -9. Among the rows, the
// greater number draws on top.
INSTANTIATE_TEST_SUITE_P(
    Sorting, DrawOrderTest,
    ::testing::Values(
        OrderCase{"a lower row draws over a higher one", {"Row1-Plant", 0, 0}, {"Row0-Zombie", 0, 0}, true},
        OrderCase{
            "row 6 draws over row 0 whatever was made first", {"Row0-Fx", 0, 0}, {"Row6-Plant", 0, 0}, false},
        OrderCase{"zombies over plants in a row", {"Row2-Zombie", 0, 0}, {"Row2-Plant", 5, 0}, true},
        OrderCase{"the lawn under every row", {"Row0-Plant", 0, 0}, {"Normal", 99, 0}, true},
        OrderCase{"the UI over the lawn", {"UI-Lower", 0, 0}, {"Row6-Fx", 0, 0}, true},
        OrderCase{"higher order on top", {"Row3-Zombie", 2, 0}, {"Row3-Zombie", 1, 0}, true},
        OrderCase{"negative order below zero", {"Row3-Zombie", 0, 0}, {"Row3-Zombie", -1, 0}, true},
        OrderCase{"larger z is further back", {"Row3-Zombie", 0, 1}, {"Row3-Zombie", 0, 5}, true},
        OrderCase{"order beats z", {"Row3-Zombie", 1, 9}, {"Row3-Zombie", 0, -9}, true},
        OrderCase{"later creation on top", {"Row3-Zombie", 0, 0}, {"Row3-Zombie", 0, 0}, false}));

TEST_F(RenderTest, ChangingLayerOrOrderResortsNextFrame) {
    auto red = Flat("red", "#ff0000");
    auto blue = Flat("blue", "#0000ff");
    SpriteRenderer* a = Sprite(red, {0, 0, 0}, "Row0-Plant");
    Sprite(blue, {0, 0, 0}, "Row0-Plant");
    Draw();
    EXPECT_TRUE(Near(At({0, 0.5f}), {0, 0, 255}));
    // The change comes after a drawn frame, so a sorted list kept from that frame would still show
    // blue.
    a->SetSortingOrder(3);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.5f}), {255, 0, 0}));
    // Order goes back to 0 so that only the layer differs. "Normal" lies below "Row0-Plant", which
    // puts red underneath.
    a->SetSortingOrder(0);
    a->SetSortingLayerName("Normal");
    Draw();
    EXPECT_TRUE(Near(At({0, 0.5f}), {0, 0, 255}));
}

TEST_F(RenderTest, DisabledOrDestroyedRenderersAreNotDrawn) {
    auto red = Flat("red", "#ff0000");
    auto blue = Flat("blue", "#0000ff");
    Sprite(red, {0, 0, 0});
    SpriteRenderer* top = Sprite(blue, {0, 0, 0});
    EXPECT_EQ(render->RendererCount(), 2u);
    top->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.5f}), {255, 0, 0}));
    top->SetEnabled(true);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.5f}), {0, 0, 255}));
    // An inactive owner takes its renderer out of the count at once, without a frame in between.
    top->Owner().SetActive(false);
    EXPECT_EQ(render->RendererCount(), 1u);
    top->Owner().SetActive(true);
    Destroy(&top->Owner());
    // Destruction is checked after a frame has run, unlike the change of active state above.
    Frames(1);
    EXPECT_EQ(render->RendererCount(), 1u);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.5f}), {255, 0, 0}));
}

TEST_F(RenderTest, UnknownSortingLayerDrawsOnNormalAndSaysSo) {
    std::vector<std::string> messages;
    Log::SetMessageSink([&](const std::string& line) { messages.push_back(line); });
    auto red = Flat("red", "#ff0000");
    auto blue = Flat("blue", "#0000ff");
    Sprite(red, {0, 0, 0}, "Row0-Plant");
    // Blue is newer and would win within the same layer. Red on top shows that the unknown layer
    // fell back to "Normal", below the rows.
    Sprite(blue, {0, 0, 0}, "Row9-Plant");
    Draw();
    // The second draw checks that the warning is given once and not on every frame.
    Draw();
    // The sink refers to the local vector, so it is removed before the checks, one of which can
    // leave the test early.
    Log::SetMessageSink(nullptr);
    EXPECT_TRUE(Near(At({0, 0.5f}), {255, 0, 0}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Row9-Plant"), std::string::npos);
}

}  // namespace
}  // namespace vorn::test
