/*
 * Forwards static calls to the input module of the current runtime, which is looked up afresh on
 * each call, so no pointer or key state is held here. Without a module, queries fall back to
 * false, a zero vector or the empty constants. Injections build an InputEvent and hand it to the
 * module's queue, where it waits for OnFrameStart. Conversions between world and screen go through
 * the main camera's view instead.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"

namespace vorn {

namespace {

// TextEvents and Composition return references, so their fallbacks must be objects that outlive
// the call.
const std::vector<TextEvent> kNoText;
const TextComposition kNoComposition;

// Without a runtime or a render module, conversions run on a default-constructed CameraView.
CameraView MainView() {
    Runtime* runtime = Runtime::TryCurrent();
    RenderModule* render = runtime ? runtime->GetModule<RenderModule>() : nullptr;
    return render ? render->MainView() : CameraView{};
}

// Queries stay silent without a module, but a dropped injection is logged, because a test or
// script would otherwise wait for input that does not arrive.
void Inject(InputEvent event) {
    if (InputModule* module = Input::Module()) {
        module->Queue(std::move(event));
        return;
    }
    Log::Error("input: no input module in this runtime; the injected event is dropped");
}

// Position and text keep their defaults; for these kinds Apply reads only the key.
InputEvent KeyEvent(InputEvent::Kind kind, Key key) {
    InputEvent e{kind};
    e.key = key;
    return e;
}

}  // namespace

InputModule* Input::Module() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->GetModule<InputModule>() : nullptr;
}

bool Input::PointerDown() {
    return Module() && Module()->PointerDown();
}
bool Input::PointerHeld() {
    return Module() && Module()->PointerHeld();
}
bool Input::PointerUp() {
    return Module() && Module()->PointerUp();
}
Vec2 Input::PointerPosition() {
    return Module() ? Module()->PointerPosition() : Vec2{};
}
Vec2 Input::PointerWorldPosition() {
    return MainView().ScreenToWorld(PointerPosition());
}
bool Input::SecondaryClick() {
    return Module() && Module()->SecondaryClick();
}

Vec2 Input::ScrollDelta() {
    return Module() ? Module()->ScrollDelta() : Vec2{};
}
Vec2 Input::WorldToScreen(Vec2 world) {
    return MainView().WorldToScreen(world);
}

bool Input::KeyDown(Key key) {
    return Module() && Module()->KeyDown(key);
}
bool Input::KeyHeld(Key key) {
    return Module() && Module()->KeyHeld(key);
}
bool Input::KeyUp(Key key) {
    return Module() && Module()->KeyUp(key);
}

const std::vector<TextEvent>& Input::TextEvents() {
    return Module() ? Module()->TextEvents() : kNoText;
}
const TextComposition& Input::Composition() {
    return Module() ? Module()->Composition() : kNoComposition;
}
void Input::StartTextInput(std::optional<SDL_Rect> area) {
    if (InputModule* m = Module()) m->StartTextInput(area);
}
void Input::StopTextInput() {
    if (InputModule* m = Module()) m->StopTextInput();
}

void Input::InjectPointerDown(Vec2 screen) {
    Inject({InputEvent::Kind::PointerDown, screen});
}
void Input::InjectPointerUp(Vec2 screen) {
    Inject({InputEvent::Kind::PointerUp, screen});
}
void Input::InjectPointerMove(Vec2 screen) {
    Inject({InputEvent::Kind::PointerMove, screen});
}
// Both events are queued at once, and Apply holds the up back as a second change of the button. If
// the pointer is already held, the down changes nothing and the up shows in the very next frame.
void Input::InjectClick(Vec2 screen) {
    InjectPointerDown(screen);
    InjectPointerUp(screen);
}
void Input::InjectKeyDown(Key key) {
    Inject(KeyEvent(InputEvent::Kind::KeyDown, key));
}
void Input::InjectKeyUp(Key key) {
    Inject(KeyEvent(InputEvent::Kind::KeyUp, key));
}
void Input::InjectKey(Key key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}
void Input::InjectText(std::string utf8) {
    InputEvent e{InputEvent::Kind::Text};
    e.text = std::move(utf8);
    Inject(std::move(e));
}
void Input::InjectComposition(std::string utf8, int cursor, int selectionLength) {
    InputEvent e{InputEvent::Kind::Composition};
    e.text = std::move(utf8);
    e.cursor = cursor;
    e.selectionLength = selectionLength;
    Inject(std::move(e));
}
// The amount travels in the event's position field and is not scaled; several scrolls applied in
// one frame add up.
void Input::InjectScroll(Vec2 amount) {
    Inject({InputEvent::Kind::Scroll, amount});
}
void Input::InjectSecondaryClick(Vec2 screen) {
    Inject({InputEvent::Kind::SecondaryClick, screen});
}

}  // namespace vorn
