#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"

namespace OrvaneGames::Bocce::V2 {

class BocceBall;
class BoccePlayer;

using BallList = std::vector<engine::Ref<BocceBall>>;

enum class BallToTargetComparison { Closest = 0, Furthest = 1 };

struct BallDistance {
    engine::Ref<BocceBall> ball;
    float distance = 0;
    bool isFound() const { return ball.get() != nullptr; }
};

// Who leads the frame now, with which balls, and how many points that would score. Inactive (nobody
// leads) without a target ball in play or without a player ball in play.
struct CircleRangeMeasure {
    engine::Ref<BocceBall> targetBall;
    engine::Ref<BocceBall> furthestBall;
    engine::Ref<BocceBall> closestBall;
    engine::Ref<BocceBall> endOfScoringBall;
    int scoringBalls = 0;
    int playerToShowTag = 0;

    bool isActive() const { return targetBall.get() && furthestBall.get(); }
};

// One player's view over the shared list of court balls, in which index 0 is the target ball. A ball
// whose object was destroyed counts as absent. Each query refills its own result list, so a list
// returned by a query is overwritten by the next call of the same query.
class Player {
public:
    int playerIndex() const { return playerIndex_; }
    const BallList* balls = nullptr;

    BocceBall* targetBall() const;
    const std::vector<BocceBall*>& thrownBalls();
    const std::vector<BocceBall*>& thrownBallsInGame();
    BallDistance closestBallToTarget();
    BallDistance furthestBallFromTarget();
    static float DistanceToTarget(const BocceBall& ball, const BocceBall& target);
    const std::vector<BocceBall*>& BallsBelowDistance(float maxDistance);
    BocceBall* FurthestBallBelowDistance(float maxDistance);
    BocceBall* FurthestBallBelowBall(const BocceBall* ball);
    static void FillBallsForPlayer(int playerIndex, const BallList* list, const BocceBall* target,
                                   std::vector<BocceBall*>& result);
    static BallDistance FindBallToTarget(const std::vector<BocceBall*>& list, const BocceBall* target,
                                         BallToTargetComparison comparison);
    void Init(int playerIndex, const BallList* list);

private:
    int playerIndex_ = 0;
    std::vector<BocceBall*> ballsBelowDistance_;
    std::vector<BocceBall*> thrownBallsInGame_;
    std::vector<BocceBall*> thrownBalls_;
};

// The two players' views over the court balls and the measure of the frame. The list is not owned: it
// must outlive the set (the mechanics holder's list does).
class PlayerSet {
public:
    std::array<Player, 2>& players() { return players_; }
    const BallList* balls = nullptr;

    void Init(const BallList* list);
    Player& GetPlayer(int playerIndex);
    Player& OtherPlayer(int playerIndex);
    BocceBall* targetBall() const;
    bool IsAllBallsThrown(const BoccePlayer& player, int maxBalls);
    bool IsAllBallsThrown(int maxBalls);
    CircleRangeMeasure GetRangeMeasure(const BallList* list);

private:
    std::array<Player, 2> players_;
};

}  // namespace OrvaneGames::Bocce::V2
