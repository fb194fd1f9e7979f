// The websocket client's close: destroying a client leaves the close to the background, and what is still
// closing at the end gets no more than its grace.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebSocketClient.h"
#include "tests/support/SilentWebSocketPeer.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::net::WebSocketClient;
using namespace std::chrono_literals;

// A client connected to the peer, with the given close grace; it counts the events it still gets.
struct Client {
    std::shared_ptr<std::atomic<int>> events = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<WebSocketClient> socket;

    Client(const std::string& url, std::chrono::milliseconds grace) {
        WebSocketClient::Events on;
        on.onClose = [events = events] { ++*events; };
        on.onError = [events = events](const std::string&) { ++*events; };
        WebSocketClient::Options options;
        options.closeGrace = grace;
        socket = std::make_unique<WebSocketClient>(url, std::move(on), std::move(options));
        socket->Connect();
    }
};

// The peer answers the close only once the client is destroyed: a destructor that waited for the answer
// would wait out the whole grace and then stop the socket, and the close would not be a clean one.
TEST(WebSocketClient, DestroyingAClientToASilentPeerLeavesTheCloseToTheBackground) {
    WebSocketClient::FinishClosing();
    testsupport::SilentWebSocketPeer peer;
    Client client(peer.Url(), 60s);
    ASSERT_TRUE(peer.WaitForOpened(1));
    ASSERT_TRUE(testsupport::WithinWallClock(10s, [&] { return client.socket->IsOpen(); }));

    client.socket.reset();
    EXPECT_EQ(WebSocketClient::ClosingCount(), 1u);
    peer.Answer();
    ASSERT_TRUE(peer.WaitForEnded(1));
    EXPECT_EQ(peer.CleanCloses(), 1);
    // The I/O thread is joined once the close is done; the owner, gone, heard nothing of it.
    EXPECT_TRUE(testsupport::WithinWallClock(10s, [] { return WebSocketClient::ClosingCount() == 0; }));
    EXPECT_EQ(*client.events, 0);
}

// What is still closing when the process ends (FinishClosing, as at exit) is stopped at the end of its grace.
TEST(WebSocketClient, ClosesStillUnderWayAtTheEndAreStoppedAfterTheirGrace) {
    testsupport::SilentWebSocketPeer peer;
    std::vector<Client> clients;
    for (int i = 0; i < 3; ++i) clients.emplace_back(peer.Url(), 100ms);
    ASSERT_TRUE(peer.WaitForOpened(3));
    for (Client& c : clients)
        ASSERT_TRUE(testsupport::WithinWallClock(10s, [&] { return c.socket->IsOpen(); }));
    for (Client& c : clients) c.socket.reset();

    WebSocketClient::FinishClosing();
    EXPECT_EQ(WebSocketClient::ClosingCount(), 0u);
    // The sockets were stopped: the peer, reading now, finds them gone.
    peer.Answer();
    EXPECT_TRUE(peer.WaitForEnded(3));
}

}  // namespace
