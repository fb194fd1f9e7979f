/*
 * Turns the players' messages and the passing of time into one sequence of published match states.
 * A match goes from WaitingToStart into a loop of PlayerTurn and SymulationStart, and ends in
 * MatchComplete or CancelMatchError, after which messages and ticks change nothing. In the loop a
 * throw opens a simulation, the players' worlds settle it, and AfterThrow picks the next player or
 * scores the frame. world_ holds the last settled world with the target ball at index 0; while it
 * is empty, the target is still to be thrown. Start must come first, because Tick measures the
 * start wait from the time it stores.
 */
#include "server/MatchReferee.h"

#include <algorithm>
#include <cmath>

#include "savedata/records/ProtoCodec.h"

namespace matchserver {

namespace {

using QZBocce::CommandState;

// A missing position is measured as a default Vector3, which is why Finite can let one through.
float Distance(const std::optional<QZBocce::Vector3>& a, const std::optional<QZBocce::Vector3>& b) {
    const QZBocce::Vector3 p = a.value_or(QZBocce::Vector3{});
    const QZBocce::Vector3 q = b.value_or(QZBocce::Vector3{});
    const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool Finite(const std::optional<QZBocce::Vector3>& v) {
    return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z));
}

// Counts from the steady clock's own epoch, not from a calendar date, so only the difference
// between two such values has a meaning.
int64_t Millis(MatchReferee::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

MatchReferee::MatchReferee(std::vector<std::string> players, Rules rules, Publish publish)
    : players_(std::move(players)), rules_(rules), publish_(std::move(publish)) {
    // Cuts or pads the list to two, so that the indices 0 and 1 used throughout are valid; a
    // missing player becomes an empty id.
    players_.resize(2);
}

bool MatchReferee::IsOver() const {
    return state_.State == CommandState::MatchComplete || state_.State == CommandState::CancelMatchError;
}

int MatchReferee::IndexOf(const std::string& player) const {
    for (int i = 0; i < 2; ++i)
        if (players_[static_cast<size_t>(i)] == player) return i;
    return -1;
}

// The pointer goes into StartedPlayers, so a later push_back there can leave it dangling.
QZBocce::PlayerState* MatchReferee::Started(int player) {
    for (QZBocce::PlayerState& started : state_.StartedPlayers)
        if (started.PlayerId == players_[static_cast<size_t>(player)]) return &started;
    return nullptr;
}

int MatchReferee::Thrown(int player) const {
    // A turn lost to a time-out leaves no ball in the world, so it is added here: two balls thrown
    // and one turn lost make 3.
    int thrown = forfeited_[player];
    // Starts at 1 because the target ball uses up none of a player's balls. Destroyed balls still
    // count as thrown.
    for (size_t i = 1; i < world_.Balls.size(); ++i)
        if (world_.Balls[i].Player == players_[static_cast<size_t>(player)]) ++thrown;
    return thrown;
}

void MatchReferee::Start(TimePoint now) {
    created_ = now;
    state_ = QZBocce::BocceState{};
    state_.State = CommandState::WaitingToStart;
    state_.PointsToWin = rules_.pointsToWin;
    state_.MaxTurns = rules_.ballsEachPlayer;
    state_.CreateTime = Millis(now);
    state_.Index = 0;
    PublishState();
}

void MatchReferee::PublishState() {
    ++state_.Index;
    state_.World = world_;
    for (int i = 0; i < 2; ++i) {
        QZBocce::PlayerState* started = Started(i);
        if (!started) continue;
        started->Score = scores_[i];
        started->DisconnectCount = disconnects_[i];
        started->IsDisconnected = away_.count(i) > 0;
        // During the turn and its simulation the ball is not in world_ yet, so it is added for the
        // player in turn: with 2 thrown, TurnsStarted is 3. A target throw adds nothing.
        const bool ballTurn =
            state_.State == CommandState::PlayerTurn || state_.State == CommandState::SymulationStart;
        started->TurnsStarted = Thrown(i) + (ballTurn && i == inTurn_ && !IsTargetTurn() ? 1 : 0);
    }
    if (publish_) publish_(state_);
}

MatchReferee::Measure MatchReferee::MeasureWorld(const QZBocce::WorldState& world) const {
    Measure measure;
    // Without a target there is nothing to measure against, so the result keeps leader -1 and no
    // scoring balls.
    if (world.Balls.empty() || world.Balls[0].IsDestroyed) return measure;
    const QZBocce::Ball& target = world.Balls[0];
    std::vector<float> distances[2];
    for (size_t i = 1; i < world.Balls.size(); ++i) {
        const QZBocce::Ball& ball = world.Balls[i];
        const int owner = IndexOf(ball.Player);
        if (owner < 0 || ball.IsDestroyed) continue;
        distances[owner].push_back(Distance(ball.Position, target.Position));
    }
    for (auto& list : distances) std::sort(list.begin(), list.end());
    if (!distances[0].empty() && !distances[1].empty()) {
        // An exact tie gives the second player the lead.
        measure.leader = distances[0][0] < distances[1][0] ? 0 : 1;
        // The leader scores each ball at least as near as the other player's nearest one. With
        // distances 1, 2, 5 against 3, 4 the limit is 3, so the first player leads with 2 balls.
        const float limit = distances[1 - measure.leader][0];
        for (float d : distances[measure.leader]) measure.scoringBalls += d <= limit ? 1 : 0;
    } else if (!distances[0].empty() || !distances[1].empty()) {
        // With only one player's balls left on the court, all of them score.
        measure.leader = distances[0].empty() ? 1 : 0;
        measure.scoringBalls = static_cast<int>(distances[measure.leader].size());
    }
    return measure;
}

void MatchReferee::BeginTurn(int player, QZBocce::TurnStartReason reason, TimePoint now) {
    // Read before state_.Turn is replaced below; empty in the first turn of the match.
    const std::string previous = state_.Turn ? state_.Turn->Player : std::string();
    inTurn_ = player;
    turnStarted_ = now;
    QZBocce::TurnParams turn;
    turn.Player = players_[static_cast<size_t>(player)];
    turn.StartTime = Millis(now);
    // Turns and simulations draw on the same counter, so a number is used once in a match and an
    // answer to an earlier turn can't match the current one.
    turn.TurnId = "turn-" + std::to_string(nextId_++);
    turn.TurnDurationMillisec = static_cast<int32_t>(rules_.turnDuration.count());
    turn.StartReason = reason;
    turn.PreviousPlayer = previous;
    turn.MaxTurns = rules_.ballsEachPlayer;
    state_.State = CommandState::PlayerTurn;
    state_.Turn = turn;
    state_.Symulation.reset();
    ++state_.TurnNumber;
    PublishState();
}

void MatchReferee::OnMatchMessage(const std::string& player, const std::string& bytes, TimePoint now) {
    const int who = IndexOf(player);
    if (who < 0 || IsOver()) return;
    // Only the base is decoded here, to learn the type; each case decodes the same bytes again as
    // its full record.
    auto head = proto::Decode<QZBocce::MessageBase>(bytes);
    if (!head) return;
    switch (head->MessageType) {
        case QZBocce::MsgType::MtPlayerStarted: {
            if (state_.State != CommandState::WaitingToStart || Started(who)) return;
            QZBocce::PlayerState started;
            started.PlayerId = player;
            started.IsStarted = true;
            state_.StartedPlayers.push_back(std::move(started));
            PublishState();
            // The second start opens the first turn, so two states go out in a row: the one with
            // both players started, then the turn.
            if (Started(0) && Started(1)) BeginTurn(0, QZBocce::TurnStartReason::StartGame, now);
            return;
        }
        case QZBocce::MsgType::MtPlayerTurnResponse: {
            auto response = proto::Decode<QZBocce::PlayerTurnResponse>(bytes);
            // Only the player in turn, once per turn: a resent response after a reconnect changes nothing.
            if (!response || state_.State != CommandState::PlayerTurn || who != inTurn_ || !state_.Turn ||
                response->TurnId != state_.Turn->TurnId)
                return;
            // An answer in time ends the player's run of time-outs, so only consecutive ones lose
            // the match.
            timeoutsInARow_[who] = 0;
            QZBocce::SymulationState symulation;
            symulation.StartTime = Millis(now);
            symulation.SymId = "sym-" + std::to_string(nextId_++);
            symulation.turnResponse = std::move(*response);
            state_.State = CommandState::SymulationStart;
            state_.Symulation = std::move(symulation);
            symStarted_ = now;
            // Both are cleared for the new simulation, or a world kept from an earlier throw would
            // be counted as an answer to this one.
            firstWorld_.reset();
            worlds_.clear();
            PublishState();
            return;
        }
        case QZBocce::MsgType::MtSymulationResponse: {
            auto response = proto::Decode<QZBocce::SymulationResponse>(bytes);
            if (!response || state_.State != CommandState::SymulationStart || !state_.Symulation ||
                response->SymId != state_.Symulation->SymId || worlds_.count(who))
                return;
            // A refused world leaves no entry in worlds_, so the player can still send another. An
            // accepted one is final.
            if (!response->World || !IsAcceptableWorld(*response->World)) return;
            worlds_[who] = *response->World;
            if (!firstWorld_) firstWorld_ = now;
            state_.Symulation->RespondedPlayers.push_back(player);
            PublishState();
            // With both worlds in there is nothing more to wait for; otherwise Tick settles the
            // simulation when a wait runs out.
            if (worlds_.size() == 2) ResolveSymulation(now);
            return;
        }
        case QZBocce::MsgType::MtPlayerExitedGame:
            Complete(1 - who, QZBocce::WinReasonEnum::OtherPlayerDisconnect);
            return;
        default:
            return;
    }
}

bool MatchReferee::IsAcceptableWorld(const QZBocce::WorldState& world) const {
    // The world before the throw and the thrown ball.
    if (world.Balls.size() != world_.Balls.size() + 1) return false;
    return std::all_of(world.Balls.begin(), world.Balls.end(),
                       [](const QZBocce::Ball& ball) { return Finite(ball.Position); });
}

void MatchReferee::ResolveSymulation(TimePoint now) {
    const int thrower = inTurn_;
    std::optional<QZBocce::WorldState> chosen;
    // The thrower's own world wins even if the other one came first; the other player's is used
    // only when the thrower sent none.
    if (auto own = worlds_.find(thrower); own != worlds_.end())
        chosen = own->second;
    else if (!worlds_.empty())
        chosen = worlds_.begin()->second;
    worlds_.clear();
    firstWorld_.reset();
    // A throw that took the target ball off the court is undone, and so is one that nobody simulated.
    if (chosen && !chosen->Balls.empty() && !chosen->Balls[0].IsDestroyed) world_ = std::move(*chosen);
    AfterThrow(thrower, now);
}

void MatchReferee::AfterThrow(int thrower, TimePoint now) {
    const Measure measure = MeasureWorld(world_);
    // With no leader, as right after the target throw, the thrower is treated as leading, so the
    // turn goes to the other player.
    const int lead = measure.leader >= 0 ? measure.leader : thrower;
    int next = 1 - lead;
    // The player who is behind throws next unless he has no balls left. When both have none, this
    // picks the leader, who then opens the next frame with the target throw.
    if (Thrown(next) >= rules_.ballsEachPlayer) next = lead;
    if (Thrown(0) >= rules_.ballsEachPlayer && Thrown(1) >= rules_.ballsEachPlayer) {
        if (measure.leader >= 0) scores_[measure.leader] += measure.scoringBalls;
        // Emptying the world makes the next turn a target turn. The lost turns are reset with it,
        // or they would shorten the next frame.
        world_ = QZBocce::WorldState{};
        forfeited_[0] = forfeited_[1] = 0;
        for (int i = 0; i < 2; ++i) {
            // Only one player scores in a frame, so at most one can reach pointsToWin here.
            if (scores_[i] < rules_.pointsToWin) continue;
            Complete(i, QZBocce::WinReasonEnum::PlayerWonByPoints);
            return;
        }
    }
    BeginTurn(next, QZBocce::TurnStartReason::ThrownBall, now);
}

void MatchReferee::TimeOut(TimePoint now) {
    const int thrower = inTurn_;
    if (++timeoutsInARow_[thrower] >= rules_.timeoutsToLose) {
        Complete(1 - thrower, QZBocce::WinReasonEnum::OtherPlayerTimeout);
        return;
    }
    if (IsTargetTurn()) {
        // The target ball passes to the other player, as when it is thrown off the court.
        BeginTurn(1 - thrower, QZBocce::TurnStartReason::Timeout, now);
        return;
    }
    // The ball is lost.
    ++forfeited_[thrower];
    const Measure measure = MeasureWorld(world_);
    const int lead = measure.leader >= 0 ? measure.leader : thrower;
    int next = 1 - lead;
    if (Thrown(next) >= rules_.ballsEachPlayer) next = lead;
    if (Thrown(0) >= rules_.ballsEachPlayer && Thrown(1) >= rules_.ballsEachPlayer) {
        // The lost ball was the last of the frame, so AfterThrow scores it as after a real throw.
        AfterThrow(thrower, now);
        return;
    }
    BeginTurn(next, QZBocce::TurnStartReason::Timeout, now);
}

void MatchReferee::Complete(int winner, QZBocce::WinReasonEnum reason) {
    state_.State = CommandState::MatchComplete;
    state_.WinnerId = players_[static_cast<size_t>(winner)];
    state_.WinReason = reason;
    state_.Symulation.reset();
    PublishState();
}

void MatchReferee::SetConnected(const std::string& player, bool connected, TimePoint now) {
    const int who = IndexOf(player);
    if (who < 0) return;
    if (connected) {
        away_.erase(who);
    } else if (!away_.count(who)) {
        // Only the first report of an absence sets the time and the count, so repeated calls can't
        // extend the grace period. Nothing is published here; the change goes out with the next
        // state.
        away_[who] = now;
        ++disconnects_[who];
    }
}

void MatchReferee::Tick(TimePoint now) {
    if (IsOver()) return;
    if (state_.State == CommandState::WaitingToStart) {
        if (now - created_ > rules_.startWait) {
            state_.State = CommandState::CancelMatchError;
            PublishState();
        }
        return;
    }
    for (const auto& [who, since] : away_) {
        // Checked before the turn's own time-out, so an absence that has run out ends the match
        // first. If it has for both, the player with the lower index loses, as the map is walked
        // in order.
        if (now - since <= rules_.reconnectGrace) continue;
        Complete(1 - who, QZBocce::WinReasonEnum::OtherPlayerDisconnect);
        return;
    }
    if (state_.State == CommandState::PlayerTurn && now - turnStarted_ > rules_.turnDuration) {
        TimeOut(now);
    } else if (state_.State == CommandState::SymulationStart) {
        if ((firstWorld_ && now - *firstWorld_ > rules_.symWaitAfterOne) ||
            now - symStarted_ > rules_.symWait)
            ResolveSymulation(now);
    }
}

}  // namespace matchserver
