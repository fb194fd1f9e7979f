/*
 * Drives the widgets of one player's board from values the match hands in; missing widgets are
 * skipped. Point slots, colours and score share pointsToWin and colour, so SetPointsToWin belongs
 * before SetColour, and both before SetScore. The turn timer runs through SetTime into
 * SetFillAmount, which picks the colour for the share of time left.
 */
#include "match/UIPlayerScoreBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/GameConstants.h"
#include "screens/UIBocceBall.h"

using engine::Color;

namespace {
// The inner dots shine brighter than the board's colour.
constexpr float kDotBrightness = 1.75f;
constexpr float kInactiveAlpha = 0.5f;

void SetWidgetColor(engine::SceneObject* object, Color color) {
    if (auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr) widget->SetColor(color);
}

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace

void UIPlayerScoreBoard::Awake() {
    if (engine::Sprite* top = topLayer.get()) {
        top->SetAlpha(1);
        top->SetFillAmount(1);
    }
    if (timer) timer->gameObject()->SetActive(false);
}

int UIPlayerScoreBoard::slotCount() const {
    // Zero without a strip, which also makes Dot return null before it touches the missing parent.
    return score ? static_cast<int>(score->ChildCount()) : 0;
}

engine::SceneObject* UIPlayerScoreBoard::Dot(int slot) const {
    if (slot < 0 || slot >= slotCount()) return nullptr;
    engine::SceneObject* holder = score->GetChild(static_cast<size_t>(slot));
    return holder && holder->ChildCount() > 0 ? holder->GetChild(0) : nullptr;
}

int UIPlayerScoreBoard::ShownPoints() const {
    int shown = 0;
    for (int i = 0; i < pointsToWin; ++i) {
        const engine::SceneObject* dot = Dot(i);
        const auto* grow = dot ? dot->GetComponent<engine::TweenWidth>() : nullptr;
        // A running tween is enabled and a finished one has reached factor 1, so a dot counts from
        // the moment SetScore starts it and goes on counting after the animation.
        if (grow && (grow->enabled() || grow->tweenFactor() >= 1)) ++shown;
    }
    return shown;
}

bool UIPlayerScoreBoard::ShownActive() const {
    const engine::Sprite* top = topLayer.get();
    return top && top->gameObject()->activeInHierarchy();
}

void UIPlayerScoreBoard::SetNameAndFlag(const std::string& playerName, int flagIndex) {
    if (name) name->SetText(playerName);
    if (flag) flag->SetSpriteName(GameConstants::Instance().CountryForFlag(flagIndex).spriteName);
}

void UIPlayerScoreBoard::SetPointsToWin(int count) {
    // The strip cannot show more points than it has slots.
    int slots = slotCount();
    if (count > slots)
        engine::Log::Warning("A target of " + std::to_string(count) + " points on a board of " +
                             std::to_string(slots) + " slots: showing " + std::to_string(slots));
    pointsToWin = std::clamp(count, 0, slots);
}

void UIPlayerScoreBoard::SetColour(Color color) {
    if (topLayer) topLayer->SetColor(color);
    colour = color;
    Color bright{color.r * kDotBrightness, color.g * kDotBrightness, color.b * kDotBrightness, 0};
    for (int i = 0; i < slotCount(); ++i) {
        SetWidgetColor(Dot(i), bright);
        // Only the slots of the target show.
        if (i >= pointsToWin) SetWidgetColor(score->GetChild(static_cast<size_t>(i)), WithAlpha(color, 0));
    }
}

// With 7 slots, 3 points and 2 pending, slots 6, 5 and 4 start their grow tweens, 3 and 2 take the
// board's colour, and 1 and 0 turn transparent. Pending points are cut to the room left: 6 points
// and 3 pending show one pending dot.
void UIPlayerScoreBoard::SetScore(int points, int pending) {
    const int slots = pointsToWin;
    const int confirmed = std::min(points, slots);
    const int shown = confirmed + std::min(slots - confirmed, pending);
    // The strip fills from its last slot backwards.
    for (int i = 0; i < slots; ++i) {
        engine::SceneObject* dot = Dot(slots - 1 - i);
        if (!dot) continue;
        if (i < confirmed) {
            if (auto* width = dot->GetComponent<engine::TweenWidth>()) width->SetEnabled(true);
            if (auto* height = dot->GetComponent<engine::TweenHeight>()) height->SetEnabled(true);
        } else {
            SetWidgetColor(dot, WithAlpha(colour, i < shown ? colour.a : 0));
        }
    }
}

Color UIPlayerScoreBoard::TimerColor(float fill) const {
    if (ballColors.empty()) return Color::green();
    // The steps are compared with the time used, not the time left, and must be listed with rising
    // maxValue. With steps up to 0.5 and 1, a fill of 0.4 means 0.6 used and takes the second.
    const float used = 1 - fill;
    for (const ColorDef& step : ballColors)
        if (step.maxValue >= used) return step.color;
    return ballColors.back().color;
}

void UIPlayerScoreBoard::SetFillAmount(float fill) {
    engine::Sprite* top = topLayer.get();
    if (!top) return;
    Color step = TimerColor(fill);
    // Keeps the layer's own alpha, so a colour step cannot change its transparency.
    top->SetColor(WithAlpha(step, top->alpha()));
    top->SetFillAmount(fill);
}

// With 5 seconds left of 20 the fill is 0.25. The label is switched on here because Awake,
// HideTime and SetActive switch it off.
void UIPlayerScoreBoard::SetTime(float secondsLeft, float turnLength) {
    // A turn without length has no time to share out.
    SetFillAmount(turnLength > 0 ? std::clamp(secondsLeft / turnLength, 0.0f, 1.0f) : 0);
    if (engine::Label* label = timer.get()) {
        label->gameObject()->SetActive(true);
        // Converting a float outside the int range is undefined, hence the clamp; a value that is
        // not finite shows 0. The fraction is cut off, so 4.9 seconds read as 4.
        int whole = std::isfinite(secondsLeft) ? static_cast<int>(std::clamp(secondsLeft, -1e9f, 1e9f)) : 0;
        label->SetText(std::to_string(whole));
    }
}

void UIPlayerScoreBoard::HideTime() {
    if (timer) timer->gameObject()->SetActive(false);
    // A full layer also takes the timer colour back to the one for no time used.
    SetFillAmount(1);
}

void UIPlayerScoreBoard::SetBocce(const BocceShopConfig::BocceConfig* ball) {
    for (const auto& icon : ballsList)
        if (icon) icon->SetBocceBall(ball);
}

void UIPlayerScoreBoard::RemoveBall(int index) {
    if (index < 0 || index >= static_cast<int>(ballsList.size())) return;
    // The icon is only hidden and keeps its place in the list, so the other indices stay valid and
    // ResetBalls can show it again.
    if (UIBocceBall* icon = ballsList[static_cast<size_t>(index)].get()) icon->gameObject()->SetActive(false);
}

void UIPlayerScoreBoard::ResetBalls() {
    for (const auto& icon : ballsList)
        if (icon) icon->gameObject()->SetActive(true);
}

void UIPlayerScoreBoard::SetActive(bool active) {
    // The timer goes off for both states; the next SetTime brings it back for the player on turn.
    if (timer) timer->gameObject()->SetActive(false);
    if (topLayer) topLayer->gameObject()->SetActive(active);
    SetFillAmount(1);
    if (bck) bck->SetAlpha(active ? 1 : kInactiveAlpha);
}
