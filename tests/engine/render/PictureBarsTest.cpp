// Outside 4:3 to 21:9 the picture keeps its shape between black bars: nothing is drawn on the
// bars, the camera's background fills only the picture, and the view maps inside it.
#include "support/RenderFixture.h"

namespace vorn::test {
namespace {

class PictureBarsTest : public RenderTest {
protected:
    void Open(PixelSize size) {
        std::string error;
        ASSERT_TRUE(render->OpenOffscreen(size, error)) << error;
    }
    Rgb Pixel(int x, int y) const {
        auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
};

TEST_F(PictureBarsTest, BarsStayBlackAndThePictureFillsTheRest) {
    struct Case {
        const char* what;
        PixelSize size;
        SDL_Rect picture;
        bool sprite;  // a red picture larger than the view, or only the background
    } cases[] = {
        {"square: bars above and below", {240, 240}, {0, 30, 240, 180}, true},
        {"very wide: bars left and right", {480, 120}, {100, 0, 280, 120}, false},
    };
    camera->backgroundColor = Color(0, 1, 0, 1);
    auto red = Flat("red", "#ff0000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.size);
        SpriteRenderer* sprite = Sprite(red, {0, -20, 0});
        sprite->GetTransform().SetLocalScale({40, 40, 1});
        sprite->SetEnabled(c.sprite);
        Draw();
        const Rgb inside = c.sprite ? Rgb{255, 0, 0} : Rgb{0, 255, 0};
        const SDL_Rect& a = c.picture;
        EXPECT_TRUE(Near(Pixel(a.x + a.w / 2, a.y + a.h / 2), inside));
        EXPECT_TRUE(Near(Pixel(a.x + 1, a.y + 1), inside)) << "the picture's top-left corner";
        EXPECT_TRUE(Near(Pixel(a.x + a.w - 2, a.y + a.h - 2), inside)) << "its bottom-right corner";
        if (a.y > 0) {
            EXPECT_TRUE(Near(Pixel(a.w / 2, a.y - 2), {0, 0, 0})) << "the bar above";
            EXPECT_TRUE(Near(Pixel(a.w / 2, a.y + a.h + 1), {0, 0, 0})) << "the bar below";
        }
        if (a.x > 0) {
            EXPECT_TRUE(Near(Pixel(a.x - 2, a.h / 2), {0, 0, 0})) << "the bar on the left";
            EXPECT_TRUE(Near(Pixel(a.x + a.w + 1, a.h / 2), {0, 0, 0})) << "the bar on the right";
        }
        // The view's top-left corner is the picture's.
        Vec2 corner = camera->WorldToScreen({-6 * static_cast<float>(a.w) / static_cast<float>(a.h), 6});
        EXPECT_NEAR(corner.x, a.x, 0.01f);
        EXPECT_NEAR(corner.y, a.y, 0.01f);
        Destroy(&sprite->Owner());
        Frames(1);
    }
}

}  // namespace
}  // namespace vorn::test
