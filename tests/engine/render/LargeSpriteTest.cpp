// Sprites that cover most of a full-size frame, or more than it, draw and read back on the
// software renderer (screenshots and the window fallback), filling exactly their extent.
#include "engine/render/SoftwareTriangleSplit.h"
#include "support/RenderFixture.h"

namespace vorn::test {
namespace {

class LargeSpriteTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        std::string error;
        ASSERT_TRUE(render->OpenOffscreen({1920, 1080}, error)) << error;  // 90 pixels per unit
    }

    // A flat rectangle with its pivot at the centre, w x h world units.
    SpriteRenderer* Rectangle(float w, float h, const char* fill) {
        std::string x = std::to_string(-w * 50), y = std::to_string(-h * 50);
        std::string width = std::to_string(w * 100), height = std::to_string(h * 100);
        std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + x + " " + y + " " + width +
                          " " + height + "'><rect x='" + x + "' y='" + y + "' width='" + width +
                          "' height='" + height + "' fill='" + fill + "'/></svg>";
        std::string error;
        auto picture = Picture::FromSvg("test/rect_" + width + "x" + height + ".svg", svg, error);
        EXPECT_TRUE(picture) << error;
        return Sprite(picture, {0, 0, 0});
    }
};

TEST_F(LargeSpriteTest, BigRectanglesFillTheirExtent) {
    // 9 units (810 pixels) always drew; from about 10 the software renderer read outside the
    // texture and crashed.
    struct Case {
        float w, h;
    };
    for (Case c : {Case{9, 9}, Case{10, 10}, Case{12, 11.6f}, Case{7, 11.6f}, Case{20, 4}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        SpriteRenderer* sprite = Rectangle(c.w, c.h, "#20c040");
        Draw();
        for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            SCOPED_TRACE(testing::Message() << "corner " << corner.x << ", " << corner.y);
            Vec2 inside{corner.x * (c.w / 2 - 0.1f), corner.y * (c.h / 2 - 0.1f)};
            Vec2 outside{corner.x * (c.w / 2 + 0.1f), corner.y * (c.h / 2 + 0.1f)};
            EXPECT_TRUE(Near(At(inside), {32, 192, 64}));
            if (std::abs(outside.x) < 10.6f && std::abs(outside.y) < 6) {
                EXPECT_TRUE(Near(At(outside), {0, 0, 0}));
            }
        }
        EXPECT_TRUE(Near(At({0, 0}), {32, 192, 64}));
        runtime->Destroy(&sprite->Owner());
        runtime->Step();
    }
}

TEST_F(LargeSpriteTest, RectangleBeyondTheFrameAndTintedDraws) {
    SpriteRenderer* sprite = Rectangle(30, 30, "#ffffff");
    sprite->color = Color(1, 0.5f, 0.25f, 1);  // the modulated path misdrew before crashing
    Draw();
    for (Vec2 p : {Vec2{-10.5f, -5.9f}, Vec2{10.5f, 5.9f}, Vec2{0, 0}, Vec2{-10.5f, 5.9f}})
        EXPECT_TRUE(Near(At(p), {255, 128, 64})) << p.x << ", " << p.y;
}

TEST(SoftwareTriangleSplitTest, CutsOnlyOversizedTrianglesAndKeepsTheirMapping) {
    const SDL_Color white{255, 255, 255, 255};
    // A small quad, then a 1000-pixel one of a 1000-texel texture.
    std::vector<SDL_Vertex> vertices = {{{0, 0}, white, {0, 0}},           {{10, 0}, white, {0.01f, 0}},
                                        {{10, 10}, white, {0.01f, 0.01f}}, {{0, 10}, white, {0, 0.01f}},
                                        {{0, 0}, white, {0, 0}},           {{1000, 0}, white, {1, 0}},
                                        {{1000, 1000}, white, {1, 1}},     {{0, 1000}, white, {0, 1}}};
    std::vector<int> indices = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    std::vector<SDL_Vertex> outVertices;
    std::vector<int> outIndices;
    const SDL_FRect visible{0, 0, 1920, 1080};
    EXPECT_FALSE(SplitForSoftware(vertices, std::span(indices).first(6), {1000, 1000}, visible, outVertices,
                                  outIndices));
    ASSERT_TRUE(SplitForSoftware(vertices, indices, {1000, 1000}, visible, outVertices, outIndices));
    ASSERT_EQ(outIndices.size() % 3, 0u);
    EXPECT_EQ(std::vector<int>(outIndices.begin(), outIndices.begin() + 6),
              std::vector<int>(indices.begin(), indices.begin() + 6));
    double covered = 0;
    for (size_t t = 6; t < outIndices.size(); t += 3) {
        const SDL_Vertex &a = outVertices[outIndices[t]], &b = outVertices[outIndices[t + 1]],
                         &c = outVertices[outIndices[t + 2]];
        double cross = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                       (b.position.y - a.position.y) * (c.position.x - a.position.x);
        covered += std::abs(cross) / 2;
        double texel = 0;
        for (const SDL_Vertex* v : {&a, &b, &c}) {  // the texture still maps 1:1 onto the square
            EXPECT_NEAR(v->tex_coord.x * 1000, v->position.x, 0.05);
            EXPECT_NEAR(v->tex_coord.y * 1000, v->position.y, 0.05);
            texel = std::max({texel, v->position.x + 0.0, v->position.y + 0.0});
        }
        EXPECT_LE(std::abs(cross) * 4 * texel, kSoftwareTexelAreaLimit);
    }
    EXPECT_NEAR(covered, 1000.0 * 1000.0, 1);  // no holes, no overlaps

    // Parts outside the visible rect are dropped rather than cut down to the limit.
    ASSERT_TRUE(SplitForSoftware(vertices, std::span(indices).subspan(6), {1000, 1000}, {0, 0, 100, 100},
                                 outVertices, outIndices));
    EXPECT_LT(outIndices.size() / 3, 40u);
}

}  // namespace
}  // namespace vorn::test
