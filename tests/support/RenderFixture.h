#pragma once
// A runtime with a render module drawing through the software renderer on the offscreen video
// driver, a main camera at the origin, and helpers to make flat test pictures and read back
// the colour at a world point.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "support/CoreFixture.h"

namespace vorn::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Within a few steps per channel: modulation and blending round differently per renderer.
inline ::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 4) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << actual << ", expected " << expected;
}

class RenderTest : public CoreTest {
protected:
    BootstrapOptions Start() const override {
        BootstrapOptions options = CoreTest::Start();
        options.drawEveryFrame = true;
        return options;
    }
    // 320x180: 15 pixels per world unit.
    void SetUp() override {
        CoreTest::SetUp();
        render = runtime->GetModule<RenderModule>();
        std::string error;
        ASSERT_TRUE(render->OpenOffscreen({320, 180}, error)) << error;
        Object* cameraObject = Object::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        camera->backgroundColor = Color(0, 0, 0, 1);
    }
    void TearDown() override {
        if (frame) SDL_FreeSurface(frame);
        frame = nullptr;
        CoreTest::TearDown();
    }

    // A picture of flat colour, one unit square, its pivot at the bottom middle.
    static std::shared_ptr<Picture> Flat(const std::string& name, const char* fill,
                                         const char* viewBox = "-50 -100 100 100") {
        std::string svg = std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='") + viewBox +
                          "'><rect x='-500' y='-500' width='1000' height='1000' fill='" + fill + "'/></svg>";
        std::string error;
        auto picture = Picture::FromSvg("test/" + name + ".svg", svg, error);
        EXPECT_TRUE(picture) << error;
        PictureCache::Instance().Put(picture);
        return picture;
    }

    SpriteRenderer* Sprite(const std::shared_ptr<Picture>& picture, Vec3 position,
                           const char* layer = "Normal", int order = 0) {
        Object* o = Object::Create(picture->Name());
        o->GetTransform().SetPosition(position);
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->picture.Set(picture);
        sprite->SetSortingLayerName(layer);
        sprite->SetSortingOrder(order);
        return sprite;
    }

    void Draw() {
        if (frame) SDL_FreeSurface(frame);
        frame = render->Capture();
        ASSERT_NE(frame, nullptr);
    }

    Rgb At(Vec2 world) const {
        Vec2 s = camera->WorldToScreen(world);
        int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        EXPECT_TRUE(x >= 0 && y >= 0 && x < frame->w && y < frame->h) << "outside the frame";
        auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    // Writes the last frame for a person to look at when a pixel test fails.
    void Save(const std::string& file) const { IMG_SavePNG(frame, file.c_str()); }

    RenderModule* render = nullptr;
    Camera* camera = nullptr;
    SDL_Surface* frame = nullptr;
};

}  // namespace vorn::test
