#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "online/BallData.h"

class BallBase;
class QZNetwork;

// The whole match as the player who waited sees it, sent to the player who came back (type GameSync).
// Tags and scores are the sender's: the sender is tag 0 and player 1.
class MGameSync {
public:
    // A frame has at most eight balls; a longer list is refused on reading.
    static constexpr int kMaxBalls = 8;

    int activePlayerTag = 0;
    int p1Score = 0;
    int p2Score = 0;
    bool isJackThrown = false;
    BallData jack;
    std::vector<BallData> thrown;
    // The active player is aiming.
    bool inThrow = false;
    BallData inThrowBall;
    bool isCamMoving = false;
    bool trackingBall = false;

    // Fills the ball records from the live balls; `trackingBall` tells whether any of them is tracked.
    void InitBallData(bool jackThrown, const BallBase* liveJack,
                      const std::vector<engine::Ref<BallBase>>& balls, bool aiming, const BallBase* inHand);
    static void SetBallData(BallData& record, const BallBase& ball);

    void Send(QZNetwork& network) const;
    // False for a thrown count outside 0..8; the values before it stand.
    bool Deserialize(QZNetwork& network);
};
