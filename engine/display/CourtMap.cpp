/*
 * Turns a court into text in two independent parts: Draw makes the framed grid with its rulers,
 * Legend the exact figures below it. Each point on the grid goes through CellOf, which checks the
 * bounds and flips x, and then Slot, which picks the cell. Both parts take their symbols from
 * OwnerSymbol and their figures from Number, so grid and legend agree. Nothing is kept between
 * calls.
 */
#include "engine/display/CourtMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// The strict comparisons also rule out a width or length of zero, which Slot would divide by.
bool UsableBounds(const DisplayCourt& court) {
    return std::isfinite(court.minX) && std::isfinite(court.maxX) && std::isfinite(court.minZ) &&
           std::isfinite(court.maxZ) && court.maxX > court.minX && court.maxZ > court.minZ;
}

// The cell index of `offset` (0 at one edge, `length` at the other) among `count` cells; the far edge
// belongs to the last cell.
int Slot(float offset, float length, int count) {
    // With 41 cells, the middle of the length gives 20.5 and so cell 20; the far edge gives 41,
    // which the clamp brings back to 40.
    int slot = static_cast<int>(std::floor(offset / length * static_cast<float>(count)));
    return std::clamp(slot, 0, count - 1);
}

std::string Point(CourtPoint p) {
    return "(" + CourtMap::Number(p.x) + ", " + CourtMap::Number(p.z) + ")";
}

// Writes `text` into `line` from `at`, when it fits.
void Place(std::string& line, int at, const std::string& text) {
    // Text that does not fit is left out whole, since a number cut short would read as a different
    // one.
    if (at < 0 || at + static_cast<int>(text.size()) > static_cast<int>(line.size())) return;
    line.replace(static_cast<size_t>(at), text.size(), text);
}
}  // namespace

char CourtMap::OwnerSymbol(int owner) {
    // Only 0 to 25 have a letter; a negative or larger index shows as '?' instead of running past
    // 'Z'.
    return owner >= 0 && owner < 26 ? static_cast<char>('A' + owner) : '?';
}

std::string CourtMap::Number(float value) {
    // Values that would round to zero lose their sign here: -0.004 prints as "0.00".
    if (std::fabs(value) < 0.005f) value = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

std::optional<CourtMap::Cell> CourtMap::CellOf(const DisplayCourt& court, CourtPoint point, int columns,
                                               int rows) {
    if (columns < 1 || rows < 1 || !UsableBounds(court)) return std::nullopt;
    // Written as a negated "inside" test because comparisons with NaN are false, so such a point
    // is turned away before Slot converts it to an int.
    if (!(point.x >= court.minX && point.x <= court.maxX && point.z >= court.minZ && point.z <= court.maxZ))
        return std::nullopt;  // outside, or not a number
    // x is measured down from maxX, which puts +x on the left. For x from -1 to 1 on 41 columns, x
    // = 1 falls in column 0, x = 0 in column 20 and x = -1 in column 40. Rows grow with z from
    // minZ.
    return Cell{Slot(court.maxX - point.x, court.maxX - court.minX, columns),
                Slot(point.z - court.minZ, court.maxZ - court.minZ, rows)};
}

std::vector<std::string> CourtMap::Draw(const DisplayCourt& court, int columns, int rows) {
    if (columns < 1 || rows < 1 || !UsableBounds(court)) return {"(the court has no area to draw)"};
    std::vector<std::string> grid(static_cast<size_t>(rows),
                                  std::string(static_cast<size_t>(columns), kField));
    // Points outside the court have no cell and are silently left off the grid.
    auto mark = [&](CourtPoint p, char symbol) {
        if (auto cell = CellOf(court, p, columns, rows))
            grid[static_cast<size_t>(cell->row)][static_cast<size_t>(cell->column)] = symbol;
    };
    std::optional<int> stopRow;
    if (court.stopLineZ) {
        // maxX always lies within the court, so z alone decides whether the stop line gets a row.
        if (auto cell = CellOf(court, {court.maxX, *court.stopLineZ}, columns, rows)) {
            stopRow = cell->row;
            grid[static_cast<size_t>(cell->row)].assign(static_cast<size_t>(columns), kStopLine);
        }
    }
    // Lowest first: what is drawn later covers what shares its cell.
    if (court.aimTarget) mark(*court.aimTarget, kAim);
    if (court.inHand)
        mark(court.inHand->position, court.inHand->jack ? kJack : OwnerSymbol(court.inHand->owner));
    // When two balls share a cell, the later one in the list shows.
    for (const auto& ball : court.balls) mark(ball.position, OwnerSymbol(ball.owner));
    if (court.jack) mark(*court.jack, kJack);

    std::vector<std::string> zLabels(static_cast<size_t>(rows));
    zLabels.front() = Number(court.minZ);
    zLabels.back() = Number(court.maxZ);
    // Set last, so the stop line's z replaces an edge label when it falls in the first or last
    // row.
    if (stopRow) zLabels[static_cast<size_t>(*stopRow)] = Number(*court.stopLineZ);
    // Starts at 1 to leave room for the "z" and "x" headings; pad subtracts sizes without a sign,
    // so no label may be wider than the margin.
    size_t margin = 1;
    for (const auto& label : zLabels) margin = std::max(margin, label.size());
    auto pad = [&](const std::string& label) {
        return std::string(margin - label.size(), ' ') + label + ' ';
    };

    std::string border = "+" + std::string(static_cast<size_t>(columns), '-') + "+";
    std::vector<std::string> lines;
    lines.push_back(pad("z") + border);
    for (int r = 0; r < rows; ++r)
        lines.push_back(pad(zLabels[static_cast<size_t>(r)]) + "|" + grid[static_cast<size_t>(r)] + "|");
    lines.push_back(pad("") + border);

    // Two wider than the grid to match the frame: index 0 lies under the left border and column c
    // under index c + 1.
    std::string ruler(static_cast<size_t>(columns) + 2, ' ');
    std::string left = Number(court.maxX), middle = Number((court.minX + court.maxX) / 2),
                right = Number(court.minX);
    Place(ruler, 1, left);
    // Ends under the last column: with 41 columns, "-1.00" takes indexes 37 to 41.
    Place(ruler, columns + 1 - static_cast<int>(right.size()), right);
    int middleAt = 1 + columns / 2 - static_cast<int>(middle.size()) / 2;
    // Both comparisons are strict, which keeps at least one blank on either side of the middle
    // figure; on a narrow map it is dropped.
    if (middleAt > 1 + static_cast<int>(left.size()) &&
        middleAt + static_cast<int>(middle.size()) < columns + 1 - static_cast<int>(right.size()))
        Place(ruler, middleAt, middle);
    while (!ruler.empty() && ruler.back() == ' ') ruler.pop_back();
    lines.push_back(pad("x") + ruler);
    return lines;
}

std::vector<std::string> CourtMap::Legend(const DisplayCourt& court, const std::vector<std::string>& owners) {
    std::vector<std::string> lines;
    std::string where;
    if (court.jack) where = std::string(1, kJack) + " jack " + Point(*court.jack);
    // Apart from the court's balls: the distance from the jack means nothing before the throw.
    if (const auto& held = court.inHand)
        where += (where.empty() ? "" : "   ") +
                 (held->jack ? std::string(1, kJack) + " jack" : std::string(1, OwnerSymbol(held->owner))) +
                 " in hand " + Point(held->position);
    if (court.aimTarget)
        where += (where.empty() ? "" : "   ") + std::string(1, kAim) + " aim " + Point(*court.aimTarget);
    if (!where.empty()) lines.push_back(where);

    std::string key;
    // The position in owners is the index that balls carry as owner, so the names must come in
    // that order. An empty list gives no key line.
    for (size_t i = 0; i < owners.size(); ++i)
        key +=
            (key.empty() ? "" : "   ") + std::string(1, OwnerSymbol(static_cast<int>(i))) + " " + owners[i];
    if (!key.empty()) lines.push_back(key);

    if (court.jack) {
        std::vector<std::pair<float, int>> byDistance;
        for (const auto& ball : court.balls) {
            float distance = std::hypot(ball.position.x - court.jack->x, ball.position.z - court.jack->z);
            // A NaN distance would break the ordering that the sort relies on, so such balls are
            // left out.
            if (std::isfinite(distance)) byDistance.emplace_back(distance, ball.owner);
        }
        // Stable, so balls at equal distance keep their order from the court's list.
        std::stable_sort(byDistance.begin(), byDistance.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string nearest = "nearest the jack:";
        for (const auto& [distance, owner] : byDistance)
            nearest += std::string("  ") + OwnerSymbol(owner) + " " + Number(distance);
        if (!byDistance.empty()) lines.push_back(nearest);
    }
    return lines;
}

}  // namespace engine
