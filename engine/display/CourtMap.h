#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplaySnapshot.h"

namespace engine {

// The court seen from above as rows of characters, the way the thrower faces it: the far end (smallest z)
// on top and the thrower's left (+x) on the left. Columns split the width and rows the length evenly, so
// the picture is squeezed along the court; the legend gives the exact figures.
class CourtMap {
public:
    static constexpr char kField = '.';
    static constexpr char kStopLine = '-';
    static constexpr char kAim = '+';
    static constexpr char kJack = 'o';
    // 'A' for the first player's balls, 'B' for the second's, ...
    static char OwnerSymbol(int owner);

    struct Cell {
        int column = 0;
        int row = 0;
    };
    // Where a court point falls on a map of that size; none outside the court.
    static std::optional<Cell> CellOf(const DisplayCourt& court, CourtPoint point, int columns, int rows);

    // The framed map with the z of its first and last rows (and of the stop line) on the left and the x of
    // its edges and middle below. Of what shares a cell, the jack shows, else a ball on the court, else the
    // one in hand, else the aim.
    static std::vector<std::string> Draw(const DisplayCourt& court, int columns, int rows);
    // The positions of the jack, the ball in hand and the aim, whose symbol is whose, and the balls on the
    // court from the nearest to the jack.
    static std::vector<std::string> Legend(const DisplayCourt& court, const std::vector<std::string>& owners);

    // A coordinate as the map prints it: two decimals, no "-0.00".
    static std::string Number(float value);
};

}  // namespace engine
