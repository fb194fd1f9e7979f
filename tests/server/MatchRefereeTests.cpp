// The referee of the local match server: starts, turns, throws, simulations, the frame rules, the end of
// the match and its time-outs, on a clock driven by hand.
#include <gtest/gtest.h>

#include "savedata/records/ProtoCodec.h"
#include "server/MatchReferee.h"

namespace {

using namespace std::chrono_literals;
using matchserver::MatchReferee;
using QZBocce::CommandState;

QZBocce::Ball BallAt(const std::string& player, float x, float z, bool destroyed = false) {
    return QZBocce::Ball{
        .Position = QZBocce::Vector3{x, 0.5f, z}, .Player = player, .IsDestroyed = destroyed};
}

// The referee gets players a and b and takes the time as an argument. Its callback fills
// published, and the helpers read the newest state there to decide what to send next.
class MatchRefereeTest : public ::testing::Test {
protected:
    void SetUp() override { Make(MatchReferee::Rules{}); }
    void TearDown() override {
        // Every published state has a greater Index than the one before.
        for (size_t i = 1; i < published.size(); ++i)
            EXPECT_GT(published[i].Index, published[i - 1].Index) << i;
    }
    // The list is emptied first so that Last and the Index check never mix two referees. Start
    // publishes a first state, which the helpers rely on: Last calls back() on the list, which is
    // undefined for an empty one.
    void Make(MatchReferee::Rules rules) {
        published.clear();
        referee =
            std::make_unique<MatchReferee>(std::vector<std::string>{"a", "b"}, rules,
                                           [this](const QZBocce::BocceState& s) { published.push_back(s); });
        referee->Start(now);
    }
    template <class R>
    void Send(const std::string& player, R record) {
        referee->OnMatchMessage(player, proto::Encode(record).value(), now);
    }
    void Started(const std::string& player) { Send(player, QZBocce::PlayerStarted{}); }
    void StartBoth() {
        Started("a");
        Started("b");
    }
    // The reference points into the vector and may dangle once another state is published, so copy
    // whatever is needed after the next Send or Tick.
    const QZBocce::BocceState& Last() const { return published.back(); }
    std::string InTurn() const { return Last().Turn ? Last().Turn->Player : ""; }
    // The player in turn throws; both answer with the world before and the ball at (x, z).
    void Throw(float x, float z, bool destroyed = false, bool targetDestroyed = false) {
        const std::string thrower = InTurn();
        QZBocce::PlayerTurnResponse response;
        response.MessageType = QZBocce::MsgType::MtPlayerTurnResponse;
        response.TurnId = Last().Turn->TurnId;
        Send(thrower, response);
        ASSERT_EQ(Last().State, CommandState::SymulationStart);
        QZBocce::WorldState world = Last().World.value_or(QZBocce::WorldState{});
        world.Balls.push_back(BallAt(thrower, x, z, destroyed));
        // Balls[0] is the target ball when one already lies in the world. Without one it would be
        // the ball just thrown.
        if (targetDestroyed) world.Balls[0].IsDestroyed = true;
        // SymId is read afresh for each player, because the first answer publishes a new state.
        for (const char* player : {"a", "b"})
            Send(player, QZBocce::SymulationResponse{.MessageType = QZBocce::MsgType::MtSymulationResponse,
                                                     .SymId = Last().Symulation->SymId,
                                                     .World = world});
    }
    // Null for a player the last state does not list as started; the pointer holds until the next
    // state is published.
    const QZBocce::PlayerState* Player(const std::string& id) const {
        for (const auto& p : Last().StartedPlayers)
            if (p.PlayerId == id) return &p;
        return nullptr;
    }

    MatchReferee::TimePoint now = MatchReferee::Clock::now();
    std::vector<QZBocce::BocceState> published;
    // Declared after published, so it is destroyed first and its callback cannot write to a list
    // that is gone.
    std::unique_ptr<MatchReferee> referee;
};

TEST_F(MatchRefereeTest, BothStartedOpenTheFirstTurnWithTheTargetBall) {
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(Last().State, CommandState::WaitingToStart);
    EXPECT_GE(Last().Index, 0);
    EXPECT_EQ(Last().PointsToWin, 3);
    EXPECT_TRUE(Last().StartedPlayers.empty());
    Started("a");
    Started("a");
    Started("stranger");
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(Last().StartedPlayers.size(), 1u);
    Started("b");
    // The last start publishes two states at once: first both players listed while still waiting,
    // then the open turn.
    ASSERT_EQ(published.size(), 4u);
    EXPECT_EQ(published[2].State, CommandState::WaitingToStart);
    EXPECT_EQ(published[2].StartedPlayers.size(), 2u);
    EXPECT_EQ(Last().State, CommandState::PlayerTurn);
    ASSERT_TRUE(Last().Turn && Last().World);
    EXPECT_TRUE(Last().World->Balls.empty());
    EXPECT_EQ(Last().Turn->Player, "a");
    EXPECT_EQ(Last().Turn->StartReason, QZBocce::TurnStartReason::StartGame);
    EXPECT_EQ(Last().Turn->MaxTurns, 4);
    EXPECT_EQ(Last().Turn->TurnDurationMillisec, 30000);
    EXPECT_FALSE(Last().Turn->TurnId.empty());
}

TEST_F(MatchRefereeTest, OnlyThePlayerInTurnThrowsAndOnlyOncePerTurn) {
    StartBoth();
    const size_t before = published.size();
    const std::string turnId = Last().Turn->TurnId;
    QZBocce::PlayerTurnResponse response;
    response.MessageType = QZBocce::MsgType::MtPlayerTurnResponse;
    response.TurnId = turnId;
    // Right turn id, wrong player; the next message has the right player with an id of no open
    // turn.
    Send("b", response);
    response.TurnId = "old";
    Send("a", response);
    EXPECT_EQ(published.size(), before);
    response.TurnId = turnId;
    response.Intensity = 0.5f;
    Send("a", response);
    ASSERT_EQ(published.size(), before + 1);
    EXPECT_EQ(Last().State, CommandState::SymulationStart);
    ASSERT_TRUE(Last().Symulation && Last().Symulation->turnResponse);
    EXPECT_FLOAT_EQ(Last().Symulation->turnResponse->Intensity, 0.5f);
    EXPECT_TRUE(Last().Symulation->RespondedPlayers.empty());
    Send("a", response);
    EXPECT_EQ(published.size(), before + 1);

    // Each answer is listed; a second answer of the same player, another sym id or a world that is not
    // the one before plus the thrown ball count for nothing.
    const std::string symId = Last().Symulation->SymId;
    // The world before the throw was empty, so a valid answer holds one ball, owned by a.
    QZBocce::SymulationResponse answer{.MessageType = QZBocce::MsgType::MtSymulationResponse,
                                       .SymId = symId,
                                       .World = QZBocce::WorldState{.Balls = {BallAt("a", 0, -2)}}};
    Send("a", answer);
    Send("a", answer);
    ASSERT_EQ(Last().Symulation->RespondedPlayers, std::vector<std::string>{"a"});
    QZBocce::SymulationResponse wrong = answer;
    wrong.World->Balls.push_back(BallAt("b", 0, -3));
    Send("b", wrong);
    wrong = answer;
    wrong.SymId = "other";
    Send("b", wrong);
    EXPECT_EQ(Last().State, CommandState::SymulationStart);
    // The refused answers did not use up b's chance to answer: this good one is the second of the
    // two and ends the simulation.
    Send("b", answer);
    EXPECT_EQ(Last().State, CommandState::PlayerTurn);
    EXPECT_NE(Last().Turn->TurnId, turnId);
    EXPECT_EQ(Last().Turn->Player, "b");
    EXPECT_EQ(Last().Turn->StartReason, QZBocce::TurnStartReason::ThrownBall);
}

// The target ball lies at (0, -2). b's first ball is 0.5 away and each of a's four at (3, -6) is 5
// away, the square root of 9 + 16, so a stays behind and throws until he has none left. b's last
// three land about 0.45, 0.57 and 0.72 away. All four of b's balls are nearer than the nearest of
// a's, which gives 4 points, past the 3 needed.
TEST_F(MatchRefereeTest, AFrameIsPlayedByTheRulesOfTheLocalGameAndTheFirstToThePointsWins) {
    StartBoth();
    Throw(0, -2);
    EXPECT_EQ(InTurn(), "b");
    ASSERT_EQ(Last().World->Balls.size(), 1u);
    // b lies nearest: a throws while he does not lead and has balls.
    Throw(0, -2.5f);
    // The target ball a threw first does not count as one of his turns: TurnsStarted is 1 when he
    // opens his first ball turn here and 4 at the last, which is MaxTurns.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(InTurn(), "a") << i;
        // The player in turn has started one ball turn more than he has thrown.
        EXPECT_EQ(Player("a")->TurnsStarted, i + 1);
        EXPECT_EQ(Player("b")->TurnsStarted, 1);
        Throw(3, -6);
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(InTurn(), "b") << i;
        Throw(0.2f * static_cast<float>(i + 1), -1.6f);
    }
    EXPECT_EQ(Last().State, CommandState::MatchComplete);
    EXPECT_EQ(Last().WinnerId, "b");
    EXPECT_EQ(Last().WinReason, QZBocce::WinReasonEnum::PlayerWonByPoints);
    EXPECT_EQ(Player("b")->Score, 4);
    EXPECT_EQ(Player("a")->Score, 0);
    // Nothing after the end.
    const size_t after = published.size();
    Started("a");
    // An hour is past each time limit these tests use, yet a finished match publishes no time-out.
    referee->Tick(now + 1h);
    EXPECT_EQ(published.size(), after);
}

// Undoing puts back the world from before the throw and passes the turn, without charging the
// thrower a ball.
TEST_F(MatchRefereeTest, ATargetBallOffTheCourtUndoesTheThrowAndAFrameOfNoPointsGoesOn) {
    StartBoth();
    Throw(0, -2, true);
    EXPECT_TRUE(Last().World->Balls.empty());
    EXPECT_EQ(InTurn(), "b");
    Throw(0, -2);
    EXPECT_EQ(InTurn(), "a");
    // A ball that knocks the target ball off is undone too.
    Throw(0, -2, false, true);
    EXPECT_EQ(Last().World->Balls.size(), 1u);
    EXPECT_EQ(Player("a")->TurnsStarted, 0);
    EXPECT_EQ(InTurn(), "b");
    // Every ball out: no points, the last thrower throws the next target ball.
    std::string last;
    // Eight throws are four balls for each player, since a's undone throw was not counted. The
    // order is left open, so the loop notes who threw last.
    for (int i = 0; i < 8; ++i) {
        last = InTurn();
        Throw(0, -4, true);
    }
    EXPECT_EQ(Last().State, CommandState::PlayerTurn);
    EXPECT_TRUE(Last().World->Balls.empty());
    EXPECT_EQ(InTurn(), last);
    EXPECT_EQ(Player("a")->Score, 0);
    EXPECT_EQ(Player("b")->Score, 0);
}

// Each round adds 31 seconds to now, past the 30 of a turn, and the first Tick at 29 shows that
// the turn is still open. The fifth time-out in a row, the third for a against two for b, ends the
// match in b's favour.
TEST_F(MatchRefereeTest, TimeOutsPassTheTurnAndTooManyInARowLoseTheMatch) {
    StartBoth();
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) {
        order.push_back(InTurn());
        referee->Tick(now += 29s);
        EXPECT_EQ(InTurn(), order.back());
        referee->Tick(now += 2s);
        // The match's last state need not carry a turn, so the loop stops before reading Turn.
        if (Last().State != CommandState::PlayerTurn) break;
        EXPECT_EQ(Last().Turn->StartReason, QZBocce::TurnStartReason::Timeout);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a", "b", "a"}));
    EXPECT_EQ(Last().State, CommandState::MatchComplete);
    EXPECT_EQ(Last().WinnerId, "b");
    EXPECT_EQ(Last().WinReason, QZBocce::WinReasonEnum::OtherPlayerTimeout);
}

TEST_F(MatchRefereeTest, TheMatchEndsOnExitCancelAbsenceOrOneLateWorld) {
    struct Case {
        const char* name;
        std::function<void()> play;
        CommandState state;
        std::string winner;
        QZBocce::WinReasonEnum reason;
    };
    using Reason = QZBocce::WinReasonEnum;
    for (const Case& c : {
             Case{"an exit",
                  [&] {
                      StartBoth();
                      Send("a",
                           QZBocce::PlayerExitedGame{.MessageType = QZBocce::MsgType::MtPlayerExitedGame});
                  },
                  CommandState::MatchComplete, "b", Reason::OtherPlayerDisconnect},
             Case{"a player who never starts",
                  [&] {
                      Started("a");
                      // A wait of 59 seconds is still allowed and one of 61 is not. Nobody wins,
                      // as the match never began.
                      referee->Tick(now += 59s);
                      ASSERT_EQ(Last().State, CommandState::WaitingToStart);
                      referee->Tick(now += 2s);
                  },
                  CommandState::CancelMatchError, "", Reason::NotWon},
             Case{"an absence beyond the grace time",
                  [&] {
                      StartBoth();
                      referee->SetConnected("b", false, now);
                      referee->Tick(now += 15s);
                      // Coming back, even for no time at all, starts the count of the absence
                      // anew: 30 seconds in two parts are forgiven, while 21 in one stretch end
                      // the match.
                      referee->SetConnected("b", true, now);
                      referee->SetConnected("b", false, now);
                      referee->Tick(now += 15s);
                      ASSERT_EQ(Last().State, CommandState::PlayerTurn);
                      referee->Tick(now += 6s);
                  },
                  CommandState::MatchComplete, "a", Reason::OtherPlayerDisconnect},
         }) {
        SCOPED_TRACE(c.name);
        Make(MatchReferee::Rules{});
        c.play();
        EXPECT_EQ(Last().State, c.state);
        EXPECT_EQ(Last().WinnerId, c.winner);
        EXPECT_EQ(Last().WinReason, c.reason);
    }

    // One world is enough after a wait.
    Make(MatchReferee::Rules{});
    StartBoth();
    QZBocce::PlayerTurnResponse response;
    response.MessageType = QZBocce::MsgType::MtPlayerTurnResponse;
    response.TurnId = Last().Turn->TurnId;
    Send("a", response);
    Send("b", QZBocce::SymulationResponse{.MessageType = QZBocce::MsgType::MtSymulationResponse,
                                          .SymId = Last().Symulation->SymId,
                                          .World = QZBocce::WorldState{.Balls = {BallAt("a", 0, -2)}}});
    // Two seconds after the throw the referee still waits for a, who threw but does not answer; at
    // four it goes on with b's world.
    referee->Tick(now += 2s);
    EXPECT_EQ(Last().State, CommandState::SymulationStart);
    referee->Tick(now += 2s);
    EXPECT_EQ(Last().State, CommandState::PlayerTurn);
    EXPECT_EQ(Last().World->Balls.size(), 1u);
}

}  // namespace
