// Pictures: pivot and extent from the viewBox, names, rasterising at the pixel density and
// again when it changes a lot, and paths that must stay inside the content folder.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureRef.h"
#include "engine/scene/Bootstrap.h"

namespace vorn {
namespace {

// The circle is centred on the SVG origin, so where it lands in the raster shows where the pivot
// is. The viewBox alone sets the bounds, at 100 SVG units to one world unit.
std::shared_ptr<Picture> FromSvg(const std::string& path, const std::string& viewBox) {
    std::string error;
    auto picture = Picture::FromSvg(path,
                                    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + viewBox +
                                        "'><circle r='40' fill='#f00'/></svg>",
                                    error);
    EXPECT_TRUE(picture) << error;
    return picture;
}

class PictureTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test gets a newly started runtime.
    std::unique_ptr<Runtime> run = Bootstrap::Start();
};

TEST_F(PictureTest, PivotIsTheSvgOrigin) {
    // A zombie-like picture: 1.2 wide, 1.9 tall, feet (the origin) at the bottom middle.
    auto picture = FromSvg("pictures/z.svg", "-60 -190 120 200");
    // SVG y points down and world y up. The top is 190 / 100 = 1.9, and the viewBox ends at -190 +
    // 200 = 10, which puts the bottom at -0.1.
    const PictureBounds& b = picture->Bounds();
    EXPECT_FLOAT_EQ(b.left, -0.6f);
    EXPECT_FLOAT_EQ(b.right, 0.6f);
    EXPECT_FLOAT_EQ(b.top, 1.9f);
    EXPECT_FLOAT_EQ(b.bottom, -0.1f);
}

TEST_F(PictureTest, RasterMatchesTheDensityAndPutsTheOriginAtThePivot) {
    auto picture = FromSvg("pictures/dot.svg", "-50 -50 100 100");
    // The density is in pixels per world unit, and this viewBox is one unit wide, so 90 gives 90 x
    // 90 pixels.
    const SDL_Surface* pixels = picture->Pixels(90);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 90);
    EXPECT_EQ(pixels->h, 90);
    auto alphaAt = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than 4 times the width; alpha is the
        // fourth byte of a pixel.
        return static_cast<const Uint8*>(pixels->pixels)[y * pixels->pitch + x * 4 + 3];
    };
    EXPECT_EQ(alphaAt(45, 45), 255);  // the circle around the origin sits in the middle
    // The circle's radius is 36 pixels here and this corner is about 61 from the centre, so it
    // must be clear.
    EXPECT_EQ(alphaAt(2, 2), 0);
}

TEST_F(PictureTest, RedrawsOnlyWhenTheDensityChangesALot) {
    auto picture = FromSvg("pictures/dot.svg", "-50 -50 100 100");
    const SDL_Surface* first = picture->Pixels(100);
    ASSERT_NE(first, nullptr);
    // A tenth more is close enough to keep the raster made at 100, while doubling the density
    // below forces a new one.
    picture->Pixels(110);
    EXPECT_FLOAT_EQ(picture->RasterDensity(), 100);
    picture->Pixels(200);  // a window moved to a 2x screen
    EXPECT_FLOAT_EQ(picture->RasterDensity(), 200);
    EXPECT_EQ(picture->Pixels(200)->w, 200);
}

TEST_F(PictureTest, HugeViewBoxesAreCappedNotAllocated) {
    auto picture = FromSvg("pictures/huge.svg", "0 0 100000 100");
    // Uncapped, this would be 1000 units at 200 pixels each, a surface 200000 pixels wide.
    const SDL_Surface* pixels = picture->Pixels(200);
    ASSERT_NE(pixels, nullptr);
    EXPECT_LE(pixels->w, Picture::kMaxPixels);
}

TEST_F(PictureTest, NullBackendSkipsRasterising) {
    auto picture = FromSvg("pictures/dot.svg", "-50 -50 100 100");
    NullRenderBackend backend;
    EXPECT_EQ(picture->Texture(backend, 90, PictureVariant::Normal), 0u);
    // A density of 0 means that no raster was made at all, not merely that no texture came back.
    EXPECT_FLOAT_EQ(picture->RasterDensity(), 0);
}

TEST_F(PictureTest, NameAndTheNumberAfterTheLastUnderscore) {
    struct Case {
        const char* path;
        const char* name;
        std::optional<int> number;
    };
    // The number counts only if everything after the last underscore is digits: "a_b_3" gives 3,
    // while "x_" has nothing there and "y_2b" has a letter, so both give none.
    for (const Case& c :
         {Case{"pictures/sun/Sun_25.svg", "Sun_25", 25}, Case{"pictures/a_b_3.svg", "a_b_3", 3},
          Case{"pictures/plain.svg", "plain", std::nullopt}, Case{"pictures/x_.svg", "x_", std::nullopt},
          Case{"pictures/y_2b.svg", "y_2b", std::nullopt}}) {
        auto picture = FromSvg(c.path, "0 0 10 10");
        EXPECT_EQ(picture->Name(), c.name);
        EXPECT_EQ(picture->NameNumber(), c.number) << c.path;
        // The reference is given only a path, and must derive the same name from it as the picture
        // does.
        PictureRef ref;
        ref.SetPath(c.path);
        EXPECT_EQ(ref.Name(), c.name);
    }
}

TEST_F(PictureTest, BadSvgIsRefusedWithTheFileNamed) {
    std::string error;
    // This SVG is well formed but has no viewBox, which leaves no extent or pivot to work from.
    // The one further down is cut off inside its tag.
    EXPECT_FALSE(Picture::FromSvg("pictures/bad.svg", "<svg width='10'></svg>", error));
    EXPECT_NE(error.find("pictures/bad.svg"), std::string::npos);
    EXPECT_FALSE(Picture::FromSvg("pictures/bad.svg", "<svg viewBox='0 0 10 10'", error));
}

TEST_F(PictureTest, CacheLoadsOnceAndReportsMissingPicturesOnce) {
    std::vector<std::string> messages;
    Log::SetMessageSink([&](const std::string& line) { messages.push_back(line); });
    auto& cache = PictureCache::Instance();
    EXPECT_EQ(cache.Get("pictures/missing/none.svg"), nullptr);
    // The same missing picture under its other spelling: the miss is remembered under one key, so
    // no second message appears.
    EXPECT_EQ(cache.Get("content/pictures/missing/none.svg"), nullptr);
    Log::SetMessageSink(nullptr);
    EXPECT_EQ(messages.size(), 1u);
    // Unlike the SVGs built in memory above, this one must exist in the content folder the runtime
    // started with.
    auto plant = cache.Get("pictures/demo/plant.svg");
    ASSERT_TRUE(plant);
    EXPECT_EQ(cache.Get("content/pictures/demo/plant.svg"), plant);
}

TEST_F(PictureTest, PathsOutsideTheContentFolderAreRefused) {
    // The second path enters a folder before climbing out, so looking only at the start of a path
    // is not enough. The drive letter must be refused on every platform.
    for (const char* bad : {"../secret.svg", "pictures/../../x.svg", "/etc/hosts.svg", "C:/x.svg"}) {
        std::string error;
        EXPECT_FALSE(PictureCache::Load(bad, error)) << bad;
        EXPECT_NE(error.find("inside the content folder"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vorn
