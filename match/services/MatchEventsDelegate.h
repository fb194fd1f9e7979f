#pragma once

class MatchController;

// Told when a match starts and how it ended; a match with a delegate leaves its end-of-match bookkeeping
// to it (career stages).
class MatchEventsDelegate {
public:
    virtual ~MatchEventsDelegate() = default;
    virtual void StartMatch(MatchController& controller) = 0;
    // totalScoreDifference: player 0's score minus player 1's.
    virtual void MatchComplete(MatchController& controller, int totalScoreDifference) = 0;
};
