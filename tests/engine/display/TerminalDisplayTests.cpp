/*
 * Compares what the terminal shows, character by character, with pictures of known snapshots.
 * Render and CourtMap are called directly for the layout of the screen and the cell of a court
 * point. TerminalDisplay is driven through a sink that records each write, so the number of writes
 * shows which draws were left out as unchanged. KnownCourt supplies the court both for the full
 * picture and for the table of cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/display/CourtMap.h"
#include "engine/display/TerminalDisplay.h"

using namespace engine;

namespace {

// Each line gets its line break, the last one too, to match the raw string that closes on a line
// of its own.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

DisplayButton Labelled(std::string label, bool enabled = true) {
    DisplayButton button;
    button.label = std::move(label);
    button.enabled = enabled;
    return button;
}

// The court is 4 wide and 20 long, and x falls from left to right on the map. With 21 columns and
// 11 rows the jack at (0, -6) lands in column (2 - 0) / 4 * 21 = 10.5, so 10, and row (-6 + 10) /
// 20 * 11 = 2.2, so 2.
DisplayCourt KnownCourt() {
    DisplayCourt court;
    court.minX = -2;
    court.maxX = 2;
    court.minZ = -10;
    court.maxZ = 10;
    court.stopLineZ = -2;
    court.jack = CourtPoint{0, -6};
    // The first ball is 0.3 across and 0.5 along from the jack, which makes the 0.58 in the list
    // of distances. The third lies in the near corner, 15.62 away, to show that the list is not
    // cut short.
    court.balls = {
        {{0.3f, -5.5f}, 0, Color::red()}, {{-0.5f, -7}, 1, Color::blue()}, {{1.9f, 9.5f}, 0, Color::red()}};
    court.aimTarget = CourtPoint{-1, 0};
    // Held on the stop line: apart from the court's balls, with no distance from the jack.
    court.inHand = DisplayHeldBall{{1, -2}, 1, false, Color::blue()};
    return court;
}

DisplaySnapshot KnownMatch() {
    DisplaySnapshot s;
    s.scene = "MatchScene";
    // Of the lower layer the picture keeps just the name, in the path of the first line. Its text
    // and button are left out, so numbering starts with the top layer's Pause.
    s.layers = {{"MatchLayer", {"not on top"}, {Labelled("Hidden")}, false},
                {"HudLayer",
                 {"Frame 2", "\x1b]0;title\x07"},
                 {Labelled("Pause"), Labelled("Give\nup", false)},
                 false}};
    s.court = KnownCourt();
    DisplayHud hud;
    hud.players = {DisplayPlayer{"Anna", 3, Color::red()}, DisplayPlayer{"Bot", 1, Color::blue()}};
    hud.turn = 0;
    hud.text = "Your throw";
    s.hud = hud;
    return s;
}

TEST(TerminalDisplayTest, KnownCourtIsDrawnAsTheThrowerFacesIt) {
    TerminalDisplay::Options options;
    // Odd sizes give the map a middle column and row, so x = 0 and z = 0 fall on a cell of their
    // own.
    options.mapColumns = 21;
    options.mapRows = 11;
    // Far end on top, +x on the left; the escape sequence of a text cannot reach the terminal.
    EXPECT_EQ(Joined(TerminalDisplay::Render(KnownMatch(), options)),
              R"([MatchScene] MatchLayer > HudLayer
Frame 2
?]0;title?
Anna 3 : 1 Bot
Turn: Anna
Your throw
     z +---------------------+
-10.00 |.....................|
       |.............B.......|
       |........A.o..........|
       |.....................|
 -2.00 |-----B---------------|
       |...............+.....|
       |.....................|
       |.....................|
       |.....................|
       |.....................|
 10.00 |A....................|
       +---------------------+
     x  2.00    0.00    -2.00
o jack (0.00, -6.00)   B in hand (1.00, -2.00)   + aim (-1.00, 0.00)
A Anna   B Bot
nearest the jack:  A 0.58  B 1.12  A 15.62
[1] Pause
[2] Give up (disabled)
)");
}

TEST(TerminalDisplayTest, CellsOfCourtPoints) {
    DisplayCourt court = KnownCourt();
    DisplayCourt flat = court;
    // A court without length would mean dividing by zero when a row is worked out, so it has no
    // cells at all.
    flat.maxZ = flat.minZ;
    struct Case {
        DisplayCourt court;
        CourtPoint point;
        std::optional<std::pair<int, int>> cell;  // column, row
    };
    const float nan = std::nanf("");
    // The edges belong to the court. At (-2, 10) the sums give column 21 and row 11, one past the
    // end, and are held to 20 and 10. A point outside is not moved to the border but has no cell,
    // and neither has a NaN.
    const Case cases[] = {
        {court, {2, -10}, std::pair{0, 0}},    // the thrower's far left corner
        {court, {-2, 10}, std::pair{20, 10}},  // the near right corner belongs to the last cell
        {court, {0, 0}, std::pair{10, 5}},     // the middle
        {court, {2.01f, 0}, std::nullopt},     // beside the court
        {court, {0, -10.5f}, std::nullopt},    // beyond its end
        {court, {nan, 0}, std::nullopt},      {flat, {0, -10}, std::nullopt},  // a court without length
    };
    for (const auto& c : cases) {
        auto cell = CourtMap::CellOf(c.court, c.point, 21, 11);
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.z));
        // Both sides must agree before either is dereferenced below.
        ASSERT_EQ(cell.has_value(), c.cell.has_value());
        if (cell) {
            EXPECT_EQ(std::pair(cell->column, cell->row), *c.cell);
        }
    }
    EXPECT_EQ(CourtMap::Draw(flat, 21, 11), std::vector<std::string>{"(the court has no area to draw)"});
}

// Keeps one entry for each write. The sink points back to this object, so it has to stay in place
// and outlive the display that writes to it.
class RecordingSink {
public:
    TerminalDisplay::Sink sink() {
        return [this](std::string text) { written.push_back(std::move(text)); };
    }
    std::vector<std::string> written;
};

TEST(TerminalDisplayTest, LogPrintsEachChangedStillScreenOnce) {
    RecordingSink out;
    // With default options the display writes a log: whole screens one after the other, each under
    // a separator.
    TerminalDisplay display(out.sink(), {});
    DisplaySnapshot s;
    s.scene = "MenuScene";
    s.layers = {{"Start", {"Welcome"}, {Labelled("Play")}, false}};
    display.Draw(s);
    display.Draw(s);
    ASSERT_EQ(out.written.size(), 1u);
    EXPECT_EQ(out.written[0],
              std::string(TerminalDisplay::kSeparator) + "\n[MenuScene] Start\nWelcome\n[1] Play\n");

    // A ball moving within its cell changes no character; a court in motion is left out until it is still.
    s.court = DisplayCourt{};
    s.court->balls = {{{0.5f, 0.5f}, 0, Color::red()}};
    display.Draw(s);
    s.court->balls[0].position.x = 0.51f;
    display.Draw(s);
    s.court->inMotion = true;
    s.court->balls[0].position.x = -0.5f;
    display.Draw(s);
    // The second write is the court's first picture. Neither the shift of 0.01 nor the move to
    // -0.5 while in motion adds another.
    EXPECT_EQ(out.written.size(), 2u);
    s.court->inMotion = false;
    display.Draw(s);
    // Now still, the ball is drawn at the place it reached while the court was left out.
    EXPECT_EQ(out.written.size(), 3u);

    display.ShowMessage("there is no button 4 here (1 to 1)");
    display.ShowMessage("");
    ASSERT_EQ(out.written.size(), 4u);
    EXPECT_EQ(out.written[3], "there is no button 4 here (1 to 1)\n");
}

TEST(TerminalDisplayTest, TerminalRedrawsInPlaceWithTheMessageAndAPrompt) {
    RecordingSink out;
    TerminalDisplay::Options options;
    options.terminal = true;
    TerminalDisplay display(out.sink(), options);
    DisplaySnapshot s;
    s.layers = {{"Start", {}, {Labelled("Play")}, true}};
    display.Draw(s);
    display.Draw(s);
    display.ShowMessage("unknown command \"x\" (type help)");
    display.ShowMessage("");
    ASSERT_EQ(out.written.size(), 3u);
    // The cursor goes home (ESC[H), each line clears its own remainder (ESC[K) and the rest of the
    // screen is cleared last (ESC[J), so nothing of a longer earlier screen stays behind.
    EXPECT_EQ(out.written[0], "\x1b[HStart (dialog)\x1b[K\n[1] Play\x1b[K\n\x1b[J> ");
    EXPECT_EQ(
        out.written[1],
        "\x1b[HStart (dialog)\x1b[K\n[1] Play\x1b[K\nunknown command \"x\" (type help)\x1b[K\n\x1b[J> ");
    // An empty message takes the earlier one off the screen, which brings back the first picture
    // exactly.
    EXPECT_EQ(out.written[2], out.written[0]);

    // On a short terminal the map gives up rows so that the prompt stays on the screen.
    TerminalDisplay::Options shortScreen = options;
    shortScreen.screenRows = 24;
    TerminalDisplay fitted(out.sink(), shortScreen);
    fitted.Draw(KnownMatch());
    ASSERT_EQ(out.written.size(), 4u);
    const std::string& drawn = out.written[3];
    // 23 line breaks and the prompt's own line fill the 24 rows. In the layout of the full picture
    // above, 14 lines are not map rows, which leaves nine for the map.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), '\n'), 23);
    EXPECT_NE(drawn.find(" 10.00 |"), std::string::npos);  // down to the near end
}

}  // namespace
