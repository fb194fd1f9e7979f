#pragma once
#include "online/MultiplayerRooms.h"

// The coins of one room match. The start takes the entry fee and books a loss in advance, so that a
// player who quits or loses the connection has lost; the end then takes the loss back and pays the prize
// (won), refunds the fee (cancelled) or leaves the loss (lost). Each step happens once: a second start or
// end, or an end without a start, changes nothing.
class RoomMatchBooking {
public:
    enum class End { Won = 0, Lost = 1, Cancel = 2 };

    explicit RoomMatchBooking(const MultiplayerRooms::RoomInfo& room)
        : fee_(room.fee), prize_(room.prize), score_(room.score) {}

    void Start();
    void Finish(End end);

    bool started() const { return started_; }
    bool finished() const { return finished_; }
    // The coins the start took (the fee, or the whole balance when it was short).
    int feeTaken() const { return feeTaken_; }
    int prize() const { return prize_; }

private:
    int fee_ = 0;
    int prize_ = 0;
    float score_ = 0;
    int feeTaken_ = 0;
    bool started_ = false;
    bool finished_ = false;
};
