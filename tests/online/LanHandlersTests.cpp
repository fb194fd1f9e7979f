// The LAN discovery and connection handlers: hosts found by their introductions, connections made,
// refused at the limit, kept by heartbeats and dropped after 10 s of silence.
#include "engine/core/Log.h"
#include "online/MultiplayerServerConnectionHandlers.h"
#include "online/MultiplayerServerDiscoveryHandlers.h"
#include "tests/online/LanTestSupport.h"

namespace {

using namespace MultiplayerServerDiscoveryHandlers;
using namespace MultiplayerServerConnectionHandlers;
using namespace std::chrono_literals;

// Results come in the order of the server's handler list. The pointers are borrowed from that
// list, so collect them again after stepping frames that may remove a handler.
template <class T>
std::vector<T*> HandlersOf(QZUDPNetworkServer* server) {
    std::vector<T*> found;
    for (auto& h : server->handlers)
        if (auto* t = dynamic_cast<T*>(h.get())) found.push_back(t);
    return found;
}

// `make_address` throws on text that is no address, so a typo fails the test at once.
QZIPAddress Address(const char* text) {
    return {boost::asio::ip::make_address(text)};
}

class LanHandlersTest : public lantest::LanTest {};

TEST_F(LanHandlersTest, RepeatedIntroductionsAddOneEntryAndAnotherPortASecond) {
    // This server is never started. Datagrams are handed straight to `HandleDatagram` with an
    // invented sender, so no socket or second machine is involved.
    QZUDPNetworkServer* server = NewServer("client");
    auto find = std::make_shared<FindServersHandler>();
    server->AddHandler(find);
    const auto intro = IntroductionMessage().SerializeToBytes(LanAppName());
    for (int i = 0; i < 3; ++i) server->HandleDatagram(intro, {Address("127.0.0.2"), 7000});
    ASSERT_EQ(find->servers.size(), 1u);
    // Each of these two senders differs from the first in one half only, the port or the address.
    // Both count as new, so 1 + 2 = 3 entries.
    server->HandleDatagram(intro, {Address("127.0.0.2"), 7001});
    server->HandleDatagram(intro, {Address("127.0.0.3"), 7000});
    ASSERT_EQ(find->servers.size(), 3u);
    // Entries keep their order of arrival: 7000 came first, then 7001.
    EXPECT_EQ(find->servers[1].port, 7001);

    UDPMessageBase reject(UDPMessageBase::MessageType::ServerReject);
    // A reject removes just the entry with the sender's exact address and port: 3 - 1 = 2, and
    // port 7001 at the same address stays listed.
    server->HandleDatagram(reject.SerializeToBytes(LanAppName()), {Address("127.0.0.2"), 7000});
    ASSERT_EQ(find->servers.size(), 2u);
    EXPECT_TRUE(ServerListExtensions::ContainsEndpoint(find->servers, Address("127.0.0.2"), 7001));
    EXPECT_FALSE(ServerListExtensions::ContainsEndpoint(find->servers, Address("127.0.0.2"), 7000));
}

TEST_F(LanHandlersTest, AClientFindsAHostAndConnectsAndASecondClientIsRejected) {
    QZUDPNetworkServer* host = NewServer("host");
    host->StartServer();
    QZUDPNetworkServer* client = NewServer("client");
    client->StartServer();
    QZUDPNetworkServer* late = NewServer("late");
    late->StartServer();
    ASSERT_TRUE(host->isBound() && client->isBound() && late->isBound());
    // All three servers bind on this machine, so the host's port is read from its state after
    // binding. The search and both connection attempts below depend on it.
    const int32_t hostPort = host->myState->endPoint.Port;

    host->AddHandler(std::make_shared<DiscoveryHandler>());
    auto accept = std::make_shared<AcceptConnectionsHandler>();
    int established = 0;
    accept->onNewConnection.Add([&] { ++established; });
    host->AddHandler(accept);

    auto find = std::make_shared<FindServersHandler>();
    client->AddHandler(find);
    ASSERT_TRUE(StepUntil([&] {
        return ServerListExtensions::ContainsEndpoint(find->servers, QZIPAddress::Loopback(), hostPort);
    }));
    client->RemoveHandler(find.get());

    // The client needs only the address and port that the search turned up; the ids are exchanged
    // while connecting.
    auto connection = std::make_shared<ConnectionHandler>(QZIPAddress::Loopback(), hostPort);
    client->AddHandler(connection);
    EXPECT_EQ(connection->myId, client->currentId);
    // Host and client live in the same engine, so stepping for the client's sake also lets the
    // host receive and answer.
    ASSERT_TRUE(StepUntil([&] { return connection->isActive(); }));
    auto atHost = HandlersOf<ConnectionHandler>(host);
    ASSERT_EQ(atHost.size(), 1u);
    // The ids are held crosswise: what one end calls its receiver is the other end's own id.
    EXPECT_EQ(connection->receiverId, atHost[0]->myId);
    EXPECT_EQ(atHost[0]->receiverId, connection->myId);
    EXPECT_EQ(established, 1);

    // The limit is one: the next client is refused and drops its own handler.
    auto refused = std::make_shared<ConnectionHandler>(QZIPAddress::Loopback(), hostPort);
    late->AddHandler(refused);
    // The late client has no other handler, so an empty list can only mean that the refused one is
    // gone.
    ASSERT_TRUE(StepUntil([&] { return late->handlers.empty(); }));
    EXPECT_EQ(HandlersOf<ConnectionHandler>(host).size(), 1u);
    EXPECT_EQ(established, 1);

    // Both ends stay connected on heartbeats.
    StepFrames(20, 0.25f);
    // Twenty frames of 0.25 s make 5 s of frame time, though the test itself sleeps only about 20
    // ms.
    EXPECT_TRUE(connection->isActive());
    EXPECT_EQ(HandlersOf<ConnectionHandler>(host).size(), 1u);
}

TEST_F(LanHandlersTest, ARepeatedRequestFromAConnectedClientChangesNothing) {
    QZUDPNetworkServer* host = NewServer("host");
    auto accept = std::make_shared<AcceptConnectionsHandler>();
    host->AddHandler(accept);
    const QZIPEndPoint client{Address("127.0.0.5"), 7003};
    const auto request = RequestConnectionMessage(42).SerializeToBytes(LanAppName());
    host->HandleDatagram(request, client);
    ASSERT_EQ(HandlersOf<ConnectionHandler>(host).size(), 1u);
    // The capture starts after the first request was accepted, so a matching line found below
    // could come only from a later request.
    engine::Log::Capture log;
    host->HandleDatagram(request, client);
    EXPECT_EQ(HandlersOf<ConnectionHandler>(host).size(), 1u);
    EXPECT_FALSE(log.Contains("EstablishNewConnection"));
    // Another id from the same address is a new client, over the limit.
    host->HandleDatagram(RequestConnectionMessage(43).SerializeToBytes(LanAppName()), client);
    EXPECT_EQ(HandlersOf<ConnectionHandler>(host).size(), 1u);
    EXPECT_FALSE(log.Contains("EstablishNewConnection"));
}

// Two connections share one server and the same peer port, 7003. They differ in id and peer
// address, and a datagram must match id, address and port to be queued.
TEST_F(LanHandlersTest, AConnectionTakesOnlyItsOwnIdFromItsOwnPeer) {
    QZUDPNetworkServer* server = NewServer("host");
    const QZIPEndPoint peer{Address("127.0.0.5"), 7003};
    auto connection = std::make_shared<ConnectionHandler>(peer.Address, peer.Port);
    server->AddHandler(connection);
    auto other = std::make_shared<ConnectionHandler>(Address("127.0.0.6"), 7003);
    server->AddHandler(other);

    UDPMessageBase data(UDPMessageBase::MessageType::ControllerDataMessage);
    data.senderId = 9;
    data.receiverId = other->myId;
    server->HandleDatagram(data.SerializeToBytes(LanAppName()), peer);  // right peer, wrong id
    // Now the id is right and the sender wrong: first only the port differs, then only the
    // address. The second sender is the other connection's peer, yet it gets nothing either, as
    // the id is not its own.
    data.receiverId = connection->myId;
    server->HandleDatagram(data.SerializeToBytes(LanAppName()), {peer.Address, 7004});  // wrong port
    server->HandleDatagram(data.SerializeToBytes(LanAppName()), {Address("127.0.0.6"), 7003});
    EXPECT_TRUE(connection->unreadMessages.empty());
    EXPECT_TRUE(other->unreadMessages.empty());
    // A datagram that is turned away must not teach the connection its peer's id either.
    EXPECT_FALSE(connection->isReceiverIdKnown);

    server->HandleDatagram(data.SerializeToBytes(LanAppName()), peer);
    ASSERT_EQ(connection->unreadMessages.size(), 1u);
    // The first matching datagram sets the receiver id from the sender id it carries, here 9.
    EXPECT_EQ(connection->receiverId, 9);
    data.receiverId = other->myId;
    server->HandleDatagram(data.SerializeToBytes(LanAppName()), {Address("127.0.0.6"), 7003});
    EXPECT_EQ(other->unreadMessages.size(), 1u);
}

TEST_F(LanHandlersTest, ASilentConnectionIsActiveAt9point9SecondsAndDroppedAt10) {
    // The clock is set by hand so that the silence can be measured to the tenth of a second. The
    // fixture's `TearDown` returns to the system clock.
    engine::Clock::SetUtcNow(engine::Clock::FromCalendar(2026, 5, 1, 12));
    QZUDPNetworkServer* server = NewServer("host");
    server->StartServer();
    auto accept = std::make_shared<AcceptConnectionsHandler>();
    server->AddHandler(accept);
    // The peer is a port nobody listens on: its heartbeats never come back.
    server->HandleDatagram(RequestConnectionMessage(42).SerializeToBytes(LanAppName()),
                           {QZIPAddress::Loopback(), 7011});
    auto connections = HandlersOf<ConnectionHandler>(server);
    ASSERT_EQ(connections.size(), 1u);
    // This pointer is good only while the server keeps the handler. Its last use is before the
    // frames that drop the connection.
    ConnectionHandler* connection = connections[0];
    // The host's end is active as soon as the request is accepted, with no further message from
    // the client.
    EXPECT_TRUE(connection->isActive());

    engine::Clock::Advance(9900ms);
    EXPECT_TRUE(connection->isActive());
    // These frames give the server its chance to drop the connection. Counting their 0.5 s would
    // make 10.4 s of silence, so its survival shows that silence is measured on `Clock`, not in
    // frame time.
    StepFrames(2, 0.25f);
    ASSERT_EQ(HandlersOf<ConnectionHandler>(server).size(), 1u);

    engine::Clock::Advance(100ms);
    // 9.9 s + 0.1 s is exactly 10 s, which already counts as too long. `isActive` turns false at
    // once, while removal from the list waits for a frame.
    EXPECT_FALSE(connection->isActive());
    StepFrames(2, 0.25f);
    EXPECT_TRUE(HandlersOf<ConnectionHandler>(server).empty());
    // The handler left is the accepting one; losing a connection does not remove it.
    EXPECT_EQ(server->handlers.size(), 1u);
}

}  // namespace
