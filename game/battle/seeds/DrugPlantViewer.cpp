/*
 * Shows a picture of a plant at the drag position and marks the column and row of the lawn cell
 * under it. SetDruggingPlant makes the picture from a template and InitDrugPlant strips it of its
 * behaviour; SetDruggingPosition then moves it and has ShowDragRect shift the two strips. Measure
 * sizes the strips once and sets the world-to-canvas scale that later moves use. The viewer owns
 * the picture, which is a separate object in the scene, and holds at most one.
 */
#include "game/battle/seeds/DrugPlantViewer.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/creatures/Equipment.h"
#include "game/actors/plants/Plant.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void DrugPlantViewer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("rectHorizontal", rectHorizontal);
    v.Field("rectVertical", rectVertical);
}

void DrugPlantViewer::OnCreated() {
    Super::OnCreated();
    // Registered under the base type, so code that asks for the scene's PacketDragView gets this
    // viewer without knowing its class.
    SceneSingleton<PacketDragView>::Register(*this);
}

void DrugPlantViewer::Start() {
    Measure();
}

void DrugPlantViewer::Measure() {
    // Called from Start and again from ShowDragRect, since a drag may come before Start; the flag
    // makes the later calls return at once.
    if (m_Measured) return;
    m_Measured = true;
    Camera* camera = Camera::Main();
    // Canvas units per world unit: a half height of 6 gives 90, so a cell 1.5 wide gets a strip
    // 135 wide.
    if (camera && camera->halfHeight > 0) m_Scale = 540 / camera->halfHeight;
    const GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    Vec2 cell = grid->gridSize * m_Scale;
    Vec2 start = grid->GetStartPosition(Vec2i{0, 0});
    // The canvas hangs on the camera: the strips sit relative to its centre.
    Vec2 eye = camera ? camera->GetTransform().Position().xy() : Vec2{};
    if (RectTransform* column = rectVertical.Get()) {
        // The column strip is one cell wide and as tall as all rows, the row strip the reverse.
        // Both start at cell (0, 0); ShowDragRect later changes only the column's x and the row's
        // y, so the other coordinate stays as set here.
        column->SetSizeDelta({cell.x, cell.y * static_cast<float>(grid->Rows())});
        column->SetAnchoredPosition((start - eye) * m_Scale);
    }
    if (RectTransform* row = rectHorizontal.Get()) {
        row->SetSizeDelta({cell.x * static_cast<float>(grid->Columns()), cell.y});
        row->SetAnchoredPosition((start - eye) * m_Scale);
    }
}

void DrugPlantViewer::OnDestroy() {
    // The picture was created without a parent, so it would stay in the scene if the viewer went
    // without destroying it.
    if (Object* image = m_DruggingPlant.Get()) Destroy(image);
}

void DrugPlantViewer::SetDruggingPlant(const Object* plantTemplate) {
    // The old picture goes first, whatever comes next; a null template therefore just ends the
    // display.
    if (Object* image = m_DruggingPlant.Get()) Destroy(image);
    m_DruggingPlant = nullptr;
    if (!plantTemplate) return;
    Object* copy = Instantiate(*plantTemplate, Vec3{}, 0.0f);
    InitDrugPlant(*copy);
    m_DruggingPlant = copy;
}

void DrugPlantViewer::InitDrugPlant(Object& copy) {
    Plant* plant = copy.GetComponent<Plant>();
    if (plant) {
        // Disabled so the copy does not act as a planted one; the shadow goes too, as the picture
        // is not standing on the lawn.
        plant->SetEnabled(false);
        if (Object* shadow = plant->shadow()) Destroy(shadow);
    }
    if (MovieClip* clip = copy.GetComponentInChildren<MovieClip>()) {
        clip->SetSortingLayerName(kDragLayer);
        // Other plants keep the pose they were created with; the sequence is checked first because
        // a clip may have no "Idle".
        if (plant && plant->idleWhileDragging && clip->HasSequence("Idle")) clip->Play("Idle");
    } else if (SpriteRenderer* sprite = copy.GetComponentInChildren<SpriteRenderer>()) {
        sprite->SetSortingLayerName(kDragLayer);
    }
    // The lookup above moves a single clip, so clips on equipment need their own pass, or they
    // would be drawn on their old layer, apart from the plant.
    for (Equipment* equipment : copy.GetComponentsInChildren<Equipment>(true))
        for (MovieClip* clip : equipment->Owner().GetComponents<MovieClip>())
            clip->SetSortingLayerName(kDragLayer);
    // Without colliders the picture cannot set off triggers or be hit while it passes over the
    // lawn.
    for (Collider* collider : copy.GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);
}

void DrugPlantViewer::SetDruggingPosition(Vec2 world) {
    if (Object* image = m_DruggingPlant.Get()) image->GetTransform().SetPosition(Vec3(world, 0));
    ShowDragRect(world);
}

void DrugPlantViewer::ShowDragRect(Vec2 point) {
    Measure();
    const GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    Vec2i index = grid->GetGridIndex(point);
    bool shown = grid->Contains(index);
    RectTransform* column = rectVertical.Get();
    RectTransform* row = rectHorizontal.Get();
    if (column) column->Owner().SetActive(shown);
    if (row) row->Owner().SetActive(shown);
    // Off the lawn both strips are hidden and keep their last place, as the index there names no
    // cell.
    if (!shown) return;
    Camera* camera = Camera::Main();
    Vec2 eye = camera ? camera->GetTransform().Position().xy() : Vec2{};
    Vec2 start = grid->GetStartPosition(index);
    // A cell starting at world x 2 with the camera at 0.5 and a scale of 90 puts the column at
    // 135.
    if (column) column->SetAnchoredPosition({(start.x - eye.x) * m_Scale, column->AnchoredPosition().y});
    if (row) row->SetAnchoredPosition({row->AnchoredPosition().x, (start.y - eye.y) * m_Scale});
}

bool DrugPlantViewer::stripsShown() const {
    const RectTransform* column = rectVertical.Get();
    const RectTransform* row = rectHorizontal.Get();
    // ShowDragRect switches both strips together, so they count as shown only when both exist and
    // are active.
    return column && row && column->Owner().ActiveSelf() && row->Owner().ActiveSelf();
}

VORN_REGISTER_COMPONENT_PLAIN(DrugPlantViewer, "Game::DrugPlantViewer");

}  // namespace vorn::game
