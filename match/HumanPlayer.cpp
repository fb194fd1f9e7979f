/*
 * Turns pointer input into a throw for a person on this device. StartThrow readies the ball and
 * the arrow and sets inThrow; from then on Update aims while the button is held and throws when it
 * is let go. The arrow carries the aim between the two: Aim points it through the match
 * controller, and ThrowFromArrow reads the target back from it.
 */
#include "match/HumanPlayer.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/Court.h"
#include "match/MatchController.h"
#include "match/MatchUI.h"
#include "platform/QZScreenMetrics.h"
#include "screens/UIBocceBall.h"
#include "ui/InputControl.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kAimInches = 0.45f;
constexpr float kMinAimPixels = 10;
constexpr float kArrowAlpha = 0.5f;

MatchUI* HudOf(const MatchController* match) {
    return match ? match->ui.get() : nullptr;
}

// The look is set only when showing, so callers that hide the icon can pass a null ball.
void ShowBottomBall(const MatchController* match, const BocceShopConfig::BocceConfig* bocce, bool show) {
    MatchUI* hud = HudOf(match);
    UIBocceBall* icon = hud ? hud->bottomBocceBall.get() : nullptr;
    if (!icon) return;
    if (show) icon->SetBocceBall(bocce);
    icon->gameObject()->SetActive(show);
}
}  // namespace

void HumanPlayer::Awake() {
    PlayerBase::Awake();
    floor = engine::Plane(Vector3::up(), {0, Court::aimPlaneHeight, 0});
}

const BocceShopConfig::BocceConfig* HumanPlayer::bocce() const {
    const BocceShopConfig* shop = BocceShopConfig::instance();
    return shop ? shop->GetUsedBocce() : nullptr;
}

// At 160 dots per inch this is 72 pixels; a density of 0 still gives 10.
float HumanPlayer::AimOffsetPixels() {
    return std::max(kAimInches * QZScreenMetrics::instance().YDPI(), kMinAimPixels);
}

// The ball in use can lengthen the reach: a powerExtend of 0.2 makes it 1.15 times as long. The
// jack keeps the base reach.
float HumanPlayer::maxArrowDistanceForBall(const BallBase& b) const {
    float longest = PlayerBase::maxArrowDistanceForBall(b);
    if (b.isJack()) return longest;
    const BocceShopConfig::BocceConfig* used = bocce();
    return longest * (1 + 0.75f * (used ? used->powerExtend : 0));
}

BallBase* HumanPlayer::CreateBall(const engine::Prefab& ballTemplate) {
    // A template without a BallBase gives null, and the jack leaves before a tag or colour is put
    // on it.
    auto* made = ballTemplate.Instantiate()->GetComponent<BallBase>();
    if (!made || made->isJack()) return made;
    made->SetPlayerTag(PlayerTag());
    made->AssembleBallWithPlayerSettings();
    made->SetBallColor(PlayerColor());
    return made;
}

void HumanPlayer::StartThrow() {
    BallBase* held = ball.get();
    ArrowController* aim = arrow.get();
    if (!held || !aim) return;
    held->ResetPositionTo(IdleBallPosition);
    // Read after the reset, or the arrow would start from the ball's previous place.
    aim->SetOrigin(held->getBallPosition());
    aim->PointToIdle();
    aim->Show();
    aim->SetBocceConfig(bocce());
    engine::Color color = PlayerColor();
    color.a = kArrowAlpha;
    aim->SetColor(color);
    inThrow = true;
    if (!held->isJack()) ShowBottomBall(match.get(), bocce(), true);
}

// adjustingDirection remembers the press, so its end is noticed once. A finger lifted during a
// pause is acted on at the first update after it.
void HumanPlayer::Update() {
    const MatchController* controller = match.get();
    if (!controller || controller->isPaused || !inThrow) return;
    MatchUI* hud = HudOf(controller);
    const InputControl* input = hud ? hud->input.get() : nullptr;
    if (input && input->mouseButton) {
        adjustingDirection = true;
        Aim();
    } else if (adjustingDirection) {
        ThrowFromArrow();
    }
}

void HumanPlayer::Aim() {
    engine::Camera* camera = engine::Camera::main();
    ArrowController* aim = arrow.get();
    MatchController* controller = match.get();
    if (!camera || !aim || !controller) return;
    Vector2 pointer = engine::Input::MousePosition();
    Vector3 ballOnScreen = camera->WorldToScreenPoint(aim->origin);
    Vector2 origin(ballOnScreen.x, ballOnScreen.y);
    Vector2 d = pointer - origin;
    Vector2 aimPoint = origin + d.Normalized() * (d.Magnitude() + AimOffsetPixels());
    engine::Ray ray = camera->ScreenPointToRay({aimPoint.x, aimPoint.y, 0});
    float enter = 0;
    // When the ray misses the plane the arrow keeps its last aim.
    if (floor.Raycast(ray, enter)) controller->PointArrow(ray.GetPoint(enter));
}

void HumanPlayer::ThrowFromArrow() {
    BallBase* held = ball.get();
    ArrowController* aim = arrow.get();
    // Cleared before the early returns, so one release is handled once.
    adjustingDirection = false;
    if (!held || !aim) return;
    Vector3 target = aim->worldPosition(minArrowDistanceForBall(*held), maxArrowDistanceForBall(*held));
    // Written as a negation because comparisons with NaN are false. With the limit at 7, a target
    // at z 7 is thrown and one at 7.1 is not.
    if (!(target.z <= minThrowZ)) {
        // Pointing back at the thrower (or nowhere, NaN): no throw, aim again.
        aim->PointToIdle();
        // inThrow stays set, so the next press aims again.
        return;
    }
    held->ThrowBallToPosition(target);
    aim->Hide(true);
    ShowBottomBall(match.get(), nullptr, false);
    // While this is set the match controller ignores reports that a ball has stopped.
    inThrow = false;
}
