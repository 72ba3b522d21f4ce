#pragma once
// A camera canvas at the design size (1920×1080 screen, camera at the origin, null drawing
// device) and helpers that build boxes on it and drive the pointer by screen pixels.
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/CoreFixture.h"

namespace vorn::test {

class UiTest : public CoreTest {
protected:
    BootstrapOptions Start() const override {
        BootstrapOptions options = CoreTest::Start();
        options.drawEveryFrame = true;
        return options;
    }
    void SetUp() override {
        CoreTest::SetUp();
        input = runtime->GetModule<InputModule>();
        render = runtime->GetModule<RenderModule>();
        canvasObject = Object::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        ui = &UiSystem::Of(*runtime);
        ui->LayoutAll();
    }

    // A box of the given size whose centre is at a canvas position (pixels from the centre).
    template <class T = Image>
    T* Box(const char* name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
        Object* o = Object::Create(name, &(parent ? parent : canvasObject)->GetTransform());
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return o->GetComponent<T>() ? o->GetComponent<T>() : o->AddComponent<T>();
    }

    // Screen pixels of a canvas position (the canvas is centred, y up).
    static Vec2 Screen(Vec2 canvasPos) { return {960 + canvasPos.x, 540 - canvasPos.y}; }

    void Pointer(Vec2 canvasPos, bool pressed, bool held, bool released) {
        PointerState p;
        p.position = Screen(canvasPos);
        p.pressed = pressed;
        p.held = held;
        p.released = released;
        ui->ProcessInput(p, text);
    }
    void Press(Vec2 at) { Pointer(at, true, true, false); }
    void Move(Vec2 at) { Pointer(at, false, true, false); }
    void Release(Vec2 at) { Pointer(at, false, false, true); }
    void Hover(Vec2 at) { Pointer(at, false, false, false); }
    void Click(Vec2 at) {
        Press(at);
        Release(at);
    }
    void Type(TextInputState input) {
        PointerState p;
        p.position = {-1, -1};
        ui->ProcessInput(p, input);
    }

    InputModule* input = nullptr;
    RenderModule* render = nullptr;
    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    UiSystem* ui = nullptr;
    TextInputState text;
};

}  // namespace vorn::test
