// The websocket connection against the local match server: state changes, frames handed to the main
// thread in order, the send queue's order, the time-out on a settable steady clock, the receive limit,
// TLS with a certificate the test trusts, and shutting down with a connection open or under way.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "online/WebSocketConnection.h"
#include "online/records/QZServ.h"
#include "server/MatchServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingMatchServer.h"
#include "tests/support/SelfSignedCertificate.h"
#include "tests/support/TestSupport.h"

// A namespace of this file's own: its helpers may share names with other files' helpers.
namespace websocketconnectiontest {

using matchserver::Endpoint;
using matchserver::MatchServer;
using State = WebSocketConnection::State;
using namespace std::chrono_literals;

// Steps frames until `done` holds or a few seconds of real time pass.
template <class F>
bool StepUntil(F done, std::chrono::milliseconds limit = 5s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        testsupport::StepFrame(1.0f / 60);
    }
    return true;
}

// A TCP port that accepts connections and never answers: a websocket connect to it stays under way.
struct UnansweredPort {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor{io, {boost::asio::ip::make_address("127.0.0.1"), 0}};
    std::string Url() const {
        return "ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/";
    }
};

class WebSocketConnectionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server = testsupport::RecordingMatchServer();
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        server.reset();
        EngineTest::TearDown();
        engine::Clock::UseSystemClock();
    }

    WebSocketConnection* ConnectToRoom() {
        WebSocketConnection* c = WebSocketConnection::Create();
        c->Connect(server->RoomUrl());
        EXPECT_TRUE(StepUntil([&] { return c->state() == State::Connected; }));
        EXPECT_TRUE(server->WaitForOpenConnections(Endpoint::Room, 1));
        return c;
    }

    // Collects what FillAndClearMessages hands out until `count` frames came.
    std::vector<WebSocketRecMessage> Collect(WebSocketConnection* c, size_t count,
                                             std::chrono::milliseconds limit = 5s) {
        std::vector<WebSocketRecMessage> all, batch;
        StepUntil(
            [&] {
                c->FillAndClearMessages(batch);
                all.insert(all.end(), batch.begin(), batch.end());
                return all.size() >= count;
            },
            limit);
        return all;
    }

    std::unique_ptr<MatchServer> server;
};

TEST_F(WebSocketConnectionTest, LivesOnAPersistentObjectAndHandsFramesOverInArrivalOrder) {
    WebSocketConnection* c = WebSocketConnection::Create();
    engine::SceneObject* object = engine::SceneObject::Find("webSocket");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<WebSocketConnection>(), c);
    EXPECT_TRUE(object->IsPersistent());
    EXPECT_EQ(c->state(), State::Closed);
    c->Connect(server->RoomUrl());
    ASSERT_TRUE(StepUntil([&] { return c->state() == State::Connected; }));
    EXPECT_TRUE(c->readyToReceive());
    // The client can be open before the server has taken the connection in; what it sends before then
    // reaches nobody.
    ASSERT_TRUE(server->WaitForOpenConnections(Endpoint::Room, 1));

    server->SendBinary(Endpoint::Room, std::string("\x08\x05", 2));
    server->SendText(Endpoint::Room, "{\"MsgType\":4}");
    server->SendGarbage(Endpoint::Room);
    auto frames = Collect(c, 3);
    ASSERT_EQ(frames.size(), 3u);
    for (const auto& f : frames) EXPECT_EQ(f.type, WebSocketMessageType::Message);
    EXPECT_EQ(frames[0].byteData, std::string("\x08\x05", 2));
    EXPECT_FALSE(frames[0].strData.has_value());
    EXPECT_EQ(frames[0].ProtoMessage<QZServ::MessageBase>()->MsgType, 5);
    EXPECT_EQ(frames[1].strData, "{\"MsgType\":4}");
    EXPECT_FALSE(frames[1].byteData.has_value());
    EXPECT_FALSE(frames[1].ProtoMessage<QZServ::MessageBase>().has_value());  // a text frame never decodes
    EXPECT_FALSE(frames[2].ProtoMessage<QZServ::MessageBase>().has_value());  // skipped by its reader

    // The server closing ends the connection; it is not opened again.
    server->CloseConnections(Endpoint::Room);
    EXPECT_TRUE(StepUntil([&] { return c->state() == State::Closed; }));
}

TEST_F(WebSocketConnectionTest, SendsOneAtATimeByPriorityThenInOrder) {
    WebSocketConnection* c = ConnectToRoom();
    std::vector<std::string> sent;
    auto message = [&](std::string text, int priority) {
        WebSocketSendMessage m;
        m.priority = priority;
        m.byteData = text;
        m.onSent = [&sent, text](bool ok) { sent.push_back(text + (ok ? "" : " failed")); };
        return m;
    };
    c->SendWrite(message("a", 0));
    engine::Engine::Step(1.0f / 60);  // "a" is in flight
    c->SendWrite(message("b", 0));
    c->SendWrite(message("c", 0));
    c->SendWrite(message("d", 1));
    c->SendWrite(message("e", 1));
    // An empty but present byte array with a text goes as a text frame.
    WebSocketSendMessage text;
    text.byteData = std::string();
    text.strData = "hello";
    c->SendWrite(std::move(text));
    ASSERT_TRUE(StepUntil([&] { return sent.size() == 5 && server->Received().size() == 6; }));
    std::vector<std::string> order;
    for (const auto& f : server->Received()) order.push_back(f.bytes);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "d", "e", "b", "c", "hello"}));
    EXPECT_TRUE(server->Received()[5].text);
    EXPECT_FALSE(server->Received()[0].text);
    EXPECT_EQ(sent, (std::vector<std::string>{"a", "d", "e", "b", "c"}));
}

TEST_F(WebSocketConnectionTest, ASendThatCannotStartReportsFalseAndIsDropped) {
    UnansweredPort silent;
    WebSocketConnection* c = WebSocketConnection::Create();
    std::vector<bool> results;
    WebSocketSendMessage early;
    early.strData = "before any socket";
    early.onSent = [&](bool ok) { results.push_back(ok); };
    c->SendWrite(early);
    engine::Engine::Step(1.0f / 60);
    c->Connect(silent.Url());
    early.strData = "before the socket opened";
    c->SendWrite(early);
    engine::Engine::Step(1.0f / 60);
    engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(c->state(), State::Connecting);
}

TEST_F(WebSocketConnectionTest, TimeOutFollowsTheSteadyClockWhileConnected) {
    MatchServer::Knobs quiet;
    quiet.pings = false;
    server->SetKnobs(quiet);
    engine::Clock::SetUtcNow(engine::Clock::UtcNow());  // steady time now moves only when told

    // Closed or connecting: never a time-out, however long the silence.
    WebSocketConnection* closed = WebSocketConnection::Create();
    UnansweredPort silent;
    WebSocketConnection* connecting = WebSocketConnection::Create();
    connecting->Connect(silent.Url());
    EXPECT_EQ(connecting->state(), State::Connecting);
    engine::Clock::Advance(100s);
    EXPECT_FALSE(closed->isInTimeout());
    EXPECT_FALSE(connecting->isInTimeout());

    WebSocketConnection* c = ConnectToRoom();
    EXPECT_FALSE(c->isInTimeout());
    // Pings every 5 s for a minute and no data.
    for (int i = 1; i <= 12; ++i) {
        engine::Clock::Advance(5s);
        EXPECT_FALSE(c->isInTimeout()) << i;
        server->SendPing(Endpoint::Room);
        ASSERT_TRUE(server->WaitForPongs(i));  // the client saw the ping before it answered
    }
    EXPECT_FALSE(c->isInTimeout());
    engine::Clock::Advance(7500ms);
    EXPECT_TRUE(c->isInTimeout());

    // A frame brings it back; 65 s away (the application in the background) times out again.
    server->SendBinary(Endpoint::Room, "x");
    ASSERT_EQ(Collect(c, 1).size(), 1u);
    EXPECT_FALSE(c->isInTimeout());
    engine::Clock::Advance(65s);
    EXPECT_TRUE(c->isInTimeout());
}

TEST_F(WebSocketConnectionTest, AFrameAboveTheReceiveLimitClosesTheConnection) {
    engine::Log::Capture log;
    WebSocketConnection* c = ConnectToRoom();
    server->SendBinary(Endpoint::Room, std::string(64000, 'a'));
    auto frames = Collect(c, 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].byteData->size(), 64000u);
    server->SendBinary(Endpoint::Room, std::string(64001, 'b'));
    EXPECT_TRUE(StepUntil([&] { return c->state() == State::Closed; }));
    EXPECT_TRUE(log.ContainsSubstring("above 64000 bytes"));
    EXPECT_TRUE(Collect(c, 1, 200ms).empty());
}

TEST_F(WebSocketConnectionTest, DestroyAndQuitCloseWithoutHanging) {
    // Open: destroying the object closes the socket.
    WebSocketConnection* open = ConnectToRoom();
    open->DestroyConnection();
    EXPECT_EQ(engine::SceneObject::Find("webSocket"), nullptr);
    EXPECT_TRUE(server->WaitForOpenConnections(Endpoint::Room, 0));

    // Quitting closes it too.
    ConnectToRoom();
    engine::Application::Quit();
    engine::Engine::Step(1.0f / 60);
    EXPECT_TRUE(server->WaitForOpenConnections(Endpoint::Room, 0));
    engine::Engine::Reset();

    // Under way: the engine's reset (the game shutting down) joins the socket's thread.
    UnansweredPort silent;
    WebSocketConnection* connecting = WebSocketConnection::Create();
    connecting->Connect(silent.Url());
    engine::Engine::Reset();
    EXPECT_EQ(engine::SceneObject::Find("webSocket"), nullptr);
}

TEST_F(WebSocketConnectionTest, SecureConnectionToAServerTheTestTrusts) {
    auto certificate = testsupport::SelfSignedCertificate::Make();
    ASSERT_FALSE(certificate.certificatePem.empty());
    MatchServer::Options options;
    options.certificatePem = certificate.certificatePem;
    options.privateKeyPem = certificate.privateKeyPem;
    MatchServer secure(options);
    ASSERT_TRUE(secure.Start());
    ASSERT_EQ(secure.RoomUrl().rfind("wss://127.0.0.1:", 0), 0u);

    // Not trusted: the connect fails.
    WebSocketConnection* untrusted = WebSocketConnection::Create();
    untrusted->Connect(secure.RoomUrl());
    EXPECT_TRUE(StepUntil([&] { return untrusted->state() == State::Closed; }));

    WebSocketConnection* c = WebSocketConnection::Create();
    c->trustedCertificates = certificate.certificatePem;
    c->Connect(secure.RoomUrl());
    ASSERT_TRUE(StepUntil([&] { return c->state() == State::Connected; }));
    WebSocketSendMessage m;
    m.SetBytesFromProto(QZServ::MsgJoinRoom{.MsgType = 1, .RoomName = "r", .PlayerId = "p"});
    c->SendWrite(m);
    auto frames = Collect(c, 1);  // the join reply
    ASSERT_EQ(frames.size(), 1u);
    auto reply = frames[0].ProtoMessage<QZServ::MsgJoinRoomResponse>();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->MsgType, 5);
    EXPECT_EQ(reply->PlayerId, "p");
}

}  // namespace websocketconnectiontest
