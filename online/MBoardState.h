#pragma once
#include <vector>

#include "online/BallData.h"

class QZNetwork;

// Where every ball of the frame lies, sent by the active player once all balls stopped (type BoardState):
// the count, the jack and each thrown ball in the board form, then the end marker -1.
class MBoardState {
public:
    // A bocce frame has at most eight balls, four per player.
    static constexpr int kMaxBalls = 8;
    static constexpr int kEndMarker = -1;

    int ballsCount = 0;
    BallData jack;
    // Eight preallocated records once Init has run; the first `ballsCount` hold the board.
    std::vector<BallData> balls;
    int endMessage = 0;

    // Eight empty ball records and an empty jack.
    void Init();
    // A deep copy of the other board.
    void Init(const MBoardState& other);
    // Clears `to`, then copies id, active, position and velocity.
    static void InitBallData(const BallData& from, BallData& to);

    // Writes the given balls (not this record) in the board form; a missing jack is written as no ball. A
    // frame of more balls than a board holds is not sent.
    static bool Send(const std::vector<BallData>& thrown, const BallData* jack, QZNetwork& network);
    // False, with the record untouched, for a count outside 0..8: the rest of such a message can't be
    // trusted.
    bool Deserialize(QZNetwork& network);
};
