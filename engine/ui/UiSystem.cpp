/*
 * Keeps the registered canvases laid out for the current camera and finds which graphic lies under
 * the pointer. At frame start the view is read first, then the boxes are placed, then input is
 * routed; the end of the frame repeats the first two steps. Hit tests turn the screen point into
 * world space through the same m_View that placed the boxes, so the two must not drift apart.
 * Layout goes parent first, while hit testing goes through the sorted canvases and their children
 * backwards, topmost first.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace vorn {

// Screen y grows downwards and world y upwards, hence the swapped subtraction. With a 1920x1080
// picture at origin 0, half-height 6 and the camera at 0, a unit is 90 pixels, so screen (1050,
// 450) becomes world (1, 1). WorldToScreen is the exact inverse, and the two must change together.
Vec2 UiView::ScreenToWorld(Vec2 s) const {
    float unitsPerPixel = 1 / PixelsPerUnit();
    return {cameraPosition.x + (s.x - origin.x - screenSize.x / 2) * unitsPerPixel,
            cameraPosition.y + (screenSize.y / 2 - (s.y - origin.y)) * unitsPerPixel};
}

Vec2 UiView::WorldToScreen(Vec2 w) const {
    float ppu = PixelsPerUnit();
    return {origin.x + screenSize.x / 2 + (w.x - cameraPosition.x) * ppu,
            origin.y + screenSize.y / 2 - (w.y - cameraPosition.y) * ppu};
}

// Creates the module on first use, whereas Find only looks it up and gives null when there is no
// runtime or no module.
UiSystem& UiSystem::Of(Runtime& runtime) {
    if (auto* ui = runtime.GetModule<UiSystem>()) return *ui;
    return runtime.AddModule<UiSystem>();
}

UiSystem* UiSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetModule<UiSystem>() : nullptr;
}

// A repeated call keeps a single entry. The list does not own its canvases, so each must be
// unregistered before it is destroyed.
void UiSystem::Register(Canvas& canvas) {
    if (std::find(m_Canvases.begin(), m_Canvases.end(), &canvas) == m_Canvases.end())
        m_Canvases.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(m_Canvases, &canvas);
}

namespace {

void ReadView(UiView& view) {
    Runtime* rt = Runtime::TryCurrent();
    RenderModule* render = rt ? rt->GetModule<RenderModule>() : nullptr;
    // Without a render module the view keeps its values, so one given to SetView stays in force.
    if (!render) return;
    CameraView v = render->MainView();
    view.cameraPosition = v.center;
    view.halfHeight = v.halfHeight;
    view.screenSize = {static_cast<float>(v.output.w), static_cast<float>(v.output.h)};
    view.origin = v.origin;
}

void ReadInput(const InputModule& input, PointerState& pointer, TextInputState& text) {
    pointer.position = input.PointerPosition();
    pointer.pressed = input.PointerDown();
    pointer.held = input.PointerHeld();
    pointer.released = input.PointerUp();
    // The same state object is reused every frame, and commits and keys are appended below;
    // without clearing, old typing would arrive again.
    text.Clear();
    for (const TextEvent& e : input.TextEvents())
        if (e.kind == TextEvent::Kind::Commit) text.committed += e.text;
    // Text still being composed is replaced as a whole, not added to the committed text.
    text.composition = input.Composition().text;
    text.compositionCursor = input.Composition().cursor;
    static constexpr std::pair<Key, UiKey> kKeys[] = {
        {Key::Backspace, UiKey::Backspace}, {Key::Delete, UiKey::Delete}, {Key::Left, UiKey::Left},
        {Key::Right, UiKey::Right},         {Key::Home, UiKey::Home},     {Key::End, UiKey::End},
        {Key::Return, UiKey::Enter},        {Key::Escape, UiKey::Escape}};
    for (auto [key, uiKey] : kKeys)
        if (input.KeyDown(key)) text.keys.push_back(uiKey);
}

}  // namespace

void UiSystem::OnFrameStart() {
    ReadView(m_View);
    // Layout comes before input so that the pointer is tested against boxes placed for this
    // frame's view.
    LayoutAll();
    Runtime* rt = Runtime::TryCurrent();
    if (InputModule* input = rt ? rt->GetModule<InputModule>() : nullptr) {
        ReadInput(*input, m_Pointer, m_Text);
        ProcessInput(m_Pointer, m_Text);
    }
}

// Lays out again for whatever moved the camera or changed the boxes during the frame.
void UiSystem::OnEndOfFrame() {
    ReadView(m_View);
    LayoutAll();
}

namespace {

void LayoutTree(Object& o) {
    if (!o.ActiveInHierarchy()) return;
    if (auto* rect = o.GetComponent<RectTransform>()) rect->ApplyLayout();
    if (auto* group = o.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) group->Arrange();
    // The size is read again on each step, so children added during the walk do not break the
    // loop. Nested canvases are left to the loop in LayoutAll.
    for (size_t i = 0; i < o.Children().size(); ++i)
        if (!o.Children()[i]->GetComponent<Canvas>()) LayoutTree(*o.Children()[i]);
}

// Last drawn first: children from the last one back, then the object itself.
Graphic* HitTree(Object& o, Vec2 world) {
    if (!o.ActiveInHierarchy()) return nullptr;
    // A point outside an enabled mask rules out the whole subtree, the masked object's own
    // graphics included. A mask without a RectTransform cuts nothing off.
    if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled()) {
        auto* rect = o.GetComponent<RectTransform>();
        if (rect && !rect->ContainsWorldPoint(world)) return nullptr;
    }
    const auto& children = o.Children();
    for (size_t i = children.size(); i-- > 0;) {
        if (children[i]->GetComponent<Canvas>()) continue;  // tested as a canvas of its own
        if (Graphic* g = HitTree(*children[i], world)) return g;
    }
    for (auto& c : o.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->raycastTarget && g->IsActiveAndEnabled() && g->HitTest(world)) return g;
    }
    return nullptr;
}

}  // namespace

void UiSystem::LayoutAll() {
    // Scales the design height to the camera's full height: with half-height 6, a camera canvas is
    // 12 world units tall at any screen resolution.
    const float unitsPerPixel = 2 * m_View.halfHeight / kCanvasDesignHeight;
    const float aspect = m_View.screenSize.y > 0 ? m_View.screenSize.x / m_View.screenSize.y : 16.0f / 9.0f;
    for (size_t i = 0; i < m_Canvases.size(); ++i) {
        Canvas* canvas = m_Canvases[i];
        Transform& t = canvas->GetTransform();
        // Canvases in other modes keep their own transform and size; only their trees are laid
        // out.
        if (canvas->renderMode == CanvasMode::Camera) {
            t.SetPosition(Vec3(m_View.cameraPosition, canvas->planeDepth));
            t.SetRotation(0);
            t.SetLocalScale({unitsPerPixel, unitsPerPixel, 1});
            canvas->Rect().SetSizeDelta({kCanvasDesignHeight * aspect, kCanvasDesignHeight});
        }
        LayoutTree(canvas->Owner());
    }
}

const std::vector<Canvas*>& UiSystem::CanvasesInDrawOrder() {
    // Sorts a copy, leaving registration order alone. The returned reference is to m_Sorted, which
    // the next call, also one from Raycast, fills anew.
    m_Sorted.assign(m_Canvases.begin(), m_Canvases.end());
    // The render module's order: layer, order in layer, depth (further back first), creation.
    std::sort(m_Sorted.begin(), m_Sorted.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortingLayerIndex() != b->SortingLayerIndex())
            return a->SortingLayerIndex() < b->SortingLayerIndex();
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        // Depth 5 comes before depth 2, so the canvas at 2 is drawn over it and hit first. The
        // creation sequence settles ties, which std::sort would otherwise leave in no fixed order.
        if (a->SortDepth() != b->SortDepth()) return a->SortDepth() > b->SortDepth();
        return a->CreationSequence() < b->CreationSequence();
    });
    return m_Sorted;
}

Graphic* UiSystem::Raycast(Vec2 screen) {
    Vec2 world = m_View.ScreenToWorld(screen);
    const auto& sorted = CanvasesInDrawOrder();
    for (size_t i = sorted.size(); i-- > 0;)
        if (Graphic* g = HitTree(sorted[i]->Owner(), world)) return g;
    return nullptr;
}

// Uses the view and boxes as they stand, so a direct caller should run LayoutAll first if either
// has changed.
void UiSystem::ProcessInput(const PointerState& pointer, const TextInputState& text) {
    m_Router.Process(*this, pointer, text);
}

}  // namespace vorn
