/*
 * Replays the opponent's relayed aim on the local arrow. Update resumes one outer coroutine,
 * Follow, which looks for a new control set and runs a nested replay of it; that replay runs one
 * interpolation per sample and draws through ShowState. The levels share one CurrentState, so the
 * clock, the angle and the last accepted sample carry on from set to set within a turn. StartTurn
 * replaces that state, and EndTurn drops the coroutine.
 */
#include "online/screens/BocceRemotePlayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "foundation/QZ.h"
#include "match/ArrowController.h"
#include "match/BPUtil.h"
#include "match/BocceBall.h"
#include "match/GameArguments.h"
#include "match/GameMechanicsUI.h"
#include "online/screens/OnlineBocceGameType.h"

namespace OrvaneGames::Bocce::V2 {

namespace {
// Null when the match, its UI or the arrow is gone. The result does not keep the match alive, so
// look it up again for each use instead of holding it across frames.
ArrowController* ArrowOf(const BoccePlayer::StartTurnArguments& turn) {
    std::shared_ptr<GameArguments> ga = turn.gameArguments.lock();
    GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr;
    return ui ? ui->arrow.get() : nullptr;
}

// An absent vector passes; only one that is present with a NaN or infinite component fails.
bool Finite(const std::optional<QZBocce::Vector3>& v) {
    return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z));
}

bool Finite(const std::optional<QZBocce::Vector2>& v) {
    return !v || (std::isfinite(v->x) && std::isfinite(v->y));
}
}  // namespace

void BocceRemotePlayer::StartTurn(const StartTurnArguments& arguments) {
    if (ArrowController* arrow = ArrowOf(arguments)) {
        arrow->Show();
        arrow->PointToIdle();
    }
    // A new object instead of a reset one: lastAccepted is empty again, so the first sample of
    // this turn is shown at once and not blended from the previous turn.
    currentState = std::make_shared<CurrentState>();
    currentState->player = this;
    currentState->turn = arguments;
    if (const BocceBall* ball = arguments.ball.get()) currentState->position = ball->transform().position();
    action = Follow(currentState);
    // The first step runs here, so a control set already waiting is picked up without losing a
    // frame.
    QZ::UpdateEnumerator(action);
}

void BocceRemotePlayer::EndTurn() {
    action = engine::Routine();
}

void BocceRemotePlayer::Update() {
    QZ::UpdateEnumerator(action);
}

engine::Routine BocceRemotePlayer::Follow(std::shared_ptr<CurrentState> state) {
    // Held weakly and locked afresh on each look, so the routine does not keep a finished match
    // alive and ends by itself once the match is gone.
    std::weak_ptr<GameArguments> weak = state->turn.gameArguments;
    auto gameType = [weak]() -> OnlineBocceGameType* {
        std::shared_ptr<GameArguments> ga = weak.lock();
        return ga ? dynamic_cast<OnlineBocceGameType*>(ga->gameType.get()) : nullptr;
    };
    // Only an online match relays the opponent's aim.
    if (!gameType()) co_return;
    std::shared_ptr<const QZBocce::PlayerControlSet> accepted;
    state->isPanelOpen = false;
    state->isPanelClosing = false;
    for (;;) {
        OnlineBocceGameType* online = gameType();
        if (!online) co_return;
        // Compares the pointers, not the contents. Holding `accepted` also keeps the old set
        // allocated, so a new set cannot turn up at the same address and be taken for the old one.
        if (online->lastControlSet == accepted) {
            co_yield engine::NextFrame{};
            continue;
        }
        accepted = online->lastControlSet;
        if (!accepted || accepted->Set.empty()) {
            co_yield engine::NextFrame{};
            continue;
        }
        engine::Routine replay = MoveThroughControlSet(state, accepted);
        while (QZ::UpdateEnumerator(replay)) co_yield engine::NextFrame{};
    }
}

// A NaN or infinite turn time would never meet the end test in MoveFromToState, and the replay
// would hang on that sample.
bool BocceRemotePlayer::IsUsable(const QZBocce::PlayerControl& c) {
    return std::isfinite(c.Angle) && std::isfinite(c.PowerPercent) && std::isfinite(c.TurnTime) &&
           std::isfinite(c.VerticalDistance) && Finite(c.Position) && Finite(c.FingerPosViewport);
}

engine::Routine BocceRemotePlayer::MoveThroughControlSet(
    std::shared_ptr<CurrentState> s, std::shared_ptr<const QZBocce::PlayerControlSet> set) {
    if (!set || !s) co_return;
    const std::string turnId = s->turn.startTurn ? s->turn.startTurn->turnId : std::string();
    const auto& samples = set->Set;
    // With the clock at 2.0 and samples at 1.0, 1.5 and 2.5, the first is dropped because 2.0 is
    // past 1.5. The move to the second ends at once, but it becomes the start of the span to the
    // third, which then begins about halfway.
    for (size_t i = 0; i < samples.size(); ++i) {
        const QZBocce::PlayerControl& sample = samples[i];
        if (sample.TurnId != turnId || !IsUsable(sample)) continue;
        // Behind already: catch up by leaving out what the clock has overtaken.
        if (i + 1 < samples.size() && s->time > samples[i + 1].TurnTime) continue;
        engine::Routine move = MoveFromToState(s->lastAccepted, sample, s);
        while (QZ::UpdateEnumerator(move)) co_yield engine::NextFrame{};
        s->lastAccepted = sample;
    }
}

// From 350 to 10 the remainder is -340, which becomes 20; from 10 to 350 it is 340, which becomes
// -20. A half turn stays at 180.
float BocceRemotePlayer::ShortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d < 0) d += 360;
    return d > 180 ? d - 360 : d;
}

engine::Routine BocceRemotePlayer::MoveFromToState(std::optional<QZBocce::PlayerControl> from,
                                                   QZBocce::PlayerControl to,
                                                   std::shared_ptr<CurrentState> s) {
    const bool selecting = to.State == QZBocce::PlayerControlState::SelectingBall;
    if (!from) {
        s->mainAngle = to.Angle;
        s->intensity = to.PowerPercent;
        s->intensityDistance = to.VerticalDistance;
        if (!selecting) ShowState(*s);
        s->time = to.TurnTime;
        co_return;
    }
    engine::Vector3 offset;
    if (std::shared_ptr<GameArguments> ga = s->turn.gameArguments.lock()) offset = ga->worldOffset;
    // The start values come from the state and not from `from`, so the arrow moves on from where
    // it was last drawn even when samples in between were skipped.
    const engine::Vector3 startPosition = s->position;
    const float startAngle = s->mainAngle;
    const float startPower = s->intensity;
    const float startDistance = s->intensityDistance;
    const engine::Vector2 startFinger = s->fingerPosition;
    const engine::Vector3 endPosition = BPUtil::ToV3(to.Position ? &*to.Position : nullptr) + offset;
    const engine::Vector2 endFinger = BPUtil::ToV2(to.FingerPosViewport ? &*to.FingerPosViewport : nullptr);
    const float turn = ShortestTurn(startAngle, to.Angle);
    // A clock that lags is lifted to the start sample; one already ahead is kept, so the move
    // begins part of the way in.
    if (s->time < from->TurnTime) s->time = from->TurnTime;
    const float span = to.TurnTime - from->TurnTime;
    for (;;) {
        // Tested before the clock advances, so the frame that passes the end still draws the full
        // target values, and the move finishes on the next one.
        if (s->time > to.TurnTime) {
            s->isFingerDown = to.IsFingerDown;
            if (!selecting) ShowState(*s);
            co_return;
        }
        s->time += engine::Time::DeltaTime();
        // Two samples of the same time: the replay jumps to the second.
        const float t = span > 0 ? engine::Mathf::Clamp01((s->time - from->TurnTime) / span) : 1;
        s->intensity = startPower + t * (to.PowerPercent - startPower);
        s->intensityDistance = startDistance + t * (to.VerticalDistance - startDistance);
        s->position = startPosition + (endPosition - startPosition) * t;
        s->fingerPosition = startFinger + (endFinger - startFinger) * t;
        s->mainAngle = startAngle + t * turn;
        // While moving, the finger counts as down only if both samples have it down; the target's
        // own value applies once the move is over.
        s->isFingerDown = from->IsFingerDown && to.IsFingerDown;
        ShowState(*s);
        co_yield engine::NextFrame{};
    }
}

void BocceRemotePlayer::ShowState(const CurrentState& s) {
    if (!s.turn.ball.get()) return;
    ArrowController* arrow = ArrowOf(s.turn);
    if (!arrow) return;
    arrow->Show();
    if (s.intensity <= 0 || !s.isFingerDown) {
        arrow->PointToIdle();
        return;
    }
    ArrowController::ArrowParams params;
    params.origin = arrow->origin;
    params.intensity = s.intensity;
    params.angle = s.mainAngle;
    arrow->PointTo(params);
}

}  // namespace OrvaneGames::Bocce::V2
