#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/records/QZBocceRecords.h"

namespace matchserver {

// The match logic of one room: keeps the match state, takes the players' match messages, opens the turns,
// collects the simulated worlds, applies the frame rules and ends the match. Every change is handed to
// `publish` as the whole state with an Index greater than any before. Time is given by the caller, so the
// time-outs can be driven by hand; it is not thread-safe (the server calls it on its I/O thread).
class MatchReferee {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;
    using Publish = std::function<void(const QZBocce::BocceState&)>;

    struct Rules {
        int pointsToWin = 3;
        int ballsEachPlayer = 4;
        // A turn without a throw in this time passes on with StartReason Timeout.
        std::chrono::milliseconds turnDuration{30000};
        // This many time-outs in a row of one player lose him the match.
        int timeoutsToLose = 3;
        // Both must have started by then, or the match is cancelled.
        std::chrono::milliseconds startWait{60000};
        // Once one world has come in, the other is waited for this long.
        std::chrono::milliseconds symWaitAfterOne{3000};
        // A simulation that no one answers in this time leaves the world as it was.
        std::chrono::milliseconds symWait{30000};
        // A player away from the room for longer loses the match.
        std::chrono::milliseconds reconnectGrace{20000};
    };

    // `players` are the two match-service user ids; the first throws the first target ball.
    MatchReferee(std::vector<std::string> players, Rules rules, Publish publish);

    // Publishes the first state (WaitingToStart).
    void Start(TimePoint now);
    // One encoded QZBocce message of the player (a MsgMatchMessage's Data).
    void OnMatchMessage(const std::string& player, const std::string& bytes, TimePoint now);
    // The player has (or no longer has) a connection in the room.
    void SetConnected(const std::string& player, bool connected, TimePoint now);
    // Applies the time-outs.
    void Tick(TimePoint now);

    const QZBocce::BocceState& State() const { return state_; }
    bool IsOver() const;

    // The frame's measure on a world: the leading player (-1 for none) and the balls he would score.
    struct Measure {
        int leader = -1;
        int scoringBalls = 0;
    };
    Measure MeasureWorld(const QZBocce::WorldState& world) const;

private:
    int IndexOf(const std::string& player) const;
    int Thrown(int player) const;
    bool IsTargetTurn() const { return world_.Balls.empty(); }
    QZBocce::PlayerState* Started(int player);
    void PublishState();
    void BeginTurn(int player, QZBocce::TurnStartReason reason, TimePoint now);
    void AfterThrow(int thrower, TimePoint now);
    void ResolveSymulation(TimePoint now);
    void TimeOut(TimePoint now);
    void Complete(int winner, QZBocce::WinReasonEnum reason);
    bool IsAcceptableWorld(const QZBocce::WorldState& world) const;

    std::vector<std::string> players_;
    Rules rules_;
    Publish publish_;
    QZBocce::BocceState state_;
    QZBocce::WorldState world_;
    int scores_[2] = {0, 0};
    // Ball turns of this frame lost to a time-out.
    int forfeited_[2] = {0, 0};
    int timeoutsInARow_[2] = {0, 0};
    int inTurn_ = 0;
    int nextId_ = 1;
    TimePoint created_{};
    TimePoint turnStarted_{};
    TimePoint symStarted_{};
    std::optional<TimePoint> firstWorld_;
    std::map<int, QZBocce::WorldState> worlds_;
    std::map<int, TimePoint> away_;
    int disconnects_[2] = {0, 0};
};

}  // namespace matchserver
