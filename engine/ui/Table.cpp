/*
 * Positions child objects, either in a table whose cells fit their contents or on a grid of fixed
 * cells. The table works in two passes: it first measures every child to find column widths and
 * row heights, then places the children using those sizes. Both layouts share one child filter,
 * and both leave a child's local z as it was.
 */
#include "engine/ui/Table.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
std::vector<SceneObject*> Children(const SceneObject* parent, bool hideInactive) {
    std::vector<SceneObject*> out;
    for (SceneObject* child : parent->Children())
        if (!hideInactive || child->activeSelf()) out.push_back(child);
    return out;
}
}  // namespace

std::vector<SceneObject*> Table::GetChildList() const {
    auto list = Children(gameObject(), hideInactive);
    // The sort is stable, so children with equal names keep their order under the parent.
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(list.begin(), list.end(),
                         [](SceneObject* a, SceneObject* b) { return a->name() < b->name(); });
    return list;
}

void Table::Update() {
    if (!repositionNow) return;
    // Cleared before the layout, so a handler that sets it again during Reposition gets another
    // pass in the next Update.
    repositionNow = false;
    Reposition();
}

void Table::Reposition() {
    ++repositionCount_;
    auto list = GetChildList();
    // The minimum of 1 keeps an empty table from dividing by zero below.
    const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(list.size(), 1);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const size_t rows = (list.size() + perRow - 1) / perRow;

    // Each child's box relative to its own position, in the table's space.
    struct Cell {
        Vector3 min, max;
    };
    std::vector<Cell> cells;
    std::vector<float> widths(perRow, 0), heights(rows, 0);
    for (size_t i = 0; i < list.size(); ++i) {
        WidgetBounds b = Widget::CalculateAbsoluteWidgetBounds(list[i]);
        // A child with empty bounds keeps this zero box; it still takes up a cell but adds no
        // width or height.
        Cell c{};
        if (!b.empty) {
            Vector3 origin = transform().InverseTransformPoint(list[i]->transform().position());
            c.min = transform().InverseTransformPoint(b.min) - origin;
            c.max = transform().InverseTransformPoint(b.max) - origin;
        }
        cells.push_back(c);
        widths[i % perRow] = std::max(widths[i % perRow], c.max.x - c.min.x);
        heights[i / perRow] = std::max(heights[i / perRow], c.max.y - c.min.y);
    }

    float y = 0;
    for (size_t row = 0; row < rows; ++row) {
        float x = 0;
        for (size_t col = 0; col < perRow; ++col) {
            size_t i = row * perRow + col;
            if (i >= list.size()) break;
            Vector3 p = list[i]->transform().localPosition();
            // Subtracting the box's minimum lines up the child's left edge, not its origin. With x
            // 0, padding 5 and a minimum of -20 the child goes to 25, so its edge is at 5.
            p.x = x + padding.x - cells[i].min.x;
            // Rows grow downwards, so here the top edge is lined up, using the maximum.
            p.y = y - padding.y - cells[i].max.y;
            list[i]->transform().SetLocalPosition(p);
            // Padding counts on both sides of a cell: a column 40 wide with padding 5 moves the
            // next one on by 50.
            x += widths[col] + padding.x * 2;
        }
        y -= heights[row] + padding.y * 2;
    }
    // Invokes a copy, so handlers may change onReposition while it runs.
    Delegate<void()> callbacks = onReposition;
    callbacks.Invoke();
}

// x counts along a line and y counts lines. Vertical swaps their roles, so a line runs downwards
// and new lines go to the right.
void Grid::Reposition() {
    int x = 0, y = 0;
    for (SceneObject* child : Children(gameObject(), hideInactive)) {
        Vector3 p = child->transform().localPosition();
        p.x = arrangement == Arrangement::Horizontal ? cellWidth * x : cellWidth * y;
        p.y = arrangement == Arrangement::Horizontal ? -cellHeight * y : -cellHeight * x;
        child->transform().SetLocalPosition(p);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
}

}  // namespace engine
