// The legacy synced match: the receive gate and its queue, the remote throw, the settlement with its
// rating, quick chat by peer version, and a whole match against a scripted second client.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "match/BallBase.h"
#include "online/MBoardState.h"
#include "online/MGameSync.h"
#include "online/MPresetMessage.h"
#include "online/MThrowBall.h"
#include "online/StandardDeserializer.h"
#include "online/screens/LegacyLeaderboardDisplays.h"
#include "match/MatchUI.h"
#include "match/MultiplayerGameDone.h"
#include "screens/LeaderboardPositionDisplay.h"
#include "tests/online/LegacyMatchFixture.h"
#include "ui/MessageDisplay.h"
#include "ui/UIDialog.h"
#include "online/LegacyLobbyRules.h"
#include "platform/Analytics.h"

namespace {

using engine::Vector3;
using legacytest::LegacyMatchTest;
using MessageType = QZNetworkMessageType;

TEST(LegacyEloTest, TheExpectedScoreAndTheNewRatingFollowTheEloTable) {
    const struct {
        float own, opponent, expected, afterWin, afterLoss;
    } cases[] = {
        {1200, 1200, 0.5f, 1216, 1184},
        {1200, 1600, 1.0f / 11, 1200 + 32 * (1 - 1.0f / 11), 1200 - 32 * (1.0f / 11)},
        {1600, 1200, 10.0f / 11, 1600 + 32 * (1.0f / 11), 1600 - 32 * (10.0f / 11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opponent - c.own);
        EXPECT_NEAR(MultiplayerMatchController::ExpectedEloScore(c.own, c.opponent), c.expected, 1e-5);
        EXPECT_NEAR(MultiplayerMatchController::NewEloRank(c.own, c.opponent, 1, 32), c.afterWin, 1e-3);
        EXPECT_NEAR(MultiplayerMatchController::NewEloRank(c.own, c.opponent, 0, 32), c.afterLoss, 1e-3);
    }
}

// Outside the online mode the controller books nothing and sends nothing.
TEST_F(LegacyMatchTest, AClassicMatchTakesNoFeeAndSendsNothing) {
    auto settings = MatchController::MatchParameters::CreateDefault();
    settings->gameMode = MatchController::GameMode::GameModeArcade;
    MatchController::SetInitParameters(settings);
    engine::SceneManager::LoadScene("MatchScene");
    ASSERT_TRUE(controller());
    controller()->SetNetwork(&local);
    Step(80);
    EXPECT_EQ(QZPlayerSettings::instance().Model().coins, 1000);
    EXPECT_EQ(QZPlayerSettings::instance().Model().multiplayerLoses, 0);
    EXPECT_TRUE(peer.inbox.empty());
    EXPECT_FALSE(controller()->IsMultiplayerDisconnect());
    EXPECT_FALSE(controller()->HasOpponentDeclinedRematch());
}

// Entry: the fee, the advance loss and the advance rating, booked once; the peer waits for BeginGame.
TEST_F(LegacyMatchTest, TheEntryIsBookedOnceAndPlayWaitsForThePeer) {
    MultiplayerMatchController& match = Load(8);
    Step();
    PlayerModel& model = QZPlayerSettings::instance().Model();
    EXPECT_EQ(model.coins, 1000 - legacytest::kFee);
    EXPECT_EQ(model.multiplayerLoses, 1);
    EXPECT_FLOAT_EQ(model.eloRating, 1184);
    EXPECT_EQ(PeerInbox(MessageType::BeginGame), 1);
    Step(60);
    EXPECT_FALSE(human()->inThrow);
    peer.Send(static_cast<int>(MessageType::BeginGame), true, 0);
    ASSERT_TRUE(StepUntil([&] { return human()->inThrow; }, 10));
    // A second BeginGame (a peer that came back) starts nothing again and books nothing again.
    peer.Send(static_cast<int>(MessageType::BeginGame), true, 0);
    Step(5);
    EXPECT_EQ(model.coins, 1000 - legacytest::kFee);
    EXPECT_EQ(model.multiplayerLoses, 1);
    EXPECT_TRUE(match.canReceiveGameMessages);
}

// A tie counts as a win: the advance loss is taken back, the prize paid, the rating of a win; a second
// settlement (a drop and a reconnect that end the match again) books nothing more.
TEST_F(LegacyMatchTest, ATiedScoreIsAWinSettledOnce) {
    MultiplayerMatchController& match = Load(4);
    Step();
    match.playerScores = {3, 3};
    match.OnGameWon();
    PlayerModel& model = QZPlayerSettings::instance().Model();
    EXPECT_EQ(model.multiplayerWins, 1);
    EXPECT_EQ(model.multiplayerLoses, 0);
    EXPECT_EQ(model.coins, 1000 - legacytest::kFee + legacytest::kPrize);
    EXPECT_FLOAT_EQ(model.eloRating, 1216);
    EXPECT_TRUE(match.gameDone);
    match.playerScores = {0, 4};
    match.OnGameWon();
    EXPECT_EQ(model.multiplayerWins, 1);
    EXPECT_EQ(model.multiplayerLoses, 0);
    EXPECT_EQ(model.coins, 1000 - legacytest::kFee + legacytest::kPrize);
}

TEST_F(LegacyMatchTest, TheMatchEndIsReportedWithTheRoomTypesName) {
    MultiplayerMatchController& match = Load(4);
    Step();
    std::vector<std::string> ends;
    Analytics::instance()->onDesignEvent.Add([&ends](const std::string& name, std::optional<float>) {
        if (name.rfind("GameEnd:", 0) == 0) ends.push_back(name);
    });
    match.playerScores = {3, 1};
    match.OnGameWon();
    EXPECT_EQ(ends, std::vector<std::string>{"GameEnd:OnlineMultiplayer:Rookie"});
}

// An opponent older than version 7 sends no player id: only the player's own position shows.
TEST_F(LegacyMatchTest, TheResultScreenShowsTheOwnPositionAndNoneForAnOldPeer) {
    MultiplayerMatchController& match = Load(4);
    Step();
    ASSERT_TRUE(match.ui && match.ui->gameDone);
    auto* positions = match.ui->gameDone->gameObject()->GetComponent<LegacyLeaderboardDisplays>();
    ASSERT_TRUE(positions && positions->display1 && positions->display2);
    EXPECT_FALSE(positions->display1->gameObject()->activeSelf());
    match.playerScores = {3, 1};
    match.OnGameWon();
    // The positions follow the competition report, which has no backend to reach here.
    for (int i = 0; i < 100 && !positions->display1->gameObject()->activeSelf(); ++i) Step();
    EXPECT_TRUE(positions->display1->gameObject()->activeSelf());
    EXPECT_FALSE(positions->display2->gameObject()->activeSelf());
}

TEST_F(LegacyMatchTest, QuickChatGoesOnlyToPeersOfVersionThreeOrMore) {
    for (int version : {2, 3}) {
        SCOPED_TRACE(version);
        SetUp();
        MultiplayerMatchController& match = Load(version);
        Step(3);
        peer.inbox.clear();
        engine::Log::Capture sent;
        match.SendPresetMessage("Nice throw!");
        EXPECT_EQ(PeerInbox(MessageType::MultiplayerMessage), version >= 3 ? 1 : 0);
        EXPECT_EQ(sent.ContainsSubstring("Opponent version doesn't support messaging"), version < 3);
        const MessageDisplay* bubble = match.ui->playerDisplay.get();
        ASSERT_TRUE(bubble && bubble->label);
        EXPECT_EQ(bubble->label->text(), "Nice throw!");
    }
}

// The peer's line is cut for display.
TEST_F(LegacyMatchTest, AnOpponentsLongLineIsCutForDisplay) {
    MultiplayerMatchController& match = Load(8);
    Step();
    MPresetMessage{std::string(5000, 'x')}.Send(peer);
    Step(3);
    const MessageDisplay* bubble = match.ui->opponentDisplay.get();
    ASSERT_TRUE(bubble && bubble->label);
    EXPECT_EQ(bubble->label->text(), std::string(LegacyLobbyRules::kMaxPeerMessage, 'x'));
}

class LegacyTurnTest : public LegacyMatchTest {
protected:
    // The local player throws the jack and a first ball; the turn then passes to the opponent.
    void PlayJackAndFirstBall() {
        Load(4);
        ASSERT_TRUE(ThrowByTouch({0, 0, -3}));
        ASSERT_TRUE(ThrowByTouch({0, 0, -2.4f}));
    }
    void SendThrow(Vector3 velocity) { MThrowBall{0, {0, 0.5f, 4}, velocity}.Send(peer); }
};

// A throw that arrives while the local side is still finishing its own turn waits in the queue and is
// played once the opponent's turn has begun.
TEST_F(LegacyTurnTest, AThrowArrivingWhileTheGateIsClosedIsPlayedAfterTheNextTurnStarts) {
    PlayJackAndFirstBall();
    MultiplayerMatchController& match = *controller();
    // The local board goes out as the gate closes.
    ASSERT_TRUE(StepUntil([&] { return PeerInbox(MessageType::BoardState) == 2; }, 20));
    ASSERT_FALSE(match.canReceiveGameMessages);
    ASSERT_FALSE(remote()->inThrow);
    SendThrow({0, 0, -1});
    Step();
    ASSERT_EQ(match.storedMessages.size(), 1u);
    EXPECT_EQ(match.ThrownCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return match.storedMessages.empty(); }, 10));
    // Played as the opponent's throw: its ball joined the frame.
    EXPECT_EQ(match.ThrownCount(), 2);
    EXPECT_FALSE(remote()->inThrow);
}

TEST_F(LegacyTurnTest, AThrowWithoutSpeedIsIgnored) {
    PlayJackAndFirstBall();
    MultiplayerMatchController& match = *controller();
    ASSERT_TRUE(StepUntil([&] { return remote()->inThrow && match.canReceiveGameMessages; }, 20));
    SendThrow({0, 0, 0});
    Step(5);
    EXPECT_TRUE(remote()->inThrow);
    EXPECT_EQ(match.ThrownCount(), 1);
    SendThrow({0, 0, -1});
    Step(3);
    EXPECT_FALSE(remote()->inThrow);
    EXPECT_EQ(match.ThrownCount(), 2);
}

// However often the arrow moves, the aim goes out at most once a second.
TEST_F(LegacyTurnTest, TheAimGoesOutAtMostOnceASecond) {
    MultiplayerMatchController& match = Load(4);
    ASSERT_TRUE(StepUntil([&] { return human()->inThrow; }, 10));
    peer.inbox.clear();
    for (int frame = 0; frame < 40; ++frame) {  // two seconds
        Step();
        match.PointArrow({0.1f * static_cast<float>(frame % 5), 0.5f, -3});
        match.PointArrow({0, 0.5f, -2});
    }
    EXPECT_EQ(PeerInbox(MessageType::ChooseThrowDir), 2);
}

// A turn lasts 25 s: the local player who lets it run out loses the match; the opponent's clock is not
// enforced here.
TEST_F(LegacyMatchTest, TheLocalPlayerTimesOutAfterTwentyFiveSeconds) {
    MultiplayerMatchController& match = Load(4);
    ASSERT_TRUE(StepUntil([&] { return human()->inThrow; }, 10));
    EXPECT_FLOAT_EQ(match.multiplayerMaxTime(), 25);
    Step(static_cast<int>(24 / legacytest::kFrame));
    EXPECT_FALSE(match.gameDone);
    ASSERT_TRUE(StepUntil([&] { return match.gameDone; }, 2));
    EXPECT_TRUE(match.quitMultiplayer);
    EXPECT_EQ(local.stops, 1);
    UIDialog* dialog = UIDialog::instance.get();
    ASSERT_TRUE(dialog && dialog->headerLabel && dialog->textLabel && dialog->okLabel);
    EXPECT_EQ(dialog->headerLabel->text(), "Timed Out");
    EXPECT_EQ(dialog->textLabel->text(), "You ran out of time");
    EXPECT_EQ(dialog->okLabel->text(), "OK");
    dialog->OnOk();
    Step();
    EXPECT_EQ(match.playerScores[0], 0);
    EXPECT_EQ(match.playerScores[1], pointsToWin);
    EXPECT_EQ(QZPlayerSettings::instance().Model().multiplayerLoses, 1);
}

// Old protocol: an opponent who leaves the room forfeits.
TEST_F(LegacyMatchTest, AnOpponentWhoLeavesForfeitsUnderTheOldProtocol) {
    MultiplayerMatchController& match = Load(4);
    Step(3);
    local.players = 0;
    Step();
    ASSERT_TRUE(match.gameDone);
    EXPECT_TRUE(match.IsMultiplayerDisconnect());
    UIDialog* dialog = UIDialog::instance.get();
    ASSERT_TRUE(dialog && dialog->headerLabel && dialog->textLabel);
    EXPECT_EQ(dialog->headerLabel->text(), "Opponent Forfeited");
    EXPECT_EQ(dialog->textLabel->text(), "Bea has forfeited! You Won!");
    dialog->OnOk();
    Step();
    EXPECT_EQ(match.playerScores[0], pointsToWin);
    EXPECT_EQ(QZPlayerSettings::instance().Model().multiplayerWins, 1);
    EXPECT_EQ(QZPlayerSettings::instance().Model().multiplayerLoses, 0);
}

// The rematch: each side's answer goes to the other; both accepting reloads the match, a refusal leaves.
TEST_F(LegacyMatchTest, TheRematchHandshake) {
    MultiplayerMatchController& match = Load(8);
    Step();
    match.playerScores = {4, 1};
    match.OnGameWon();
    peer.inbox.clear();
    match.onRematch(true);
    EXPECT_EQ(PeerInbox(MessageType::AcceptRematch), 1);
    EXPECT_EQ(match.myRematchStatus, RematchStatus::Accepted);
    peer.Send(static_cast<int>(MessageType::DeclineRematch), true, 0);
    Step(2);
    EXPECT_TRUE(match.HasOpponentDeclinedRematch());
    match.onRematch(false);
    EXPECT_EQ(PeerInbox(MessageType::DeclineRematch), 1);
    EXPECT_GE(local.stops, 1);
}

// After a reconnect the player who waited sends the whole match; the one who came back takes it over,
// with the sender's tags and scores turned round.
TEST_F(LegacyMatchTest, AGameSyncReplacesTheBoardWithTheSendersSeenFromHere) {
    MultiplayerMatchController& match = Load(8);
    peer.Send(static_cast<int>(MessageType::BeginGame), true, 0);
    ASSERT_TRUE(StepUntil([&] { return human()->inThrow; }, 10));
    MGameSync sync;
    sync.activePlayerTag = 0;  // the sender is throwing
    sync.p1Score = 2;
    sync.p2Score = 1;
    sync.isJackThrown = true;
    sync.jack = {0, 1, {0, 0.1f, -3}, {}, {0, 0.1f, -3}, 0, false};
    sync.thrown = {{0, 1, {0.3f, 0.2f, -2.5f}, {}, {}, 0, false}, {0, 0, {}, {}, {}, 1, true}};
    sync.inThrow = true;
    sync.Send(peer);
    ASSERT_TRUE(StepUntil([&] { return remote()->inThrow; }, 5));
    EXPECT_EQ(match.playerScores[0], 1);
    EXPECT_EQ(match.playerScores[1], 2);
    EXPECT_EQ(MatchController::InitParameters()->activePlayerTag, 1);
    ASSERT_EQ(match.ThrownCount(), 2);
    EXPECT_EQ(match.thrown[0]->PlayerTag(), 1);
    EXPECT_EQ(match.thrown[1]->PlayerTag(), 0);
    EXPECT_TRUE(match.thrown[0]->gameObject()->activeSelf());
    EXPECT_FALSE(match.thrown[1]->gameObject()->activeSelf());  // drowned
    ASSERT_TRUE(match.jack);
    EXPECT_NEAR(match.GetJackPosition().z, -3, 0.05f);
    EXPECT_FALSE(human()->inThrow);
    EXPECT_TRUE(match.canReceiveGameMessages);
}

// ---- a whole match against a second client ----------------------------------------------------------------

// The other device, scripted: it keeps the board as the messages tell it, throws when this court shows
// its turn, answers each throw with its board, and scores each frame by the frame rules on its own board.
// It is tag 0 to itself.
class ScriptedClient : public QZNetworkDeserializer {
public:
    struct Ball {
        int owner = 0;
        Vector3 position;
        bool active = true;
    };

    explicit ScriptedClient(onlinetest::PairedNetwork& network) : net(network) {}

    onlinetest::PairedNetwork& net;
    std::optional<Vector3> jack;
    std::vector<Ball> balls;
    int scores[2] = {0, 0};
    int pointsToWin = 0;
    float ballY = 0;
    float jackY = 0;
    int framesScored = 0;

    void Poll() {
        while (net.HasData()) net.PollMessage(*this);
    }

    void Deserialize(int type, QZNetwork& network) override {
        if (type != static_cast<int>(MessageType::BoardState)) return;
        MBoardState board;
        board.Init();
        ASSERT_TRUE(board.Deserialize(network));
        jack = board.jack.ballPosition;
        jackY = board.jack.ballPosition.y;
        for (int i = 0; i < board.ballsCount; ++i) {
            const BallData& record = board.balls[static_cast<size_t>(i)];
            if (i >= static_cast<int>(balls.size())) balls.push_back({1, {}, true});
            balls[static_cast<size_t>(i)].position = record.ballPosition;
            balls[static_cast<size_t>(i)].active = record.ballActive == 1;
            if (balls[static_cast<size_t>(i)].owner == 1) ballY = record.ballPosition.y;
        }
        ScoreIfFrameOver();
    }

    // This client's turn: the jack, or a ball just beyond the jack, each beside the last.
    void Throw(bool isJack, Vector3 from) {
        MThrowBall{0, from, {0, 0, -0.05f}}.Send(net);
        if (isJack) {
            jack = Vector3(0, jackY, -3);
        } else {
            const int own = static_cast<int>(std::count_if(balls.begin(), balls.end(), [](const Ball& b) { return b.owner == 0; }));
            balls.push_back({0, *jack + Vector3(-0.45f + 0.3f * static_cast<float>(own), 0, -0.45f), true});
            balls.back().position.y = ballY;
        }
        std::vector<BallData> records;
        for (const Ball& ball : balls) records.push_back({0, ball.active ? 1 : 0, ball.position, {}, {}, 0, false});
        const BallData jackRecord{0, 1, *jack, {}, {}, 0, false};
        MBoardState::Send(records, &jackRecord, net);
        ScoreIfFrameOver();
    }

private:
    void ScoreIfFrameOver() {
        if (balls.size() < 8 || !jack) return;
        auto distance = [&](const Ball& b) { return (b.position - *jack).Magnitude(); };
        const Ball* closest = nullptr;
        for (const Ball& b : balls)
            if (b.active && (!closest || distance(b) < distance(*closest))) closest = &b;
        if (closest) {
            const int leader = closest->owner;
            float limit = 100;
            for (const Ball& b : balls)
                if (b.active && b.owner != leader) limit = std::min(limit, distance(b));
            int points = 0;
            for (const Ball& b : balls) points += b.active && b.owner == leader && distance(b) < limit ? 1 : 0;
            scores[leader] = std::min(scores[leader] + points, pointsToWin);
        }
        ++framesScored;
        balls.clear();
        jack.reset();
    }
};

TEST_F(LegacyMatchTest, TwoClientsPlayASyncedMatchToItsEndAndAgreeOnTheScore) {
    pointsToWin = 5;  // two frames
    SetUp();
    MultiplayerMatchController& match = Load(8);
    ScriptedClient other(peer);
    other.pointsToWin = pointsToWin;
    peer.Send(static_cast<int>(MessageType::BeginGame), true, 0);

    const BallBase* answered = nullptr;
    int localBalls = 0;
    for (float t = 0; t < 240 && !match.gameDone; t += legacytest::kFrame) {
        other.Poll();
        RemotePlayer* opponent = remote();
        if (opponent->inThrow && opponent->ball && opponent->ball.get() != answered && match.canReceiveGameMessages) {
            answered = opponent->ball.get();
            other.Throw(opponent->ball->isJack(), opponent->IdleBallPosition);
        }
        if (human()->inThrow && human()->ball) {
            const bool isJack = human()->ball->isJack();
            // The local player's balls stay short of the jack, to either side.
            static const Vector3 aside[] = {{-1, 0, 1.2f}, {1, 0, 1.2f}, {-1.6f, 0, 1.6f}, {1.6f, 0, 1.6f}};
            const Vector3 target = isJack ? Vector3(0, 0, -3) : match.GetJackPosition() + aside[localBalls++ % 4];
            ASSERT_TRUE(ThrowByTouch(target));
            continue;
        }
        Step();
    }
    other.Poll();
    ASSERT_TRUE(match.gameDone);
    EXPECT_EQ(other.framesScored, 2);
    // The scripted client took both frames, four points and then the point target.
    EXPECT_EQ(other.scores[0], pointsToWin);
    EXPECT_EQ(other.scores[1], 0);
    EXPECT_EQ(match.playerScores[1], other.scores[0]);
    EXPECT_EQ(match.playerScores[0], other.scores[1]);
    EXPECT_FALSE(log.ContainsSubstring("incorrect number of thrown balls"));
    // Nine throws a side: the local jack and four balls, then four balls; the other's four balls, then
    // its jack and four balls.
    const std::vector<std::string> lines = log.Texts();
    auto count = [&](const std::string& text) { return std::count(lines.begin(), lines.end(), text); };
    EXPECT_EQ(count("Sending board state"), 9);
    EXPECT_EQ(count("DoOnBoardUpdate"), 9);
    // A loss: the advance loss and rating stand, no prize.
    PlayerModel& model = QZPlayerSettings::instance().Model();
    EXPECT_EQ(model.multiplayerLoses, 1);
    EXPECT_EQ(model.multiplayerWins, 0);
    EXPECT_EQ(model.coins, 1000 - legacytest::kFee);
    EXPECT_FLOAT_EQ(model.eloRating, 1184);
}

}  // namespace
