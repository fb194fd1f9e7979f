#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "online/BallData.h"

class BallBase;
class MGameSync;
class QZNetwork;

// The live balls of the classic match as the legacy match messages carry them.
namespace LegacyBallRecords {

// The board form of a ball: id 0, active 1 or 0, position and velocity.
BallData BoardRecord(const BallBase& ball);
// The sync form: the board form, then the pre-throw position, the owner and the drowned mark.
BallData SyncRecord(const BallBase& ball);

// The board of the frame (type BoardState); false, with nothing sent, for more balls than a board holds.
bool SendBoard(const std::vector<engine::Ref<BallBase>>& thrown, const BallBase* jack, QZNetwork& network);

// Fills the sync's ball records from the live balls; `trackingBall` tells whether the jack or a thrown
// ball is tracked (the ball in hand does not count).
void FillGameSync(MGameSync& sync, bool jackThrown, const BallBase* jack,
                  const std::vector<engine::Ref<BallBase>>& thrown, bool aiming, const BallBase* inHand);

}  // namespace LegacyBallRecords
