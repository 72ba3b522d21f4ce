// The lawn's drawing order: each row has a layer per kind of object, and inside a layer the
// grid hands out ever-growing orders, so whatever is sorted later in a row draws on top.
#include <algorithm>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/lawn/Fx.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/VornObject.h"

namespace vorn::game {

namespace {
const std::string kNoLayer = "Normal";
}  // namespace

// The inner max keeps the upper bound at 0 or more when the lawn has no rows, since std::clamp
// needs low <= high. With 5 rows, -2 gives 0 and 7 gives 4.
int GridSystem::ClampRow(int row) const {
    return std::clamp(row, 0, std::max(gridCount.y - 1, 0));
}

// Before Awake has built the names this falls back to kNoLayer. The row is clamped twice, to the
// lawn and then to the list's length, so a gridCount changed after waking cannot index past the
// names.
const std::string& GridSystem::LayerName(int row, SortingKind kind) const {
    const std::vector<std::string>& names = m_LayerNames[static_cast<size_t>(kind)];
    if (names.empty()) return kNoLayer;
    return names[std::min(static_cast<size_t>(ClampRow(row)), names.size() - 1)];
}

// Null means the kind has no running order; SortBySystem then uses order 0 and Counter reports 0.
std::vector<int>* GridSystem::Counters(SortingKind kind) {
    switch (kind) {
        case SortingKind::Plant:
            return &m_RowPlantCounts;
        case SortingKind::Zombie:
            return &m_RowZombieCounts;
        case SortingKind::Projectile:
            return &m_RowProjectileCounts;
        case SortingKind::Fx:
            return nullptr;
    }
    return nullptr;
}

int GridSystem::Counter(int row, SortingKind kind) const {
    // The cast only reuses the non-const lookup; nothing is written through it.
    const std::vector<int>* counters = const_cast<GridSystem*>(this)->Counters(kind);
    int r = ClampRow(row);
    return counters && r < static_cast<int>(counters->size()) ? (*counters)[r] : 0;
}

void GridSystem::SortSpriteRenderers(VornObject& object, const std::string& layer, int order) {
    for (const Ref<SpriteRenderer>& r : object.spriteRenderers()) {
        if (SpriteRenderer* renderer = r.Get()) {
            renderer->SetSortingLayerName(layer);
            renderer->SetSortingOrder(order);
        }
    }
}

void GridSystem::Sort(VornObject& object, SortingKind kind) {
    if (object.sortingPriority() == -1) {
        SortBySystem(object, kind);
    } else {
        SortByObject(object, kind);
    }
}

// Takes the row's next order, so sorting the same object again moves it above those sorted before
// it in that row and kind. Clip and sprites share the one order.
void GridSystem::SortBySystem(VornObject& object, SortingKind kind) {
    const int r = ClampRow(object.row());
    std::vector<int>* counters = Counters(kind);
    int order = 0;
    // The post-increment hands out the old value: the first plant in a row gets 0, the next 1. The
    // size check covers a lawn without rows, whose counters are empty.
    if (counters && r < static_cast<int>(counters->size())) order = (*counters)[r]++;
    const std::string& layer = LayerName(r, kind);
    if (MovieClip* clip = object.movieClip()) {
        clip->SetSortingLayerName(layer);
        clip->SetLayerValue(order);
        clip->Refresh();
    }
    SortSpriteRenderers(object, layer, order);
}

// Leaves the row counter alone, so objects with equal priorities share an order, and a priority
// may fall among the orders already handed out.
void GridSystem::SortByObject(VornObject& object, SortingKind kind) {
    const std::string& layer = LayerName(object.row(), kind);
    const int order = object.sortingPriority();
    if (MovieClip* clip = object.movieClip()) {
        clip->SetSortingLayerName(layer);
        clip->SetLayerValue(order);
        clip->Refresh();
    }
    SortSpriteRenderers(object, layer, order);
}

void GridSystem::SortProjectileLayer(VornObject& object) {
    Sort(object, SortingKind::Projectile);
    if (auto* particles = object.GetComponent<ParticleEmitter>())
        particles->SetSortingLayerName(LayerName(object.row(), SortingKind::Fx));
}

void GridSystem::SortFxLayer(Fx& effect) {
    Object& owner = effect.Owner();
    // A fixedRow of -1 means the row comes from the effect's height. GetRow clamps it, and
    // LayerName clamps a fixed row, so both end on a lawn row.
    int r = effect.fixedRow != -1 ? effect.fixedRow : GetRow(owner.GetTransform().Position().y);
    const std::string& layer = LayerName(r, SortingKind::Fx);
    // Child sprites are touched only when the owner itself has no clip; the clip's own order is
    // left as it was.
    if (auto* clip = owner.GetComponent<MovieClip>()) {
        clip->SetSortingLayerName(layer);
    } else {
        for (SpriteRenderer* sprite : owner.GetComponentsInChildren<SpriteRenderer>(true)) {
            sprite->SetSortingLayerName(layer);
            sprite->SetSortingOrder(0);
        }
    }
    // Effects made of several emitters keep them on child objects.
    for (ParticleEmitter* particles : owner.GetComponentsInChildren<ParticleEmitter>(true))
        particles->SetSortingLayerName(layer);
}

}  // namespace vorn::game
