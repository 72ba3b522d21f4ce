/*
 * Places active children in equal cells, treating a column, a row and a grid alike as a grid with
 * a different number of cells per row. A running index gives each child its column and row, and
 * the box may then be resized to the cells used.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace vorn {

void LayoutGroup::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("direction", direction);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("padding", padding);
    v.Field("columns", columns);
    v.Field("resizeToContent", resizeToContent);
}

void LayoutGroup::Arrange() {
    auto* box = Owner().GetComponent<RectTransform>();
    if (!box) return;
    int perRow = 1;
    if (direction == LayoutDirection::Row)
        perRow = INT32_MAX;
    else if (direction == LayoutDirection::Grid) {
        perRow = columns;
        if (perRow <= 0) {
            // The last cell has no gap after it, so one spacing is added back: width 320, padding
            // 10, cells 90 and spacing 10 give 310 / 100, so 3 columns.
            float usable = box->Size().x - padding.x * 2 + spacing.x;
            perRow = std::max(1, static_cast<int>(std::floor(usable / (cellSize.x + spacing.x))));
        }
    }
    int index = 0, maxColumn = 0, maxRow = 0;
    for (auto& child : Owner().Children()) {
        // Skipped children do not advance the index, so they leave no gap.
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        int column = index % perRow, row = index / perRow;
        ++index;
        maxColumn = std::max(maxColumn, column);
        maxRow = std::max(maxRow, row);
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetSizeDelta(cellSize);
        Vec2 pivot = rect->Pivot();
        // Offsets by the pivot so the cell's corner lands right whatever the pivot: a 100 by 40
        // first cell with padding 10 and a centred pivot goes to (60, -30).
        rect->SetAnchoredPosition(
            {padding.x + column * (cellSize.x + spacing.x) + pivot.x * cellSize.x,
             -(padding.y + row * (cellSize.y + spacing.y) + (1 - pivot.y) * cellSize.y)});
    }
    if (resizeToContent && index > 0) {
        Vec2 size{padding.x * 2 + (maxColumn + 1) * cellSize.x + maxColumn * spacing.x,
                  padding.y * 2 + (maxRow + 1) * cellSize.y + maxRow * spacing.y};
        box->SetSize(size);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(LayoutGroup, "UI::LayoutGroup");

}  // namespace vorn
