/*
 * Acts out the opponent's turn from received aim points and throws. StartThrow opens the turn by
 * setting inThrow, Update then eases the arrow towards the last received point each frame, and
 * ThrowBall releases the ball and closes the turn.
 */
#include "online/screens/RemotePlayer.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/MatchController.h"
#include "match/services/MatchParameters.h"
#include "match/services/SinglePlayerBocceConfig.h"

namespace {
constexpr float kArrowAlpha = 0.5f;
// Squared speeds below this are no throw.
constexpr float kNoSpeed = 1e-10f;
// The share of the remaining way covered per second of frame time: a 0.05 s frame moves the arrow
// by 0.2 of the gap.
constexpr float kAimFollowRate = 4;
}  // namespace

void RemotePlayer::Awake() {
    PlayerBase::Awake();
    floor = engine::Plane(engine::Vector3::up(), {0, 0.5f, 0});
}

BallBase* RemotePlayer::CreateBall(const engine::Prefab& ballTemplate) {
    auto* made = ballTemplate.Instantiate()->GetComponent<BallBase>();
    // The jack returns before the tag, parts and colour are applied.
    if (!made || made->isJack()) return made;
    made->SetPlayerTag(PlayerTag());
    const auto parameters = MatchController::InitParameters();
    const auto& look = parameters->multiplayerParams.bocceInfo;
    // Parts sent for the multiplayer match win; the single-player opponent's preset is used when
    // that list is empty.
    if (!look.empty()) {
        for (const auto& part : look) made->AssembleBall(part.lookIndex, part.type);
    } else if (const SinglePlayerBocceConfig* presets = SinglePlayerBocceConfig::instance()) {
        // With no preset table the ball keeps the template's look.
        if (const auto* preset = presets->GetPreset(parameters->SinglePlayerOpponentBocce))
            for (const auto& part : preset->parts) made->AssembleBall(part.lookIndex, part.type);
    }
    made->SetBallColor(PlayerColor());
    return made;
}

void RemotePlayer::StartThrow() {
    BallBase* held = ball.get();
    ArrowController* aim = arrow.get();
    if (!held) return;
    // The ball goes back first, because the arrow takes its origin from the ball's position.
    held->ResetPositionTo(IdleBallPosition);
    if (aim) {
        aim->SetOrigin(held->getBallPosition());
        aim->PointToIdle();
        aim->Show();
        aim->HideExtension(true);
        aim->SetBocceConfig(nullptr);
        engine::Color color = PlayerColor();
        color.a = kArrowAlpha;
        aim->SetColor(color);
    }
    // Both points restart together, so the arrow does not drift in from the previous throw's aim.
    remotePointingPosition = IdleBallPosition;
    remoteStartingPosition = IdleBallPosition;
    inThrow = true;
}

void RemotePlayer::Update() {
    if (!inThrow) return;
    // The clamp keeps a frame longer than 0.25 s from overshooting the target.
    const float share = std::clamp(kAimFollowRate * engine::Time::DeltaTime(), 0.0f, 1.0f);
    remoteStartingPosition = remoteStartingPosition + (remotePointingPosition - remoteStartingPosition) * share;
    if (ArrowController* aim = arrow.get()) aim->PointTo(remoteStartingPosition);
}

void RemotePlayer::ThrowBall(engine::Vector3 position, engine::Vector3 velocity) {
    // Returns with inThrow still set, so the turn stays open for a later throw.
    if (velocity.SqrMagnitude() < kNoSpeed) return;
    BallBase* held = ball.get();
    if (!held) return;
    held->RemoteBallUpdate(position, velocity);
    if (ArrowController* aim = arrow.get()) aim->Hide(true);
    // The controller hears of the ball once per turn; a repeated message still updates the ball
    // but is not reported again.
    if (inThrow)
        if (MatchController* controller = match.get()) controller->BallThrown(*held);
    inThrow = false;
}
