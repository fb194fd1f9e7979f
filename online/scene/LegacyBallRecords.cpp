/*
 * Copies live balls into the flat records of the legacy messages. SyncRecord builds on
 * BoardRecord; SendBoard uses the board form and sends at once, while FillGameSync uses the sync
 * form and leaves sending to its caller. In both, a thrown ball that no longer exists keeps its
 * place in the list.
 */
#include "online/scene/LegacyBallRecords.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallBase.h"
#include "online/MBoardState.h"
#include "online/MGameSync.h"

namespace LegacyBallRecords {

BallData BoardRecord(const BallBase& ball) {
    BallData record;
    record.ballID = 0;
    record.ballActive = ball.gameObject()->activeSelf() ? 1 : 0;
    record.ballPosition = ball.getBallPosition();
    // A ball without a rigid body gets a default velocity.
    record.ballVelocity = ball.myBody ? ball.myBody->velocity() : engine::Vector3{};
    return record;
}

BallData SyncRecord(const BallBase& ball) {
    BallData record = BoardRecord(ball);
    record.startPosition = ball.startPosition;
    record.playerTag = ball.PlayerTag();
    record.isDrowned = ball.hasDrowned;
    return record;
}

bool SendBoard(const std::vector<engine::Ref<BallBase>>& thrown, const BallBase* jack, QZNetwork& network) {
    std::vector<BallData> records;
    records.reserve(thrown.size());
    for (const auto& ref : thrown) {
        if (const BallBase* ball = ref.get()) {
            records.push_back(BoardRecord(*ball));
        } else {
            // With the second of three balls gone, three records still go out, the middle one
            // cleared, so later balls keep their index.
            BallData none;
            none.ClearBall();
            records.push_back(none);
        }
    }
    if (!jack) return MBoardState::Send(records, nullptr, network);
    const BallData jackRecord = BoardRecord(*jack);
    return MBoardState::Send(records, &jackRecord, network);
}

void FillGameSync(MGameSync& sync, bool jackThrown, const BallBase* jack,
                  const std::vector<engine::Ref<BallBase>>& thrown, bool aiming, const BallBase* inHand) {
    // Every field set here is reset first, so a sync object can be filled again without keeping
    // old balls.
    sync.trackingBall = false;
    sync.isJackThrown = jackThrown;
    sync.jack = BallData{};
    if (jackThrown && jack) {
        sync.jack = SyncRecord(*jack);
        if (jack->trackingBall) sync.trackingBall = true;
    }
    sync.thrown.clear();
    for (const auto& ref : thrown) {
        // A missing ball leaves this default record in its slot.
        BallData& record = sync.thrown.emplace_back();
        if (const BallBase* ball = ref.get()) {
            record = SyncRecord(*ball);
            if (ball->trackingBall) sync.trackingBall = true;
        }
    }
    sync.inThrow = aiming;
    sync.inThrowBall = BallData{};
    if (aiming && inHand) sync.inThrowBall = SyncRecord(*inHand);
}

}  // namespace LegacyBallRecords
