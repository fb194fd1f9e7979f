/*
 * Measures which player's balls lie nearest the target ball and how many of them score. PlayerSet
 * binds two Player views to one shared ball list, so Init or GetRangeMeasure must supply that list
 * before the other queries can find anything. Each Player filters the list down to its own thrown
 * balls, then selects from those by distance to the target at index 0. GetRangeMeasure combines
 * both players' results into one measure. Nothing is cached between calls: the queries recompute
 * from the balls' current flags and positions.
 */
#include "match/PlayerSet.h"

#include "engine/core/SceneObject.h"
#include "match/BocceBall.h"
#include "match/BoccePlayer.h"

namespace OrvaneGames::Bocce::V2 {

namespace {
// Gate for the measurements: a target that is null, still unthrown or destroyed yields empty lists
// and no found ball.
bool InPlay(const BocceBall* target) {
    return target && target->isThrown && !target->isDestroyed;
}

// Maps any index to 0 or 1. For -1 the C++ remainder is -1, so adding 2 before the second
// remainder gives 1.
int Wrap(int index) {
    return ((index % 2) + 2) % 2;
}
}  // namespace

BocceBall* Player::targetBall() const {
    return balls && !balls->empty() ? (*balls)[0].get() : nullptr;
}

// Balls flagged isDestroyed stay in this list, so IsAllBallsThrown still counts a lost ball as
// used; thrownBallsInGame leaves them out.
const std::vector<BocceBall*>& Player::thrownBalls() {
    FillBallsForPlayer(playerIndex_, balls, targetBall(), thrownBalls_);
    return thrownBalls_;
}

const std::vector<BocceBall*>& Player::thrownBallsInGame() {
    thrownBallsInGame_.clear();
    for (BocceBall* ball : thrownBalls())
        if (!ball->isDestroyed) thrownBallsInGame_.push_back(ball);
    return thrownBallsInGame_;
}

BallDistance Player::closestBallToTarget() {
    return FindBallToTarget(thrownBalls(), targetBall(), BallToTargetComparison::Closest);
}

BallDistance Player::furthestBallFromTarget() {
    return FindBallToTarget(thrownBalls(), targetBall(), BallToTargetComparison::Furthest);
}

float Player::DistanceToTarget(const BocceBall& ball, const BocceBall& target) {
    return (ball.transform().position() - target.transform().position()).Magnitude();
}

const std::vector<BocceBall*>& Player::BallsBelowDistance(float maxDistance) {
    ballsBelowDistance_.clear();
    BocceBall* target = targetBall();
    if (!target) return ballsBelowDistance_;
    // The limit is inclusive, which GetRangeMeasure needs: on an exact tie the leader's closest
    // ball must still count.
    for (BocceBall* ball : thrownBalls())
        if (!ball->isDestroyed && DistanceToTarget(*ball, *target) <= maxDistance)
            ballsBelowDistance_.push_back(ball);
    return ballsBelowDistance_;
}

BocceBall* Player::FurthestBallBelowDistance(float maxDistance) {
    BocceBall* target = targetBall();
    BocceBall* furthest = nullptr;
    float furthestDistance = 0;
    // Without a target the list is empty, so the dereference in the loop is never reached with
    // null.
    for (BocceBall* ball : BallsBelowDistance(maxDistance)) {
        float distance = DistanceToTarget(*ball, *target);
        if (!furthest || distance > furthestDistance) {
            furthest = ball;
            furthestDistance = distance;
        }
    }
    return furthest;
}

// The given ball may belong to either player; only this player's balls, at its distance or nearer,
// are candidates.
BocceBall* Player::FurthestBallBelowBall(const BocceBall* ball) {
    BocceBall* target = targetBall();
    if (!ball || !target) return nullptr;
    return FurthestBallBelowDistance(DistanceToTarget(*ball, *target));
}

void Player::FillBallsForPlayer(int playerIndex, const BallList* list, const BocceBall* target,
                                std::vector<BocceBall*>& result) {
    result.clear();
    if (!list || list->empty() || !InPlay(target)) return;
    for (const auto& ref : *list) {
        BocceBall* ball = ref.get();
        // The target shares the list with the players' balls, so it is excluded by pointer,
        // whatever its own player index.
        if (ball && ball != target && ball->isThrown && ball->playerIndex() == playerIndex)
            result.push_back(ball);
    }
}

BallDistance Player::FindBallToTarget(const std::vector<BocceBall*>& list, const BocceBall* target,
                                      BallToTargetComparison comparison) {
    BallDistance found;
    if (list.empty() || !InPlay(target)) return found;
    for (BocceBall* ball : list) {
        if (!ball || ball == target || !ball->isThrown || ball->isDestroyed) continue;
        float distance = DistanceToTarget(*ball, *target);
        bool better = comparison == BallToTargetComparison::Closest ? distance < found.distance
                                                                    : distance > found.distance;
        // The first valid ball is taken unconditionally: found.distance starts at 0, and no
        // distance could be smaller than that when looking for the closest.
        if (!found.isFound() || better) {
            found.ball = ball;
            found.distance = distance;
        }
    }
    return found;
}

void Player::Init(int playerIndex, const BallList* list) {
    playerIndex_ = playerIndex;
    balls = list;
}

void PlayerSet::Init(const BallList* list) {
    for (int i = 0; i < 2; ++i) players_[static_cast<size_t>(i)].Init(i, list);
    balls = list;
}

Player& PlayerSet::GetPlayer(int playerIndex) {
    return players_[static_cast<size_t>(Wrap(playerIndex))];
}

Player& PlayerSet::OtherPlayer(int playerIndex) {
    return players_[static_cast<size_t>(Wrap(playerIndex + 1))];
}

BocceBall* PlayerSet::targetBall() const {
    return balls && !balls->empty() ? (*balls)[0].get() : nullptr;
}

// While the target is out of play thrownBalls is empty, so the answer is false for any positive
// maxBalls.
bool PlayerSet::IsAllBallsThrown(const BoccePlayer& player, int maxBalls) {
    return static_cast<int>(GetPlayer(player.data.playerIndex).thrownBalls().size()) >= maxBalls;
}

bool PlayerSet::IsAllBallsThrown(int maxBalls) {
    return static_cast<int>(players_[0].thrownBalls().size()) >= maxBalls &&
           static_cast<int>(players_[1].thrownBalls().size()) >= maxBalls;
}

CircleRangeMeasure PlayerSet::GetRangeMeasure(const BallList* list) {
    CircleRangeMeasure measure;
    if (!list || list->empty()) return measure;
    // Rebinds the set and both players to this list, and the binding remains after the call.
    Init(list);
    BocceBall* target = targetBall();
    if (!InPlay(target)) return measure;
    measure.targetBall = target;
    BallDistance c0 = players_[0].closestBallToTarget();
    BallDistance c1 = players_[1].closestBallToTarget();
    if (c0.isFound() && c1.isFound()) {
        // An exact tie gives player 1 the lead.
        const int leader = c0.distance < c1.distance ? 0 : 1;
        Player& lead = players_[static_cast<size_t>(leader)];
        const BallDistance& own = leader == 0 ? c0 : c1;
        const BallDistance& other = leader == 0 ? c1 : c0;
        // The opponent's closest ball limits the scoring zone. With player 0 at distances 1, 2 and
        // 4 and player 1 at 3, player 0 leads, scoringBalls is 2, furthestBall is the one at 2 and
        // endOfScoringBall is the opponent's at 3.
        measure.furthestBall = lead.FurthestBallBelowBall(other.ball.get());
        measure.closestBall = own.ball;
        measure.endOfScoringBall = other.ball;
        measure.scoringBalls = static_cast<int>(lead.BallsBelowDistance(other.distance).size());
        measure.playerToShowTag = own.ball->playerIndex();
    } else if (c0.isFound() || c1.isFound()) {
        // With only one player in play nothing limits the zone, so all of that player's remaining
        // balls score and the furthest one also marks the end.
        Player& only = players_[c0.isFound() ? 0 : 1];
        BallDistance furthest = only.furthestBallFromTarget();
        measure.furthestBall = furthest.ball;
        measure.endOfScoringBall = furthest.ball;
        measure.closestBall = (c0.isFound() ? c0 : c1).ball;
        measure.scoringBalls = static_cast<int>(only.thrownBallsInGame().size());
        measure.playerToShowTag = only.playerIndex();
    }
    return measure;
}

}  // namespace OrvaneGames::Bocce::V2
