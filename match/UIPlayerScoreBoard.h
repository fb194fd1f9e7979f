#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "profile/BocceShopConfig.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine
class UIBocceBall;

// One player's board on the match HUD: name and flag, a row of ball icons (one per ball of a frame), a
// strip of point slots and a turn timer whose fill and colour show the share of turn time left.
class UIPlayerScoreBoard : public engine::Component {
public:
    // A colour step of the turn timer: applies up to `maxValue`, the share of turn time used.
    struct ColorDef {
        float maxValue = 0;
        engine::Color color = engine::Color::white();
    };

    engine::Ref<engine::Sprite> flag;
    engine::Ref<engine::Label> name;
    // Parent of the point slots; each slot's first child is its inner dot, which carries a width and a
    // height tween (the "scored" animation, disabled until a point is scored).
    engine::Ref<engine::SceneObject> score;
    engine::Ref<engine::SceneObject> balls;
    // Whole seconds left in the turn.
    engine::Ref<engine::Label> timer;
    // The coloured top layer; its fill is the share of turn time left.
    engine::Ref<engine::Sprite> topLayer;
    // Its alpha marks the active player.
    engine::Ref<engine::Sprite> bck;
    engine::Color colour = engine::Color::white();
    // Point slots in use, at most the slots under `score`.
    int pointsToWin = 0;
    std::vector<engine::Ref<UIBocceBall>> ballsList;
    std::vector<ColorDef> ballColors;

    void SetNameAndFlag(const std::string& playerName, int flagIndex);
    void SetColour(engine::Color color);
    // The score as confirmed points and up to `pending` more as the frame's pending points.
    void SetScore(int points, int pending);
    void SetFillAmount(float fill);
    void SetTime(float secondsLeft, float turnLength);
    void HideTime();
    void SetBocce(const BocceShopConfig::BocceConfig* ball);
    // Hides that icon; nothing for an index past the row.
    void RemoveBall(int index);
    void ResetBalls();
    void SetActive(bool active);
    // Clamped to the slots the strip holds.
    void SetPointsToWin(int count);

    // What the board shows, as read from its widgets: the confirmed points (the dots in use that have
    // grown or are growing), and whether it is lit as the player on turn (its top layer shows).
    int ShownPoints() const;
    bool ShownActive() const;

    int slotCount() const;
    // The slot's inner dot, or null.
    engine::SceneObject* Dot(int slot) const;
    // The timer colour for the fill: the first step whose maxValue reaches the time used, else the last;
    // green without steps.
    engine::Color TimerColor(float fill) const;

protected:
    void Awake() override;
};
