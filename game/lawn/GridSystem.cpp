/*
 * Prepares the lawn on waking, in an order that matters: counts and cell sizes are made usable,
 * row types are brought to one per row, and then cells, drawing counters and layer names are built
 * from them. Authored cell records are laid over cells that start with their row's terrain. Later
 * lookups go through ElementOf, so an index off the lawn gives null or no write instead of a bad
 * access.
 */
#include "game/lawn/GridSystem.h"

#include <algorithm>

#include "engine/core/Core.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(GridSystem, "Game::GridSystem");

namespace {
constexpr const char* kKindNames[] = {"Plant", "Zombie", "Projectile", "Fx"};
}  // namespace

void GridSystem::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("gridCount", gridCount);
    v.Field("gridStartPosition", gridStartPosition);
    v.Field("gridSize", gridSize);
    v.Field("gridPivot", gridPivot);
    v.Field("rowTypes", rowTypes);
    v.Field("grids", grids);
}

void GridSystem::Awake() {
    Super::Awake();
    // A negative count would turn into a huge size when the vectors below are sized.
    if (gridCount.x < 0 || gridCount.y < 0) {
        Log::Error("lawn grid '" + Owner().Name() + "': negative gridCount; the lawn has no cells");
        gridCount = {std::max(gridCount.x, 0), std::max(gridCount.y, 0)};
    }
    // Written as a negated test so NaN is caught too; both sizes are divisors when points are
    // turned into cells.
    if (!(gridSize.x > 0) || !(gridSize.y > 0)) {
        Log::Error("lawn grid '" + Owner().Name() + "': gridSize must be positive; using 1 x 1");
        gridSize = {1, 1};
    }
    const int rows = gridCount.y;
    if (static_cast<int>(rowTypes.size()) != rows) {
        if (!rowTypes.empty())
            Log::Warn("lawn grid '" + Owner().Name() + "': " + std::to_string(rowTypes.size()) +
                      " row types for " + std::to_string(rows) + " rows; missing rows are soil");
        rowTypes.resize(rows, GridType::Soil);
    }
    BuildCells();
    m_RowPlantCounts.assign(rows, 0);
    m_RowZombieCounts.assign(rows, 0);
    m_RowProjectileCounts.assign(rows, 0);
    for (size_t k = 0; k < m_LayerNames.size(); ++k) {
        m_LayerNames[k].clear();
        // At least Row0 is named, because ClampRow gives 0 even on a lawn without rows.
        for (int r = 0; r < std::max(rows, 1); ++r)
            m_LayerNames[k].push_back("Row" + std::to_string(r) + "-" + kKindNames[k]);
    }
}

void GridSystem::BuildCells() {
    // The records are moved out first because the next line overwrites grids with the full lawn.
    std::vector<VornGrid> authored = std::move(grids);
    grids.assign(static_cast<size_t>(gridCount.x) * gridCount.y, VornGrid{});
    for (size_t e = 0; e < grids.size(); ++e) {
        grids[e].index = IndexOfElement(static_cast<int>(e));
        grids[e].type = rowTypes[grids[e].index.y];
    }
    for (const VornGrid& cell : authored) {
        int element = ElementOf(cell.index);
        if (element < 0) {
            Log::Warn("lawn grid '" + Owner().Name() + "': a cell record at (" +
                      std::to_string(cell.index.x) + ", " + std::to_string(cell.index.y) +
                      ") lies off the lawn and is ignored");
            continue;
        }
        // The whole record replaces the cell, its terrain included; of two records with the same
        // index the later wins.
        grids[element] = cell;
    }
}

GridType GridSystem::GetRowType(int row) const {
    return ContainsRow(row) && row < static_cast<int>(rowTypes.size()) ? rowTypes[row] : GridType::Soil;
}

bool GridSystem::havePool() const {
    return std::find(rowTypes.begin(), rowTypes.end(), GridType::Water) != rowTypes.end();
}

VornGrid* GridSystem::Cell(Vec2i index) {
    int element = ElementOf(index);
    return element >= 0 && element < static_cast<int>(grids.size()) ? &grids[element] : nullptr;
}

void GridSystem::SetCell(Vec2i index, const VornGrid& cell) {
    if (VornGrid* slot = Cell(index)) *slot = cell;
}

}  // namespace vorn::game
