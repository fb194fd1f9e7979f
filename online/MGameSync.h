#pragma once
#include <vector>

#include "online/BallData.h"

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

    void Send(QZNetwork& network) const;
    // False for a thrown count outside 0..8; the values before it stand.
    bool Deserialize(QZNetwork& network);
};
