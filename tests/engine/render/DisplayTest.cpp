// The display without a window, and which addresses may be opened in a browser.
#include <gtest/gtest.h>

#include "engine/render/Display.h"

namespace vorn {
namespace {

TEST(DisplayTest, OnlyWebAddressesMayBeOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    for (const Case& c :
         {Case{"https://example.org/vorn", true}, Case{"HTTP://example.org", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
          Case{"https:///path", false}, Case{"https://example.org/a b", false},
          Case{"https://example.org/\"; rm -rf ~", false}, Case{"--help", false}, Case{"", false},
          Case{"ftp://example.org", false}})
        EXPECT_EQ(Display::IsWebAddress(c.url), c.web) << c.url;
    // OpenUrl has to apply the same check itself and fill in the error, since callers may not have
    // asked IsWebAddress first.
    std::string error;
    EXPECT_FALSE(Display::OpenUrl("file:///etc/passwd", &error));
    EXPECT_FALSE(error.empty());
}

TEST(DisplayTest, WithoutAWindowSizeAndModeFollowRequests) {
    Display display({1920, 1080});
    std::vector<PixelSize> resized;
    display.Resized += [&](PixelSize s) { resized.push_back(s); };
    EXPECT_FALSE(display.HasWindow());
    // With no window to ask, the size given at construction is the only fullscreen mode listed.
    EXPECT_EQ(display.FullscreenModes(), (std::vector<DisplayMode>{{1920, 1080}}));
    EXPECT_TRUE(display.SetWindowed(1066, 600));
    EXPECT_FALSE(display.IsFullscreen());
    EXPECT_EQ(display.WindowSize(), (PixelSize{1066, 600}));
    EXPECT_TRUE(display.SetFullscreen({1920, 1080}));
    EXPECT_TRUE(display.IsFullscreen());
    EXPECT_EQ(display.DrawableSize(), (PixelSize{1920, 1080}));
    // One event per change: 1920 x 1080 to 1066 x 600, then back again.
    EXPECT_EQ(resized.size(), 2u);
}

}  // namespace
}  // namespace vorn
