/*
 * Checks how boxes get their place and size from anchors, pivots and size deltas, from the
 * camera's view, and from a grid layout. Setters on a RectTransform take effect when the box is
 * next read, whereas changes to a parent, to the view or to a grid's items are followed by
 * LayoutAll before the results are compared. Coordinates have y pointing up, and a box's own
 * rectangle is measured from its pivot.
 */
#include "engine/ui/LayoutGroup.h"
#include "support/UiFixture.h"

namespace vorn::test {
namespace {

class RectLayoutTest : public UiTest {};

TEST_F(RectLayoutTest, AnchorsPivotAndSizePlaceTheBoxInItsParent) {
    // The size is the span between the anchors plus sizeDelta: fully stretched, 400 - 20 = 380 by
    // 200 - 20 = 180. The position is the anchor point plus the anchored offset: the parent's
    // bottom-left corner (-200, -100) plus (10, 20) gives (-190, -80). The pivot then decides
    // where the rectangle begins, so a top pivot on a strip 40 high gives y = -40.
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        UiRect rect;  // in the box's own space
        Vec2 local;   // its position in the parent's space
    };
    // The parent is 400 × 200 with its pivot in the middle.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 30}, {0, 0}, {-25, -15, 50, 30}, {0, 0}},
        {{0, 0}, {0, 0}, {0, 0}, {50, 30}, {10, 20}, {0, 0, 50, 30}, {-190, -80}},
        {{1, 1}, {1, 1}, {1, 1}, {50, 30}, {-5, -5}, {-50, -30, 50, 30}, {195, 95}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}, {0, 0}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, 0}, {-200, -40, 400, 40}, {0, 100}},
    };
    Image* parent = Box("Parent", {0, 0}, {400, 200});
    for (const Case& c : cases) {
        Image* child = Box("Child", {0, 0}, {0, 0}, &parent->Owner());
        RectTransform& r = child->Rect();
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchored);
        UiRect rect = r.Rect();
        EXPECT_FLOAT_EQ(rect.x, c.rect.x);
        EXPECT_FLOAT_EQ(rect.y, c.rect.y);
        EXPECT_FLOAT_EQ(rect.width, c.rect.width);
        EXPECT_FLOAT_EQ(rect.height, c.rect.height);
        EXPECT_EQ(child->GetTransform().LocalPosition().xy(), c.local);
        Destroy(&child->Owner());
    }
}

TEST_F(RectLayoutTest, DirectMovesBecomeTheAnchoredPositionAndSurviveParentResizes) {
    Image* parent = Box("Parent", {0, 0}, {400, 200});
    Image* child = Box("Child", {0, 0}, {20, 20}, &parent->Owner());
    RectTransform& r = child->Rect();
    r.SetAnchors({1, 0.5f}, {1, 0.5f});
    r.SetAnchoredPosition({-10, 0});
    EXPECT_EQ(child->GetTransform().LocalPosition().xy(), Vec2(190, 0));
    // The anchor is the parent's right edge at x = 200, so a direct move to 150 is taken over as
    // an anchored offset of 150 - 200 = -50.
    child->GetTransform().SetLocalPosition({150, 30, 0});  // code or an animator moves it
    EXPECT_EQ(r.AnchoredPosition(), Vec2(-50, 30));
    // A width of 600 puts the right edge at 300, and the kept offset of -50 gives 250.
    parent->Rect().SetSizeDelta({600, 200});
    ui->LayoutAll();
    EXPECT_EQ(child->GetTransform().LocalPosition().xy(), Vec2(250, 30))
        << "it stays anchored to the right edge";
}

TEST_F(RectLayoutTest, CameraCanvasIsTheDesignSizeAtOneNinetiethScale) {
    Image* corner = Box("Corner", {0, 0}, {90, 90});
    corner->Rect().SetAnchors({1, 1}, {1, 1});
    corner->Rect().SetPivot({1, 1});
    ui->LayoutAll();
    EXPECT_EQ(canvas->Rect().Size(), Vec2(1920, 1080));
    Vec2 c[4];
    corner->Rect().WorldCorners(c);
    // Half the canvas is 960 by 540 pixels; at 90 pixels per unit that is about 10.67 by 6. Corner
    // 0 is the bottom-left and corner 2 the top-right.
    EXPECT_NEAR(c[2].x, 1920 / 180.0f, 1e-4);  // top-right corner of the view
    EXPECT_NEAR(c[2].y, 6, 1e-4);
    EXPECT_NEAR(c[0].x, 1920 / 180.0f - 1, 1e-4) << "90 canvas pixels are one world unit";

    // A narrower window shows less width; the camera moved, the canvas follows it.
    UiView view = ui->View();
    view.screenSize = {1440, 1080};
    view.cameraPosition = {3, 1};
    ui->SetView(view);
    ui->LayoutAll();
    EXPECT_EQ(canvas->Rect().Size(), Vec2(1440, 1080));
    corner->Rect().WorldCorners(c);
    // Half of 1440 pixels is 720, or 8 units, added to the camera's x of 3. The height is
    // unchanged, so the top stays 6 above the camera.
    EXPECT_NEAR(c[2].x, 3 + 8, 1e-4);
    EXPECT_NEAR(c[2].y, 1 + 6, 1e-4);
}

TEST_F(RectLayoutTest, GridLayoutFillsRowsFromTheTopLeft) {
    Image* list = Box("List", {0, 0}, {230, 400});
    auto* grid = list->Owner().AddComponent<LayoutGroup>();
    grid->direction = LayoutDirection::Grid;
    // Two cells and one gap need 210 pixels; with the left padding of 10 that is 220 of 230, so a
    // third cell moves to the next row.
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {10, 20};
    std::vector<Image*> items;
    for (int i = 0; i < 5; ++i) items.push_back(Box("Item", {0, 0}, {1, 1}, &list->Owner()));
    items[1]->Owner().SetActive(false);  // hidden items leave no gap
    ui->LayoutAll();
    // The local position is that of the pivot, and the rectangle is relative to it, so adding its
    // left and top edges gives the corner in the parent's space.
    auto topLeft = [](Image* img) {
        UiRect r = img->Rect().Rect();
        Vec2 p = img->GetTransform().LocalPosition().xy();
        return Vec2(p.x + r.x, p.y + r.y + r.height);
    };
    // Parent box runs from (-115, 200) at its top-left.
    EXPECT_EQ(topLeft(items[0]), Vec2(-105, 180));
    // With item 1 inactive, item 2 takes the second cell: -105 + 100 + 10 = 5. The next row starts
    // 50 + 5 lower, at 125.
    EXPECT_EQ(topLeft(items[2]), Vec2(5, 180));
    EXPECT_EQ(topLeft(items[3]), Vec2(-105, 125));
    EXPECT_EQ(topLeft(items[4]), Vec2(5, 125));
    // The grid replaces the items' own size of 1 by 1 with its cell size.
    EXPECT_EQ(items[4]->Rect().Size(), Vec2(100, 50));
}

}  // namespace
}  // namespace vorn::test
