// Pixel checks of the UI through the software renderer: colours, radial fills, clipping, text
// with markup and outlines, and canvases among the sorting layers.
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/RenderFixture.h"

namespace vorn::test {
namespace {

// 320×180 output: one screen pixel is six canvas pixels.
class UiLookTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        canvasObject = Object::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
    }
    template <class T = Image>
    T* Box(const char* name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
        Object* o = Object::Create(name, &(parent ? parent : canvasObject)->GetTransform());
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return o->AddComponent<T>();
    }
    void DrawUi() {
        UiSystem::Of(*runtime).LayoutAll();
        Draw();
    }
    // A canvas point of the design-size canvas, as the world point under it.
    static Vec2 World(Vec2 canvas) { return canvas / kCanvasPixelsPerUnit; }
    int Count(Vec2 canvasMin, Vec2 canvasMax, Rgb colour, int tolerance = 24) const {
        int n = 0;
        for (float y = canvasMin.y; y <= canvasMax.y; y += 6)
            for (float x = canvasMin.x; x <= canvasMax.x; x += 6)
                n += static_cast<bool>(Near(At(World({x, y})), colour, tolerance));
        return n;
    }
    Object* canvasObject = nullptr;
};

TEST_F(UiLookTest, ImagesTintAndFillRadially) {
    Image* block = Box("Block", {0, 0}, {600, 600});
    block->color = {1, 0, 0, 1};
    Image* shade = Box("Shade", {0, 0}, {600, 600}, &block->Owner());
    shade->color = {0, 0, 1, 1};
    shade->type = ImageType::Filled;
    shade->fillMethod = FillMethod::Radial360;
    shade->fillOrigin = 2;  // from the top, clockwise
    shade->SetFillAmount(0.25f);
    DrawUi();
    EXPECT_TRUE(Near(At(World({150, 150})), {0, 0, 255}));
    EXPECT_TRUE(Near(At(World({-150, 150})), {255, 0, 0}));
    EXPECT_TRUE(Near(At(World({150, -150})), {255, 0, 0}));
    EXPECT_TRUE(Near(At(World({500, 0})), {0, 0, 0})) << "nothing outside the box";
}

TEST_F(UiLookTest, MasksClipTheirChildren) {
    Image* viewport = Box("Viewport", {-300, 0}, {300, 300});
    viewport->color = {0, 0, 0, 1};
    viewport->Owner().AddComponent<RectMask>();
    Image* page = Box("Page", {300, 0}, {900, 300}, &viewport->Owner());
    page->color = {0, 1, 0, 1};
    DrawUi();
    EXPECT_TRUE(Near(At(World({-250, 0})), {0, 255, 0}));
    EXPECT_TRUE(Near(At(World({60, 0})), {0, 0, 0})) << "the page beyond the viewport is cut";
}

TEST_F(UiLookTest, TextDrawsMarkupColoursAndItsOutlines) {
    Text* text = Box<Text>("Text", {0, 0}, {1200, 400});
    text->fontSize = 300;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = {0, 1, 0, 1};
    text->SetText("阳<color=#0000ff>光</color>");
    auto* outline = text->Owner().AddComponent<Outline>();
    outline->effectColor = {1, 0, 0, 1};
    outline->effectDistance = {12, -12};
    DrawUi();
    // The first character is green, the second blue, both with a red rim.
    EXPECT_GT(Count({-300, -150}, {-10, 150}, {0, 255, 0}), 20);
    EXPECT_EQ(Count({10, -150}, {300, 150}, {0, 255, 0}), 0);
    EXPECT_GT(Count({10, -150}, {300, 150}, {0, 0, 255}), 20);
    EXPECT_GT(Count({-300, -150}, {300, 150}, {255, 0, 0}), 20);

    text->color = {0, 1, 0, 0};  // faded out: the outline goes with it
    DrawUi();
    EXPECT_EQ(Count({-300, -150}, {300, 150}, {255, 0, 0}), 0);
}

TEST_F(UiLookTest, CanvasesDrawInTheirSortingLayers) {
    auto red = Flat("red", "#ff0000");
    auto blue = Flat("blue", "#0000ff");
    Sprite(red, {0, -0.5f, 0}, "Normal");     // under the camera canvas
    Sprite(blue, {3, -0.5f, 0}, "UI-Upper");  // over it
    Image* panel = Box("Panel", {135, 0}, {540, 180});
    panel->color = {0, 1, 0, 1};
    // A world canvas (a health bar) among the sprites of a lawn layer.
    Object* barObject = Object::Create("Bar");
    auto* bar = barObject->AddComponent<Canvas>();
    bar->renderMode = CanvasMode::World;
    bar->SetSortingLayerName("Row0-Fx");
    barObject->GetTransform().SetPosition({-4, 3, 0});
    barObject->GetTransform().SetLocalScale({1 / 90.0f, 1 / 90.0f, 1});
    bar->Rect().SetSizeDelta({180, 45});
    Image* fill = Box("Fill", {0, 0}, {180, 45}, barObject);
    fill->color = {1, 1, 0, 1};
    Sprite(red, {-4, 2.5f, 0}, "Row0-Plant");  // a plant under the bar
    DrawUi();
    EXPECT_TRUE(Near(At({0, 0}), {0, 255, 0}));
    EXPECT_TRUE(Near(At({3, 0}), {0, 0, 255}));
    EXPECT_TRUE(Near(At({-4, 3}), {255, 255, 0}));
    EXPECT_TRUE(Near(At({-4, 2.6f}), {255, 0, 0}));
}

}  // namespace
}  // namespace vorn::test
