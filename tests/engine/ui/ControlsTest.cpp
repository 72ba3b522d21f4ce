/*
 * Drives toggles, sliders, scroll views and input fields with simulated presses, moves and typed
 * input, then checks the control's own state together with what its listeners heard. A control
 * test builds boxes with the fixture's Box, adds the component to a box's owner, wires its
 * graphic, fill, content or label by pointer, and only then sends input. Points are canvas pixels
 * from the centre, so a centred box 400 wide spans x from -200 to 200. The two geometry tests at
 * the end need no fixture: they pass boxes straight to BuildImageTriangles and check areas,
 * coverage and texture coordinates.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/UiFixture.h"

namespace vorn::test {
namespace {

class ControlsTest : public UiTest {};

TEST_F(ControlsTest, ToggleFlipsOnClickAndReportsRealChangesOnly) {
    Image* box = Box("Toggle", {0, 0}, {60, 60});
    Image* check = Box("Check", {0, 0}, {40, 40}, &box->Owner());
    auto* toggle = box->Owner().AddComponent<Toggle>();
    toggle->graphic = &check->Owner();
    std::vector<bool> heard;
    toggle->onValueChanged += [&](bool v) { heard.push_back(v); };
    // A new toggle starts on, so this first click turns it off and deactivates the check graphic
    // with it.
    Click({0, 0});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->Owner().ActiveSelf());
    // Neither call is heard: the first sets the value the toggle already has, and the second
    // changes it silently. The next click therefore goes from on to off again, which is why the
    // list holds two false entries and no true.
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    Click({0, 0});
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

TEST_F(ControlsTest, SliderFollowsThePressAndTheDrag) {
    Image* track = Box("Slider", {0, 0}, {400, 40});
    Image* fill = Box("Fill", {0, 0}, {0, 0}, &track->Owner());
    auto* slider = track->Owner().AddComponent<Slider>();
    slider->fillRect = &fill->Rect();
    std::vector<float> heard;
    slider->onValueChanged += [&](float v) { heard.push_back(v); };
    // The track's left edge is at -200, so the press gives (-100 + 200) / 400 = 0.25 at once,
    // before any drag.
    Press({-100, 0});  // a quarter along
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4);
    // The fill box was made with zero size; the slider stretches it to 0.25 of the 400 pixel
    // track.
    EXPECT_NEAR(fill->Rect().Size().x, 100, 1e-3);
    Move({100, 0});
    Move({900, 0});  // past the end: clamped
    Release({900, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    // The three changes are 0.25 on the press, 0.75 at x = 100 and 1 at the clamped end. The
    // release leaves the value at 1, so it adds no fourth.
    EXPECT_EQ(heard.size(), 3u);

    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // Whole numbers round 2.6 to 3, and the normalized value follows the new range: 3 / 10 = 0.3.
    slider->SetValue(2.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_NEAR(slider->NormalizedValue(), 0.3f, 1e-5);
}

TEST_F(ControlsTest, ScrollViewDragsWithinItsBoundsAndSwapsContent) {
    Image* view = Box("Scroll", {0, 0}, {400, 200});
    auto* scroll = view->Owner().AddComponent<ScrollView>();
    scroll->vertical = false;
    Image* page = Box("Page", {0, 0}, {1000, 200}, &view->Owner());
    // Anchor and pivot both sit in the middle of the left edge, so the content's local x is simply
    // where its left edge lies in the view: -200 at rest.
    page->Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
    page->Rect().SetPivot({0, 0.5f});
    scroll->SetContent(&page->Rect());
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 0);
    std::vector<Vec2> heard;
    scroll->onValueChanged += [&](Vec2 v) { heard.push_back(v); };

    Press({0, 0});
    Move({-20, 0});
    // Travel counts from the press point, so the earlier 20 pixels are part of the 300. The page
    // is 1000 wide in a view of 400, which leaves 600 to scroll, and 300 / 600 = 0.5.
    Move({-300, 0});  // content moves 300 of its 600 spare pixels left
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4);
    Move({-2000, 0});
    Release({-2000, 0});
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-4) << "never past the end";
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().x, 1, 1e-4);

    Image* other = Box("Other", {0, 0}, {700, 200}, &view->Owner());
    other->Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
    other->Rect().SetPivot({0, 0.5f});
    // The old content was at its far end. Swapping must not carry that position over: the new
    // content starts at 0.
    scroll->SetContent(&other->Rect());
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    scroll->SetHorizontalNormalizedPosition(1);
    // This content has 700 - 400 = 300 spare pixels, so at position 1 its left edge lies 300 left
    // of the view's edge at -200.
    EXPECT_NEAR(other->GetTransform().LocalPosition().x, -200 - 300, 1e-3);
}

TEST_F(ControlsTest, InputFieldEditsWithACompositionString) {
    Image* box = Box("Input", {0, 0}, {400, 60});
    auto* label = Box<Text>("Label", {0, 0}, {380, 50}, &box->Owner());
    Image* hint = Box("Placeholder", {0, 0}, {380, 50}, &box->Owner());
    auto* field = box->Owner().AddComponent<InputField>();
    field->textComponent = label;
    field->placeholder = &hint->Owner();
    // The limit counts characters, not bytes: each Chinese character here takes three bytes in
    // UTF-8, so a byte limit of 6 would already be full after the two set below.
    field->characterLimit = 6;
    std::vector<std::string> ended;
    field->onEndEdit += [&](const std::string& s) { ended.push_back(s); };
    field->SetText("玩家");
    EXPECT_FALSE(hint->Owner().ActiveSelf());

    Click({0, 0});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(input->TextInputActive()) << "the input method is asked for";

    TextInputState in;
    in.composition = "xiao";
    in.keys = {UiKey::Backspace};  // the input method's own backspace: the text stays
    Type(in);
    EXPECT_EQ(field->GetText(), "玩家");
    // The label shows the unfinished composition behind the text, while GetText returns committed
    // text alone.
    EXPECT_EQ(label->GetText(), "玩家xiao");

    in = {};
    // Committed text joins the field at the caret, and because this input carries no composition,
    // the previous one is gone afterwards.
    in.committed = "小明";
    Type(in);
    EXPECT_EQ(field->GetText(), "玩家小明");
    EXPECT_EQ(field->Composition(), "");

    in = {};
    // The caret stands after the fourth character. Two steps left put it at 2, so Backspace
    // removes the second character and leaves the caret at 1. With no composition active, the key
    // now edits the field.
    in.keys = {UiKey::Left, UiKey::Left, UiKey::Backspace};
    Type(in);
    EXPECT_EQ(field->GetText(), "玩小明");
    in = {};
    // Three characters are present, so three of the six typed fit. They go in at caret 1, between
    // the first and second character, and the rest is dropped.
    in.committed = "<b>一二三";  // the limit of 6 keeps "<b>"; markup is text here
    Type(in);
    EXPECT_EQ(field->GetText(), "玩<b>小明");
    EXPECT_FALSE(label->richText);

    in = {};
    // Enter ends the edit: focus goes, the final text is reported once, and text input is switched
    // off again.
    in.keys = {UiKey::Enter};
    Type(in);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"玩<b>小明"}));
    EXPECT_FALSE(input->TextInputActive());
}

TEST_F(ControlsTest, APressInTheTextPlacesTheCaret) {
    Image* box = Box("Input", {0, 0}, {400, 60});
    auto* label = Box<Text>("Label", {0, 0}, {400, 60}, &box->Owner());
    label->fontSize = 40;
    auto* field = box->Owner().AddComponent<InputField>();
    field->textComponent = label;
    field->SetText("一二三四");
    Click({0, 0});
    ASSERT_TRUE(field->IsFocused());
    float w = MeasureTextWidth("一", 40);
    // The label's left edge is at -200, so 1.1 character widths in lies nearest to the boundary
    // after the first character, which is caret 1. The field already has focus, so this click
    // moves the caret within a running edit, and the next typed character lands there.
    Click({-200 + w * 1.1f, 0});  // just right of the first character
    EXPECT_EQ(field->Caret(), 1);
    TextInputState in;
    in.committed = "零";
    Type(in);
    EXPECT_EQ(field->GetText(), "一零二三四");
}

TEST_F(ControlsTest, PressingElsewhereEndsTheEdit) {
    Image* box = Box("Input", {0, 0}, {400, 60});
    // No text component or placeholder is wired here: gaining and losing focus must work without
    // them.
    auto* field = box->Owner().AddComponent<InputField>();
    int ended = 0;
    field->onEndEdit += [&](const std::string&) { ++ended; };
    Click({0, 0});
    EXPECT_TRUE(field->IsFocused());
    Click({800, 400});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, 1);
}

TEST(ImageGeometryTest, FillsCoverTheirShareOfTheBox) {
    // The box is centred on the origin with y pointing up and has an area of 10000, so a straight
    // fill of 0.3 covers 3000.
    const UiRect box{-50, -50, 100, 100};
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vec2 inside;  // a point the fill covers
    };
    // Radial areas follow the angle and not the amount alone. An eighth of a turn from the bottom
    // is a triangle with legs of 50, area 1250. An amount of 0.8 is 288°, three full quarters of
    // 2500 plus 18°, whose wedge has legs of 50 and 50 * tan 18°.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, 3000, {-40, 0}},
        {FillMethod::Horizontal, 1, true, 0.3f, 3000, {40, 0}},
        {FillMethod::Vertical, 0, true, 0.5f, 5000, {0, -40}},
        {FillMethod::Vertical, 1, true, 0.5f, 5000, {0, 40}},
        {FillMethod::Radial360, 2, true, 0.25f, 2500, {20, 20}},    // from the top, clockwise
        {FillMethod::Radial360, 2, false, 0.25f, 2500, {-20, 20}},  // the other way
        {FillMethod::Radial360, 0, true, 0.125f, 1250, {-10, -40}},
        // Radial fills sweep an angle: the last 18° of the top-left quarter is a thin wedge.
        {FillMethod::Radial360, 2, true, 0.8f, 7500 + 25 * 50 * std::tan(18 * kDegToRad), {-40, 5}},
        {FillMethod::Radial360, 2, true, 0, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<ImagePoint> points;
        BuildImageTriangles(box, {ImageType::Filled, c.method, c.origin, c.clockwise, c.amount}, points);
        EXPECT_NEAR(TrianglesArea(points), c.area, 1) << static_cast<int>(c.method) << " " << c.amount;
        // An empty fill covers no point, so the area check above is all that applies to it.
        if (c.area == 0) continue;
        bool covered = false;
        for (size_t i = 0; i + 2 < points.size(); i += 3) {
            Vec2 a = points[i].position, b = points[i + 1].position, d = points[i + 2].position;
            // Twice the signed area of a triangle: its sign tells on which side of the line p to q
            // the point r lies. A point is inside when all three signs agree. Both windings are
            // accepted, and zero counts, so a point on an edge shared by two triangles is still
            // covered.
            auto side = [](Vec2 p, Vec2 q, Vec2 r) {
                return (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
            };
            float s1 = side(a, b, c.inside), s2 = side(b, d, c.inside), s3 = side(d, a, c.inside);
            covered |= (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
        }
        EXPECT_TRUE(covered) << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
    }
    std::vector<ImagePoint> whole;
    BuildImageTriangles(box, {}, whole);
    EXPECT_FLOAT_EQ(TrianglesArea(whole), 10000);
    // Here v grows downwards while the box's y grows upwards, so the first point, the bottom-left
    // corner, has v = 1.
    EXPECT_EQ(whole[0].uv, Vec2(0, 1)) << "bottom-left of the box is the bottom-left of the picture";
}

// SDL refuses a whole batch when one texture coordinate leaves 0..1, even by a rounding step,
// and boxes far from the origin round their far edge past 1.
TEST(ImageGeometryTest, TextureCoordinatesStayWithinThePicture) {
    const FillSettings fills[] = {
        {},
        {ImageType::Filled, FillMethod::Horizontal, 1, true, 0.7f},
        {ImageType::Filled, FillMethod::Vertical, 1, true, 0.3f},
        {ImageType::Filled, FillMethod::Radial360, 2, true, 0.6f},
    };
    // Counts the points checked, so that a builder producing none cannot pass the test.
    int points = 0;
    for (const FillSettings& fill : fills) {
        for (int i = 0; i < 200; ++i) {
            // Fractional positions and sizes make the far edge, position plus size, inexact. At i
            // = 199 the box starts near x = 2368 and is only about 34.5 wide, so a rounding step
            // in the position weighs more in the coordinate.
            const UiRect box{913.37f + i * 7.31f, -517.9f - i * 3.17f, 0.1f + i * 0.173f, 0.3f + i * 0.41f};
            std::vector<ImagePoint> out;
            BuildImageTriangles(box, fill, out);
            for (const ImagePoint& p : out) {
                ++points;
                ASSERT_TRUE(p.uv.x >= 0 && p.uv.x <= 1 && p.uv.y >= 0 && p.uv.y <= 1)
                    << "box " << i << " uv " << p.uv.x << " " << p.uv.y;
            }
        }
    }
    EXPECT_GT(points, 0);
}

}  // namespace
}  // namespace vorn::test
