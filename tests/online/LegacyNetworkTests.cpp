// The legacy message network: the inert process-wide instance, the loopback network's byte form and its
// limits, and the legacy match messages written and read back.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "match/BallBase.h"
#include "online/BallData.h"
#include "online/MBoardState.h"
#include "online/MGameSync.h"
#include "online/MIntro.h"
#include "online/MPresetMessage.h"
#include "online/MThrowBall.h"
#include "online/QZNetwork.h"
#include "online/QZNetworkDebug.h"
#include "online/scene/LegacyBallRecords.h"
#include "online/StandardDeserializer.h"
#include "tests/online/PairedNetwork.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Vector3;
using onlinetest::PairedNetwork;

class CountingDeserializer : public QZNetworkDeserializer {
public:
    int calls = 0;
    void Deserialize(int, QZNetwork&) override { ++calls; }
};

std::vector<int32_t> Ints(const QZNetworkDebug& network) {
    std::vector<int32_t> ints(network.readLength() / 4);
    std::memcpy(ints.data(), network.readData(), ints.size() * 4);
    return ints;
}

// Reads past the loopback header (running index and type), as a transport that sets no type would.
void SkipHeader(QZNetworkDebug& network) {
    network.BeginRead();
    network.GetInt();
    network.GetInt();
}

TEST(LegacyNetworkTest, TheProcessWideNetworkAnswersAsOneWithoutATransport) {
    QZNetwork& network = QZNetwork::instance();
    EXPECT_EQ(&network, &QZNetwork::instance());
    EXPECT_NE(dynamic_cast<QZNetworkPhoton*>(&network), nullptr);
    EXPECT_EQ(network.ConnectedPlayers(), 0);
    EXPECT_TRUE(network.Start("bocce"));
    EXPECT_TRUE(network.isReady());
    EXPECT_FALSE(network.isInError());
    EXPECT_FALSE(network.CreateRoom("room", "", 2, false));
    EXPECT_FALSE(network.JoinRoom("room"));
    EXPECT_FALSE(network.JoinRandomRoom("level"));
    // Writes are dropped without an error; nothing is received, so the deserializer is never called.
    MThrowBall{0, {1, 2, 3}, {4, 5, 6}}.Send(network);
    network.Send(static_cast<int>(QZNetworkMessageType::BeginGame), true, 0);
    CountingDeserializer deserializer;
    EXPECT_FALSE(network.PollMessage(deserializer));
    EXPECT_EQ(deserializer.calls, 0);
    EXPECT_EQ(network.GetInt(), 0);
    EXPECT_EQ(network.GetString(), "");
    EXPECT_EQ(network.GetVector3(), Vector3());
}

TEST(LegacyNetworkTest, TheLoopbackWritesAHeaderThenALittleEndianBody) {
    QZNetworkDebug network;
    network.BeginWrite(5);
    network.AddInt(7);
    network.EndWrite();
    network.Send(true, 0);
    ASSERT_EQ(network.readLength(), 12u);
    const uint8_t expected[] = {0, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0};
    EXPECT_EQ(std::memcmp(network.readData(), expected, sizeof expected), 0);

    // The index runs on; a float goes as its IEEE-754 bits; the read sees the last message sent.
    network.BeginWrite(6);
    network.AddFloat(1.5f);
    network.Send(true, 0);
    EXPECT_EQ(Ints(network), (std::vector<int32_t>{1, 6, std::bit_cast<int32_t>(1.5f)}));
    network.BeginRead();
    EXPECT_EQ(network.GetInt(), 1);
    EXPECT_EQ(network.GetInt(), 6);
    EXPECT_EQ(network.GetFloat(), 1.5f);
    // Past the end of the message: the defaults, and nothing read beyond it.
    EXPECT_EQ(network.GetInt(), 0);
    EXPECT_EQ(network.GetVector3(), Vector3());
}

// The buffer holds 1024 bytes: a longer message is refused with an error instead of running over, and the
// last message sent stays the one to read.
TEST(LegacyNetworkTest, ALoopbackMessageLongerThanItsBufferIsRefused) {
    engine::Log::Capture log;
    QZNetworkDebug network;
    network.BeginWrite(1);
    network.AddInt(42);
    network.Send(true, 0);
    network.BeginWrite(2);
    for (int i = 0; i < 254; ++i) network.AddInt(i);  // 8 + 1016 bytes: exactly full
    network.Send(true, 0);
    EXPECT_EQ(network.readLength(), QZNetworkDebug::kBufferSize);
    EXPECT_FALSE(log.ContainsSubstring("Debug network"));

    network.BeginWrite(3);
    for (int i = 0; i < 255; ++i) network.AddInt(i);
    network.Send(true, 0);
    EXPECT_TRUE(log.ContainsSubstring("message longer than 1024 bytes"));
    EXPECT_EQ(network.readLength(), QZNetworkDebug::kBufferSize);
    EXPECT_EQ(Ints(network)[1], 2);
}

class LegacyMessagesTest : public testsupport::EngineTest {
protected:
    static BallBase* Ball(Vector3 at, bool active = true) {
        engine::SceneObject* object = engine::SceneObject::Create("Ball");
        auto* ball = object->AddComponent<BallBase>();
        object->transform().SetPosition(at);
        object->SetActive(active);
        return ball;
    }

    // A ball looks for its match, whose settings read the profile: a data folder of the test's own.
    testsupport::TempDataDir dataDir;
};

// Body lengths in the loopback encoding, after the 8-byte header.
TEST_F(LegacyMessagesTest, EachMessageHasItsBodyLength) {
    QZNetworkDebug network;
    std::vector<engine::Ref<BallBase>> eight;
    for (int i = 0; i < 8; ++i) eight.emplace_back(Ball({0.1f * static_cast<float>(i), 0, -3}));
    const struct {
        const char* name;
        std::function<void()> send;
        size_t body;
    } cases[] = {
        {"throw",
         [&] {
             MThrowBall{0, {1, 2, 3}, {4, 5, 6}}.Send(network);
         },
         28},
        {"aim",
         [&] {
             MChooseThrowDir{{1, 0.5f, -3}}.Send(network);
         },
         12},
        {"jack drowned",
         [&] {
             MJackDrowned{{0, 0, -4}}.Send(network);
         },
         12},
        {"empty board", [&] { LegacyBallRecords::SendBoard({}, nullptr, network); }, 40},
        {"full board",
         [&] {
             LegacyBallRecords::SendBoard(eight, Ball({0, 0, -5}), network);
         },
         296},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        EXPECT_EQ(network.readLength(), 8 + c.body);
    }
}

// A board with no jack writes it as no ball; read back, each record holds what was written and the end
// marker closes it.
TEST_F(LegacyMessagesTest, ABoardIsReadBackBallByBall) {
    engine::Log::Capture log;
    QZNetworkDebug network;
    BallBase* lost = Ball({1, 0, -2}, false);
    LegacyBallRecords::SendBoard({Ball({0.5f, 0, -3}), lost}, nullptr, network);
    const std::vector<int32_t> ints = Ints(network);
    EXPECT_EQ(ints[2], 2);  // count
    EXPECT_EQ(std::vector<int32_t>(ints.begin() + 3, ints.begin() + 5), (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(std::vector<int32_t>(ints.begin() + 5, ints.begin() + 11), std::vector<int32_t>(6, 0));
    EXPECT_EQ(ints.back(), -1);

    MBoardState board;
    board.Init();
    SkipHeader(network);
    ASSERT_TRUE(board.Deserialize(network));
    EXPECT_EQ(board.ballsCount, 2);
    EXPECT_EQ(board.jack.ballID, -1);
    EXPECT_EQ(board.balls[0].ballActive, 1);
    EXPECT_EQ(board.balls[0].ballPosition, Vector3(0.5f, 0, -3));
    EXPECT_EQ(board.balls[1].ballActive, 0);
    EXPECT_EQ(board.endMessage, -1);
    EXPECT_FALSE(log.ContainsSubstring("hasn't ended"));

    // A copy is deep; a board cut short misses its end marker, which is logged.
    MBoardState copy;
    copy.Init(board);
    EXPECT_EQ(copy.balls[0].ballPosition, Vector3(0.5f, 0, -3));
    network.BeginWrite(8);
    network.AddInt(0);
    network.Send(true, 0);
    SkipHeader(network);
    ASSERT_TRUE(board.Deserialize(network));
    EXPECT_TRUE(log.ContainsSubstring("Error!! message hasn't ended yet"));
}

// The receive buffer holds eight balls: a count beyond it, or below zero, is refused without a read past
// the records; a frame of nine balls is not sent.
TEST_F(LegacyMessagesTest, ABoardCountOutsideItsBufferIsRefused) {
    engine::Log::Capture log;
    QZNetworkDebug network;
    for (int count : {9, -1, 1000000}) {
        SCOPED_TRACE(count);
        network.BeginWrite(8);
        network.AddInt(count);
        network.Send(true, 0);
        MBoardState board;
        board.Init();
        SkipHeader(network);
        EXPECT_FALSE(board.Deserialize(network));
        EXPECT_EQ(board.ballsCount, 0);
        EXPECT_EQ(board.balls.size(), 8u);
    }
    std::vector<engine::Ref<BallBase>> nine;
    for (int i = 0; i < 9; ++i) nine.emplace_back(Ball({0, 0, -3}));
    network.BeginWrite(1);
    network.Send(true, 0);
    EXPECT_FALSE(LegacyBallRecords::SendBoard(nine, nullptr, network));
    EXPECT_EQ(network.readLength(), 8u);
    EXPECT_TRUE(log.ContainsSubstring("refused"));
}

TEST(BallDataTest, ClearingABallKeepsItsStartOwnerAndDrownedMark) {
    BallData ball{3, 1, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 1, true};
    ball.ClearBall();
    EXPECT_EQ(ball.ballID, -1);
    EXPECT_EQ(ball.ballActive, -1);
    EXPECT_EQ(ball.ballPosition, Vector3());
    EXPECT_EQ(ball.ballVelocity, Vector3());
    EXPECT_EQ(ball.startPosition, Vector3(7, 8, 9));
    EXPECT_EQ(ball.playerTag, 1);
    EXPECT_TRUE(ball.isDrowned);
}

TEST_F(LegacyMessagesTest, AGameSyncCrossesThePairWhole) {
    PairedNetwork a, b;
    PairedNetwork::Join(a, b);
    BallBase* jack = Ball({0, 0, -5});
    BallBase* first = Ball({0.2f, 0, -4});
    first->startPosition = {0, 0.5f, 3};
    first->SetPlayerTag(1);
    first->trackingBall = true;
    BallBase* drowned = Ball({3, -6, -4}, false);
    drowned->hasDrowned = true;
    MGameSync sync;
    sync.activePlayerTag = 1;
    sync.p1Score = 3;
    sync.p2Score = 5;
    sync.isCamMoving = true;
    LegacyBallRecords::FillGameSync(sync, true, jack, {first, drowned}, true, Ball({0, 0.5f, 3}));
    EXPECT_TRUE(sync.trackingBall);
    sync.Send(a);

    ASSERT_EQ(b.inbox.size(), 1u);
    EXPECT_EQ(b.inbox.front().type, static_cast<int>(QZNetworkMessageType::GameSync));
    b.Open();
    MGameSync got;
    ASSERT_TRUE(got.Deserialize(b));
    EXPECT_EQ(b.Unread(), 0u);
    EXPECT_EQ(b.misreads, 0);
    EXPECT_EQ(std::tuple(got.activePlayerTag, got.p1Score, got.p2Score), std::tuple(1, 3, 5));
    EXPECT_TRUE(got.isJackThrown);
    EXPECT_EQ(got.jack.ballPosition, Vector3(0, 0, -5));
    ASSERT_EQ(got.thrown.size(), 2u);
    EXPECT_EQ(got.thrown[0].startPosition, Vector3(0, 0.5f, 3));
    EXPECT_EQ(got.thrown[0].playerTag, 1);
    EXPECT_EQ(got.thrown[1].ballActive, 0);
    EXPECT_TRUE(got.thrown[1].isDrowned);
    EXPECT_TRUE(got.inThrow);
    EXPECT_EQ(got.inThrowBall.ballPosition, Vector3(0, 0.5f, 3));
    EXPECT_TRUE(got.isCamMoving);
    EXPECT_TRUE(got.trackingBall);
}

MIntro Card(int version) {
    MIntro card;
    card.version = version;
    card.timeStamp = 12.5f;
    card.myFlag = 7;
    card.myName = "Ana";
    card.eloRank = 1234.25f;
    card.multiplayerWins = 11;
    card.multiplayerLoses = 4;
    card.level = 9;
    card.opponentCoins = 5000;
    card.bocceInfo = {{2, 0}};
    card.supportRoomNameGUID = "room-guid";
    card.opponentPid = "pid-1";
    card.bocceId = "ball-3";
    return card;
}

// Each version carries the fields up to its own; the reader stops at the first one the version lacks.
TEST(LegacyIntroTest, AnIntroIsReadAsFarAsItsVersionGoes) {
    const struct {
        int version;
        int loses, level, coins;
        size_t parts;
        const char* room;
        const char* pid;
        const char* ball;
    } cases[] = {
        {0, 0, 0, 0, 0, "", "", ""},
        {1, 4, 0, 0, 0, "", "", ""},
        {4, 4, 9, 5000, 0, "", "", ""},
        {5, 4, 9, 5000, 1, "room-guid", "", ""},
        {7, 4, 9, 5000, 1, "room-guid", "pid-1", ""},
        {8, 4, 9, 5000, 1, "room-guid", "pid-1", "ball-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        PairedNetwork a, b;
        PairedNetwork::Join(a, b);
        Card(c.version).Send(a);
        b.Open();
        MIntro got;
        got.Deserialize(b);
        EXPECT_EQ(got.version, c.version);
        EXPECT_EQ(got.myName, "Ana");
        EXPECT_EQ(got.eloRank, 1234.25f);
        EXPECT_EQ(got.multiplayerWins, 11);
        EXPECT_EQ(std::tuple(got.multiplayerLoses, got.level, got.opponentCoins),
                  std::tuple(c.loses, c.level, c.coins));
        EXPECT_EQ(got.bocceInfo.size(), c.parts);
        EXPECT_EQ(got.supportRoomNameGUID, c.room);
        EXPECT_EQ(got.opponentPid, c.pid);
        EXPECT_EQ(got.bocceId, c.ball);
        EXPECT_EQ(b.misreads, 0);
    }
    EXPECT_TRUE(MIntro::WaitOnStart(5));
    EXPECT_FALSE(MIntro::WaitOnDisconnect(4));
    EXPECT_TRUE(MIntro::HasBocceInIntro(MIntro::currentVersion));
    EXPECT_EQ(Card(8).multiplayerWinPercent(), 11.0f / 15.0f);
    EXPECT_EQ(MIntro().multiplayerWinPercent(), 0.0f);
}

// The counts are the peer's: any two of them are summed without overflow.
TEST(LegacyIntroTest, TheWinShareOfCountsNearTheLimitDoesNotOverflow) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        int wins, loses;
        float share;
    } cases[] = {{kMost, kMost, 0.5f}, {kMost, 0, 1.0f}, {0, kMost, 0.0f}, {kMost, 1, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + " " + std::to_string(c.loses));
        PairedNetwork a, b;
        PairedNetwork::Join(a, b);
        MIntro card = Card(8);
        card.multiplayerWins = c.wins;
        card.multiplayerLoses = c.loses;
        card.Send(a);
        b.Open();
        MIntro got;
        got.Deserialize(b);
        EXPECT_EQ(got.multiplayerWinPercent(), c.share);
    }
}

// Nothing in the card says whether the rating and wins are there: read with protocol version 0 they are
// skipped, and the rating's bits are taken for the losses. A transport must set the protocol version.
TEST(LegacyIntroTest, AnIntroReadWithoutTheProtocolVersionMisreads) {
    QZNetworkDebug network;
    Card(8).Send(network);
    SkipHeader(network);
    MIntro got;
    got.Deserialize(network);
    EXPECT_EQ(got.eloRank, 0.0f);
    EXPECT_EQ(got.multiplayerLoses, std::bit_cast<int32_t>(1234.25f));
    EXPECT_EQ(got.level, 11);  // the wins

    network.setCurMessageProtocolVersion(QZNetwork::protocolVersion);
    SkipHeader(network);
    MIntro right;
    right.Deserialize(network);
    EXPECT_EQ(right.eloRank, 1234.25f);
    EXPECT_EQ(std::tuple(right.multiplayerLoses, right.level, right.opponentCoins), std::tuple(4, 9, 5000));
}

// A known message is read whole even when nobody listens, so the next one starts where it should; a
// type it does not know is left alone.
TEST(StandardDeserializerTest, AThrowIsConsumedWithNoSubscriber) {
    PairedNetwork a, b;
    PairedNetwork::Join(a, b);
    MThrowBall{0, {1, 2, 3}, {4, 5, 6}}.Send(a);
    MChooseThrowDir{{0.5f, 0.5f, -3}}.Send(a);
    MPresetMessage{"Hello!"}.Send(a);
    a.Send(static_cast<int>(QZNetworkMessageType::HandShakeMessage), true, 0);

    StandardDeserializer deserializer;
    std::vector<Vector3> aims;
    std::vector<int> actions;
    bool handShake = false;
    deserializer.onChooseThrowDir = [&](Vector3 point) { aims.push_back(point); };
    deserializer.onAllActionMessages = [&](int type) { actions.push_back(type); };
    deserializer.onHandShake = [&] { handShake = true; };

    b.Open();
    deserializer.Deserialize(b.curMessageType, b);
    EXPECT_EQ(b.Unread(), 0u);
    b.EndRead();
    EXPECT_TRUE(b.PollMessage(deserializer));  // the aim; two more wait
    EXPECT_EQ(aims, (std::vector<Vector3>{{0.5f, 0.5f, -3}}));
    b.Open();
    deserializer.Deserialize(b.curMessageType, b);
    EXPECT_EQ(b.Unread(), 1u);  // a quick-chat line is not the lobby's
    b.EndRead();
    EXPECT_FALSE(b.PollMessage(deserializer));
    EXPECT_TRUE(handShake);
    EXPECT_EQ(actions, std::vector<int>{0});
}

// A deserializer that throws still closes the read before the error passes on.
TEST(StandardDeserializerTest, AFailingReaderStillEndsTheRead) {
    PairedNetwork a, b;
    PairedNetwork::Join(a, b);
    a.Send(static_cast<int>(QZNetworkMessageType::BeginGame), true, 0);
    struct Throwing : QZNetworkDeserializer {
        void Deserialize(int, QZNetwork&) override { throw std::runtime_error("bad"); }
    } throwing;
    EXPECT_THROW(b.PollMessage(throwing), std::runtime_error);
    EXPECT_TRUE(b.inbox.empty());
}

}  // namespace
