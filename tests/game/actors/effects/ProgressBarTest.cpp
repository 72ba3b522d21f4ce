/*
 * Checks a progress bar that drives two images and a canvas. SetUp builds the three on one small
 * object tree and hands the images to the bar. The tests then set values on the bar and read them
 * back from the images and the canvas, as well as from the bar's own getters.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/actors/effects/ProgressBar.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

using game::ProgressBar;

class ProgressBarTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        runtime->BeginBuild();
        Object* root = Object::Create("Bar");
        canvas = root->AddComponent<Canvas>();
        canvas->renderMode = CanvasMode::World;
        empty = Object::Create("Empty", &root->GetTransform())->AddComponent<Image>();
        filled = Object::Create("Filled", &root->GetTransform())->AddComponent<Image>();
        // Only this image is made a filled one here; the empty image's type is not set by the
        // test, though its fill amount is checked too.
        filled->type = ImageType::Filled;
        bar = root->AddComponent<ProgressBar>();
        bar->imageEmpty = empty;
        bar->imageFilled = filled;
        bar->paddingStart = 0.1f;
        bar->paddingEnd = 0.2f;
        runtime->EndBuild();
    }
    Canvas* canvas = nullptr;
    Image* empty = nullptr;
    Image* filled = nullptr;
    ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, FilledAndEmptyShareTheBarBetweenTheirPaddings) {
    struct Case {
        float progress, stored, fill, emptyFill;
    };
    // Paddings 0.1 at the start and 0.2 at the end: 0.7 of the bar is shared out.
    for (Case c : {Case{0, 0, 0.1f, 0.9f}, Case{0.5f, 0.5f, 0.45f, 0.55f}, Case{1, 1, 0.8f, 0.2f},
                   Case{1.5f, 1, 0.8f, 0.2f}, Case{-2, 0, 0.1f, 0.9f}, Case{std::nanf(""), 0, 0.1f, 0.9f}}) {
        // At 0.5 the filled part is 0.1 + 0.7 * 0.5 = 0.45 and the empty part the remaining 0.55.
        // Values outside 0 to 1 are clamped before they are stored, and not-a-number counts as 0,
        // so neither can push a fill beyond its padding.
        bar->progress(c.progress);
        EXPECT_FLOAT_EQ(bar->progress(), c.stored) << c.progress;
        EXPECT_FLOAT_EQ(filled->GetFillAmount(), c.fill) << c.progress;
        EXPECT_FLOAT_EQ(empty->GetFillAmount(), c.emptyFill) << c.progress;
        EXPECT_NEAR(filled->GetFillAmount() + empty->GetFillAmount(), 1, 1e-6)
            << "together they make one bar";
    }
}

TEST_F(ProgressBarTest, PicturesAndDrawingOrderAreThoseOfItsImagesAndCanvas) {
    PictureRef picture;
    picture.SetPath("pictures/fx/health_bar_filled.svg");
    bar->spriteFilled(picture);
    EXPECT_EQ(filled->sprite.Path(), picture.Path());
    EXPECT_EQ(bar->spriteFilled().Path(), picture.Path());
    // No picture was given to the empty image, so setting the filled one must not have touched it.
    EXPECT_TRUE(bar->spriteEmpty().Empty());

    // Layer and order are set on the bar but belong to the canvas, so both must show the same
    // values.
    bar->sortingLayer("UI-Lower");
    bar->sortingOrder(3);
    EXPECT_EQ(canvas->SortingLayerName(), "UI-Lower");
    EXPECT_EQ(canvas->SortingOrder(), 3);
    EXPECT_EQ(bar->sortingLayer(), "UI-Lower");
    EXPECT_EQ(bar->sortingOrder(), 3);
}

}  // namespace
}  // namespace vorn::test
