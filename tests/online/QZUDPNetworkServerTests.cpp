// The LAN message server: the port it binds, the ids it hands out, and which handler gets a datagram.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/online/LanTestSupport.h"

namespace {

namespace asio = boost::asio;
using udp = asio::ip::udp;

// Takes a port the way another program would.
std::unique_ptr<udp::socket> Occupy(asio::io_context& io, int port) {
    // The port stays taken only as long as the returned socket lives, so callers have to keep the
    // pointer for as long as the server must find the port in use.
    auto socket = std::make_unique<udp::socket>(io);
    socket->open(udp::v4());
    boost::system::error_code ec;
    // The overload with an error code reports a port already in use by returning null, which the
    // tests assert on, instead of throwing.
    socket->bind(udp::endpoint(udp::v4(), uint16_t(port)), ec);
    if (ec) return nullptr;
    return socket;
}

// Counts what it is given; accepts every datagram of one type.
struct Recorder : MessageHandler {
    UDPMessageBase::MessageType accepts;
    std::vector<std::shared_ptr<UDPMessageBase>> got;
    bool base = true;
    explicit Recorder(UDPMessageBase::MessageType t, bool useBase = true) : accepts(t), base(useBase) {}
    bool CanAcceptMessage(const UDPMessageBase& m) override {
        // The type is compared first. With base set, the message must also pass MessageHandler's
        // own test, which refuses other applications' datagrams; without it the type alone
        // decides.
        return m.type == accepts && (!base || MessageHandler::CanAcceptMessage(m));
    }
    void OnMessageReceived(const std::shared_ptr<UDPMessageBase>& m) override { got.push_back(m); }
};

using Type = UDPMessageBase::MessageType;

class LanServerTest : public lantest::LanTest {};

TEST_F(LanServerTest, WithTheFirstTwoPortsTakenItBinds7002) {
    asio::io_context io;
    // Both sockets live to the end of the test, so the server's search has to step over 7000 and
    // 7001.
    auto first = Occupy(io, 7000);
    auto second = Occupy(io, 7001);
    ASSERT_TRUE(first && second) << "ports 7000 and 7001 are in use on this machine";
    // The first client id is random. A fixed seed makes each run draw the same one.
    engine::Random::Seed(7);
    engine::Log::Capture log;
    QZUDPNetworkServer* server = NewServer("host");
    server->StartServer();
    ASSERT_TRUE(server->isBound());
    EXPECT_EQ(server->myState->endPoint.Port, 7002);
    EXPECT_TRUE(log.Contains("listening at: 0.0.0.0:7002"));

    // The start is drawn from 1 to 999, and NextClientId adds one before it returns: from a start
    // of 41 the first client gets 42 and the next 43. The start itself is not handed out.
    const int32_t start = server->currentId;
    EXPECT_GE(start, 1);
    EXPECT_LE(start, 999);
    EXPECT_EQ(server->NextClientId(), start + 1);
    EXPECT_EQ(server->NextClientId(), start + 2);
}

TEST_F(LanServerTest, WithEveryPortTakenItStaysUnboundAndStillHandsOutIds) {
    asio::io_context io;
    std::vector<std::unique_ptr<udp::socket>> taken;
    // Eleven ports, 7000 to 7010, make up the whole range the server tries. The test needs all of
    // them free on the machine, because a port held by another program makes Occupy return null.
    for (int port = 7000; port <= 7010; ++port) {
        taken.push_back(Occupy(io, port));
        ASSERT_TRUE(taken.back()) << port;
    }
    engine::Log::Capture log;
    QZUDPNetworkServer* server = NewServer("host");
    server->StartServer();
    EXPECT_FALSE(server->isBound());
    EXPECT_TRUE(log.Contains("Didn't find available port"));
    // The id returned is also the one left in currentId. EXPECT_EQ takes its operands by
    // reference, so currentId is compared after the call has raised it, whichever operand is
    // evaluated first.
    EXPECT_EQ(server->NextClientId(), server->currentId);
    // At least 2, because the start is at least 1 and one id has been taken: ids do not depend on
    // having a port.
    EXPECT_GE(server->currentId, 2);
}

TEST_F(LanServerTest, ADatagramGoesToTheFirstHandlerThatAcceptsIt) {
    QZUDPNetworkServer* server = NewServer("host");
    // Two handlers accept the same type, so only their order of adding decides between them. The
    // third takes discovery messages and leaves out the application test.
    auto first = std::make_shared<Recorder>(Type::HeartbeatMessage);
    auto second = std::make_shared<Recorder>(Type::HeartbeatMessage);
    auto anyApp = std::make_shared<Recorder>(Type::ServerDiscoveryMessage, false);
    server->AddHandler(first);
    server->AddHandler(second);
    server->AddHandler(anyApp);
    EXPECT_EQ(first->server.get(), server);
    const QZIPEndPoint from{QZIPAddress::Loopback(), 7005};

    // Datagrams are handed over directly, so the server needs no port here and the sender's
    // address and port are whatever the test passes in. The handler finds both on the message it
    // is given.
    server->HandleDatagram(HeartbeatMessage().SerializeToBytes(LanAppName()), from);
    ASSERT_EQ(first->got.size(), 1u);
    EXPECT_TRUE(second->got.empty());
    EXPECT_EQ(first->got[0]->senderPort, 7005);
    EXPECT_TRUE(first->got[0]->senderAddress.Equals(QZIPAddress::Loopback()));

    // Another application's datagram: refused by the base test, taken by a handler without it.
    server->HandleDatagram(HeartbeatMessage().SerializeToBytes("Snooker"), from);
    // Only this one reaches anyApp. The heartbeat before it has a type anyApp does not accept, and
    // the other two handlers refuse its application name.
    server->HandleDatagram(DiscoveryMessage().SerializeToBytes("Snooker"), from);
    EXPECT_EQ(first->got.size(), 1u);
    EXPECT_TRUE(second->got.empty());
    EXPECT_EQ(anyApp->got.size(), 1u);

    // Removal clears the handler's pointer back to the server. The same heartbeat as before now
    // falls to the second handler, which was next in line.
    server->RemoveHandler(first.get());
    EXPECT_EQ(first->server.get(), nullptr);
    server->HandleDatagram(HeartbeatMessage().SerializeToBytes(LanAppName()), from);
    EXPECT_EQ(second->got.size(), 1u);
}

TEST_F(LanServerTest, AnUndecodableDatagramIsLoggedAndReceivingGoesOn) {
    QZUDPNetworkServer* server = NewServer("host");
    server->StartServer();
    ASSERT_TRUE(server->isBound());
    auto recorder = std::make_shared<Recorder>(Type::HeartbeatMessage);
    server->AddHandler(recorder);

    asio::io_context io;
    // Port 0 lets the system pick a free one. The test reads it back at the end to compare it with
    // the sender's port on the message.
    udp::socket peer(io, udp::endpoint(asio::ip::address_v4::loopback(), 0));
    udp::endpoint to(asio::ip::address_v4::loopback(), uint16_t(server->myState->endPoint.Port));
    // A header whose name claims 100 bytes, then a good heartbeat.
    std::vector<uint8_t> bad = DiscoveryMessage().SerializeToBytes("abc");
    // Byte 16 is where the length of the name stands, 3 for "abc". Raised to 100 it points past
    // the end of the datagram, so decoding throws.
    bad[16] = 100;
    engine::Log::Capture log;
    // The bad datagram goes first. The heartbeat sent after it can only reach the recorder if
    // receiving was started again after the exception.
    peer.send_to(asio::buffer(bad), to);
    peer.send_to(asio::buffer(HeartbeatMessage().SerializeToBytes(LanAppName())), to);
    ASSERT_TRUE(StepUntil([&] { return !recorder->got.empty(); }));
    EXPECT_TRUE(log.ContainsSubstring("exception: "));
    EXPECT_EQ(recorder->got[0]->senderPort, peer.local_endpoint().port());
}

TEST_F(LanServerTest, ABroadcastReachesEveryPortOfTheRange) {
    QZUDPNetworkServer* host = NewServer("host");
    host->StartServer();
    QZUDPNetworkServer* client = NewServer("client");
    client->StartServer();
    ASSERT_TRUE(host->isBound() && client->isBound());
    // Both servers run on one machine and so hold different ports of the range. The broadcast must
    // reach each of them, the sending client included.
    auto atHost = std::make_shared<Recorder>(Type::ServerDiscoveryMessage);
    auto atClient = std::make_shared<Recorder>(Type::ServerDiscoveryMessage);
    host->AddHandler(atHost);
    client->AddHandler(atClient);
    client->SendBroadcast(DiscoveryMessage().SerializeToBytes(LanAppName()));
    ASSERT_TRUE(StepUntil([&] { return !atHost->got.empty() && !atClient->got.empty(); }));
    // Read before EndServer, which releases the state that holds the port.
    EXPECT_EQ(atHost->got[0]->senderPort, client->myState->endPoint.Port);

    // Ending the server empties its handler list and clears each handler's way back to it. The
    // recorder itself lives on, because the test still holds a share of it.
    host->EndServer();
    EXPECT_TRUE(host->handlers.empty());
    EXPECT_EQ(atHost->server.get(), nullptr);
    EXPECT_EQ(host->myState, nullptr);
}

}  // namespace
