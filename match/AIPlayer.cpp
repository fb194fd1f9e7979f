#include "match/AIPlayer.h"

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/MatchController.h"
#include "match/MatchParameters.h"
#include "match/SinglePlayerBocceConfig.h"

namespace {
constexpr float kJackShare = 0.25f;
constexpr float kAimSeconds = 1;
}  // namespace

void AIPlayer::SetDifficulty(int) {}

void AIPlayer::SetDifficulty(const BoccePlayerDefinition::SkillDefinition* skill) {
    if (skill) definition = skill;
}

BallBase* AIPlayer::CreateBall(const engine::Prefab& ballTemplate) {
    auto* made = ballTemplate.Instantiate()->GetComponent<BallBase>();
    if (!made || made->isJack()) return made;
    made->SetPlayerTag(PlayerTag());
    const SinglePlayerBocceConfig* presets = SinglePlayerBocceConfig::instance();
    const auto* look =
        presets ? presets->GetPreset(MatchController::InitParameters()->SinglePlayerOpponentBocce) : nullptr;
    if (look)
        for (const auto& part : look->parts) made->AssembleBall(part.lookIndex, part.type);
    made->SetBallColor(PlayerColor());
    return made;
}

void AIPlayer::StartThrow() {
    if (ArrowController* aim = arrow.get()) aim->SetBocceConfig(nullptr);
}

void AIPlayer::DoStartJackThrow(BallBase& jack) {
    StartThrow();
    jack.ResetPositionTo(IdleBallPosition);
    // Beyond the middle, on the side away from the thrower.
    float z = kJackShare * FieldLength();
    const ArrowController* aim = arrow.get();
    bool fromFront = !aim || aim->origin.z >= 0;
    ThrowBallTo({0, 0, fromFront ? -z : z});
}

void AIPlayer::DoStartBallThrow(BallBase& held) {
    StartThrow();
    held.ResetPositionTo(IdleBallPosition);
    const MatchController* controller = match.get();
    ThrowBallTo(controller ? controller->GetJackPosition() : engine::Vector3::zero());
}

void AIPlayer::ThrowBallTo(engine::Vector3 point) {
    throwTo = point;
    if (ArrowController* aim = arrow.get()) {
        if (const BallBase* held = ball.get()) aim->SetOrigin(held->getBallPosition());
        aim->PointTo(point);
        engine::Color color = PlayerColor();
        color.a = 0.5f;
        aim->SetColor(color);
        aim->Show();
    }
    StartRoutine(LaunchAfterAim());
}

engine::Routine AIPlayer::LaunchAfterAim() {
    co_yield engine::WaitForSeconds{kAimSeconds};
    if (BallBase* held = ball.get()) held->ThrowBallToPosition(throwTo);
    if (ArrowController* aim = arrow.get()) aim->Hide(true);
}
