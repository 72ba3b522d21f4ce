#pragma once
// The battle scene's lawn: its geometry (GridGeometry), a terrain per row and per cell, the
// cell records with their occupants, how far right planting is allowed, and the per-row
// drawing counters that put lawn objects in order (the Sort entry points).
//
// Cells are authored sparsely: every cell starts with its row's terrain, and each record in
// `grids` replaces the cell at its own `index`. After waking, `grids` holds every cell in
// storage order (row 0 from left to right, then row 1, …).
#include <array>
#include <string>
#include <vector>

#include "game/lawn/GridGeometry.h"
#include "game/lawn/VornGrid.h"
#include "game/rules/BaseSystem.h"
#include "game/rules/GridType.h"

namespace vorn::game {

class Fx;
class VornObject;

// The kinds of lawn drawing layers: "Row<r>-Plant", "-Zombie", "-Projectile", "-Fx".
enum class SortingKind { Plant = 0, Zombie = 1, Projectile = 2, Fx = 3 };

class GridSystem : public BaseSystem<GridSystem>, public GridGeometry {
    VORN_COMPONENT(GridSystem, BaseSystem<GridSystem>)
public:
    std::vector<GridType> rowTypes;
    std::vector<VornGrid> grids;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    // --- terrain and limits ---
    // Soil for a row off the lawn.
    GridType GetRowType(int row) const;
    bool havePool() const;
    // The rightmost column that accepts plants (inclusive): the number of columns when unlimited.
    int plantableRight() const { return m_PlantableRight == -1 ? gridCount.x : m_PlantableRight; }
    void plantableRight(int value) { m_PlantableRight = value; }

    // --- cells; none off the lawn, and writes off the lawn are ignored ---
    VornGrid* Cell(int x, int y) { return Cell(Vec2i{x, y}); }
    VornGrid* Cell(Vec2i index);
    VornGrid* Cell(Vec2 point) { return Cell(GetGridIndex(point)); }
    void SetCell(Vec2i index, const VornGrid& cell);
    void SetCell(Vec2 point, const VornGrid& cell) { SetCell(GetGridIndex(point), cell); }
    std::vector<VornGrid>::iterator begin() { return grids.begin(); }
    std::vector<VornGrid>::iterator end() { return grids.end(); }

    // --- drawing order ---
    // The layer of a row and kind; rows off the lawn are clamped onto it.
    const std::string& LayerName(int row, SortingKind kind) const;
    // The next order the grid hands out in a row for a kind (Fx has no counter: 0).
    int Counter(int row, SortingKind kind) const;

    // Puts the object on its row's layer of the kind: with the grid's next order when its
    // sortingPriority is −1 (SortBySystem), else with that priority (SortByObject).
    void Sort(VornObject& object, SortingKind kind);
    void SortBySystem(VornObject& object, SortingKind kind);
    void SortByObject(VornObject& object, SortingKind kind);
    void SortPlantLayer(VornObject& object) { Sort(object, SortingKind::Plant); }
    void SortZombieLayer(VornObject& object) { Sort(object, SortingKind::Zombie); }
    // A particle renderer on a projectile draws on the row's Fx layer.
    void SortProjectileLayer(VornObject& object);
    void SortFxLayer(Fx& effect);
    void SortSpriteRenderers(VornObject& object, const std::string& layer, int order);

private:
    std::vector<int>* Counters(SortingKind kind);
    void BuildCells();
    int ClampRow(int row) const;

    std::vector<int> m_RowPlantCounts;
    std::vector<int> m_RowZombieCounts;
    std::vector<int> m_RowProjectileCounts;
    int m_PlantableRight = -1;
    std::array<std::vector<std::string>, 4> m_LayerNames;
};

}  // namespace vorn::game
