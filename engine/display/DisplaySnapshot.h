#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// What a player would see at the end of a frame, as plain data: any display (the terminal, later a window)
// draws it, and the typed commands resolve "tap 2" against it. The game fills it; two snapshots compare
// equal when a display would show the same.

struct DisplayButton {
    std::string label;
    bool enabled = true;
    // The button's object: a tap goes to it through the input camera unless the game taps for itself.
    Ref<SceneObject> object;

    // The label on one line: line breaks and runs of blanks as one space, trimmed.
    std::string Caption() const;
    bool operator==(const DisplayButton&) const = default;
};

struct DisplayLayer {
    std::string name;
    std::vector<std::string> texts;  // the visible labels, in reading order
    std::vector<DisplayButton> buttons;
    bool dialog = false;
    bool operator==(const DisplayLayer&) const = default;
};

// A point on the court seen from above: across (x) and along (z) the court, in world units.
struct CourtPoint {
    float x = 0;
    float z = 0;
    bool operator==(const CourtPoint&) const = default;
};

struct DisplayBall {
    CourtPoint position;
    int owner = 0;  // index of the owner among the HUD's players
    Color color = Color::white();
    bool operator==(const DisplayBall&) const = default;
};

// What the player on turn holds before the throw: a ball, or the jack.
struct DisplayHeldBall {
    CourtPoint position;
    int owner = 0;  // index of the holder among the HUD's players
    bool jack = false;
    Color color = Color::white();
    bool operator==(const DisplayHeldBall&) const = default;
};

// The court seen from above. Throws travel towards smaller z, from a thrower beyond maxZ.
struct DisplayCourt {
    float minX = -1;
    float maxX = 1;
    float minZ = -1;
    float maxZ = 1;
    std::optional<float> stopLineZ;
    std::optional<CourtPoint> jack;  // on the court
    std::vector<DisplayBall> balls;  // the active ones on the court
    std::optional<DisplayHeldBall> inHand;
    std::optional<CourtPoint> aimTarget;
    // Something moves by itself (a ball rolling, an aim being dragged): a log may wait for the still picture.
    bool inMotion = false;
    bool operator==(const DisplayCourt&) const = default;
};

struct DisplayPlayer {
    std::string name;
    int score = 0;
    Color color = Color::white();
    bool operator==(const DisplayPlayer&) const = default;
};

struct DisplayHud {
    std::array<DisplayPlayer, 2> players;
    int turn = -1;     // index of the player on turn, -1 for none
    std::string text;  // what the match says now ("You Win!", ...)
    bool operator==(const DisplayHud&) const = default;
};

struct DisplaySnapshot {
    std::string scene;
    std::vector<DisplayLayer> layers;  // the active layers, the top one last
    std::optional<DisplayCourt> court;
    std::optional<DisplayHud> hud;

    // The top layer, or null without layers.
    const DisplayLayer* TopLayer() const { return layers.empty() ? nullptr : &layers.back(); }
    bool operator==(const DisplaySnapshot&) const = default;
};

}  // namespace engine
