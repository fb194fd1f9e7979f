// The game's websocket client (engine::net::WebSocketClient) against bare Boost.Beast, in one run with the
// repetitions interleaved.
//
// close/...: the time the client's destructor takes, against a peer that never answers the close and one
// that answers at once (the close itself goes on in the background).
//
// round_trip/CLIENT/SERVER: one 12-byte message to a server and its answer back to the sender. CLIENT is
// the game's client, whose I/O runs on its own thread and hands each frame to the waiting thread as the
// game's connection hands it to the frame loop, or a bare Beast client reading and writing on the
// benchmark's thread. SERVER is the local match server (open mode: the message is a room-map entry, which
// the server decodes, merges into the room's map and sends, encoded again, to the room: here only the
// sender), or a bare Beast echo server, on one I/O thread like the match server.
// round_trip/two_thread_hand_offs is what the game's client adds to a bare client, alone: the waiting thread
// wakes another and is woken by it. The table at the end splits the game's round trip into the bare pair,
// the client's thread hand-off and the server's decode and re-encode.
#include <benchmark/benchmark.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "bench/support/MedianReporter.h"
#include "engine/net/WebSocketClient.h"
#include "online/records/QZServ.h"
#include "savedata/records/ProtoCodec.h"
#include "server/MatchServer.h"
#include "tests/support/SilentWebSocketPeer.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using engine::net::WebSocketClient;
using namespace std::chrono_literals;

// A room-map entry of 12 bytes: what the match server answers to the room with the merged map.
const std::string& Message() {
    static const std::string bytes =
        proto::Encode(
            QZServ::MsgRoomMapResponse{.MsgType = 8,
                                       .Data = {{.Key = "k",
                                                 .valueType = QZServ::MsgRoomMapResponse::ValueType::Int32,
                                                 .Int32Value = 1}}})
            .value_or("");
    return bytes;
}

// Beast's websocket echo: every frame back as it came, on one I/O thread.
class EchoServer {
public:
    EchoServer() {
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~EchoServer() {
        io_.stop();
        thread_.join();
    }
    std::string Url() const {
        return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/";
    }
    uint16_t Port() const { return acceptor_.local_endpoint().port(); }

private:
    struct Session : std::enable_shared_from_this<Session> {
        explicit Session(tcp::socket socket) : ws(std::move(socket)) {}
        websocket::stream<beast::tcp_stream> ws;
        beast::flat_buffer buffer;

        void Start() {
            ws.async_accept([self = shared_from_this()](beast::error_code ec) {
                if (!ec) self->Read();
            });
        }
        void Read() {
            ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, size_t) {
                if (ec) return;
                self->ws.text(self->ws.got_text());
                self->ws.async_write(self->buffer.data(), [self](beast::error_code ec, size_t) {
                    if (ec) return;
                    self->buffer.consume(self->buffer.size());
                    self->Read();
                });
            });
        }
    };

    void Accept() {
        acceptor_.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;
            std::make_shared<Session>(std::move(socket))->Start();
            Accept();
        });
    }

    asio::io_context io_{1};
    tcp::acceptor acceptor_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
    std::thread thread_;
};

// The local match server in open mode, with no bounds that a benchmark would reach.
class LocalMatchServer {
public:
    LocalMatchServer() {
        matchserver::MatchServer::Options options;
        options.bounds.framesPerSecond = 1e12;
        options.bounds.bytesPerSecond = 1e15;
        server_ = std::make_unique<matchserver::MatchServer>(options);
        if (!server_->Start()) std::abort();
        server_->SetOpenMode({.roomMap = {}});
    }
    std::string Url() const { return server_->RoomUrl(); }
    uint16_t Port() const { return server_->RoomPort(); }

private:
    std::unique_ptr<matchserver::MatchServer> server_;
};

EchoServer& Echo() {
    static EchoServer server;
    return server;
}
LocalMatchServer& Match() {
    static LocalMatchServer server;
    return server;
}

const std::string& JoinRequest() {
    static const std::string bytes =
        proto::Encode(QZServ::MsgJoinRoom{.MsgType = 1, .RoomName = "bench", .Create = true}).value_or("");
    return bytes;
}

// ---- Clients ----

// The game's client: its frames come in on its I/O thread and are handed to the waiting thread.
class GameClient {
public:
    explicit GameClient(const std::string& url) {
        WebSocketClient::Events events;
        events.onBinary = [this](std::string) {
            {
                std::lock_guard lock(mutex_);
                ++received_;
            }
            changed_.notify_one();
        };
        events.onOpen = [this] {
            {
                std::lock_guard lock(mutex_);
                open_ = true;
            }
            changed_.notify_one();
        };
        client_ = std::make_unique<WebSocketClient>(url, std::move(events), WebSocketClient::Options{});
        client_->Connect();
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 5s, [&] { return open_; });
    }
    bool Open() const { return client_->IsOpen(); }
    // Sends the bytes and waits for `frames` frames to come back.
    bool Exchange(const std::string& bytes, int frames = 1) {
        int expected;
        {
            std::lock_guard lock(mutex_);
            expected = received_ + frames;
        }
        if (!client_->SendBinary(bytes, nullptr)) return false;
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 2s, [&] { return received_ >= expected; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int received_ = 0;
    bool open_ = false;
    std::unique_ptr<WebSocketClient> client_;
};

// A bare Beast client on the calling thread.
class BareClient {
public:
    explicit BareClient(uint16_t port) {
        beast::error_code ec;
        ws_.next_layer().connect({asio::ip::make_address("127.0.0.1"), port}, ec);
        if (!ec) ws_.handshake("127.0.0.1:" + std::to_string(port), "/", ec);
        ws_.binary(true);
        open_ = !ec;
    }
    bool Open() const { return open_; }
    bool Exchange(const std::string& bytes, int frames = 1) {
        beast::error_code ec;
        ws_.write(asio::buffer(bytes), ec);
        for (int i = 0; i < frames && !ec; ++i) {
            ws_.read(buffer_, ec);
            buffer_.consume(buffer_.size());
        }
        return !ec;
    }

private:
    asio::io_context io_;
    websocket::stream<tcp::socket> ws_{io_};
    beast::flat_buffer buffer_;
    bool open_ = false;
};

// Two hand-offs between threads and nothing else: the waiting thread wakes a second thread and is woken
// by it, as the game's client wakes its I/O thread to send and is woken by it when the answer came.
class HandOff {
public:
    HandOff() {
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            for (;;) {
                changed_.wait(lock, [&] { return asked_ > answered_ || stop_; });
                if (stop_) return;
                answered_ = asked_;
                changed_.notify_all();
            }
        });
    }
    ~HandOff() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    bool Open() const { return true; }
    bool Exchange(const std::string&, int = 1) {
        std::unique_lock lock(mutex_);
        const int asked = ++asked_;
        changed_.notify_all();
        return changed_.wait_for(lock, 2s, [&] { return answered_ >= asked; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int asked_ = 0;
    int answered_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

template <class Client>
void RoundTrip(benchmark::State& state, Client& client, bool matchServer) {
    // The match server answers a join with its reply and the room's map.
    if (!client.Open() || (matchServer && !client.Exchange(JoinRequest(), 2))) {
        state.SkipWithError("no connection");
        return;
    }
    for (auto _ : state) {
        if (!client.Exchange(Message())) {
            state.SkipWithError("no answer");
            return;
        }
    }
}

void BM_GameClientMatchServer(benchmark::State& state) {
    GameClient client(Match().Url());
    RoundTrip(state, client, true);
}
void BM_GameClientEcho(benchmark::State& state) {
    GameClient client(Echo().Url());
    RoundTrip(state, client, false);
}
void BM_BareClientMatchServer(benchmark::State& state) {
    BareClient client(Match().Port());
    RoundTrip(state, client, true);
}
void BM_BareClientEcho(benchmark::State& state) {
    BareClient client(Echo().Port());
    RoundTrip(state, client, false);
}
void BM_HandOff(benchmark::State& state) {
    HandOff threads;
    RoundTrip(state, threads, false);
}

// A peer that never answers the close, and one that answers at once.
testsupport::SilentWebSocketPeer& Peer(bool answering) {
    static testsupport::SilentWebSocketPeer silent;
    static testsupport::SilentWebSocketPeer answers;
    static const bool told = (answers.Answer(), true);
    (void)told;
    return answering ? answers : silent;
}

// The destructor's time, the connect not counted.
void BM_Close(benchmark::State& state, bool answering) {
    testsupport::SilentWebSocketPeer& peer = Peer(answering);
    for (auto _ : state) {
        auto client = std::make_unique<WebSocketClient>(peer.Url(), WebSocketClient::Events{},
                                                        WebSocketClient::Options{});
        client->Connect();
        const auto limit = std::chrono::steady_clock::now() + 5s;
        while (!client->IsOpen() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(50us);
        if (!client->IsOpen()) {
            state.SkipWithError("no connection");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        client.reset();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

constexpr const char* kBare = "round_trip/bare_client/echo";
constexpr const char* kServer = "round_trip/bare_client/match_server";
constexpr const char* kClient = "round_trip/game_client/echo";
constexpr const char* kWhole = "round_trip/game_client/match_server";
constexpr const char* kHandOff = "round_trip/two_thread_hand_offs";

void Register() {
    for (auto [name, fn] :
         {std::pair{kBare, &BM_BareClientEcho}, std::pair{kServer, &BM_BareClientMatchServer},
          std::pair{kClient, &BM_GameClientEcho}, std::pair{kWhole, &BM_GameClientMatchServer},
          std::pair{kHandOff, &BM_HandOff}})
        benchmark::RegisterBenchmark(name, fn)->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);
    for (bool answering : {false, true})
        benchmark::RegisterBenchmark(answering ? "close/answering_peer" : "close/silent_peer", BM_Close,
                                     answering)
            ->Iterations(10)
            ->Repetitions(3)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    if (Message().size() != 12) {
        std::fprintf(stderr, "the round trip's message is %zu bytes, not 12\n", Message().size());
        return 1;
    }
    if (!benchsupport::Initialize(
            argc, argv,
            {"--benchmark_repetitions=11", "--benchmark_enable_random_interleaving=true",
             "--benchmark_report_aggregates_only=true"}))
        return 1;
    Register();
    benchsupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = reporter.Median(kBare), server = reporter.Median(kServer),
                 client = reporter.Median(kClient), whole = reporter.Median(kWhole);
    if (bare > 0 && whole > 0) {
        std::printf("\nround trip of 12 bytes, medians (us)\n");
        std::printf("  bare Beast client and echo server     %8.1f\n", bare);
        std::printf(
            "  + the game client's thread hand-off   %8.1f  (game client to the echo: %.1f; two hand-offs "
            "between threads alone: %.1f)\n",
            client - bare, client, reporter.Median(kHandOff));
        std::printf(
            "  + the match server's decode, encode   %8.1f  (bare client to the match server: %.1f)\n",
            server - bare, server);
        std::printf("  game client and match server          %8.1f  = %.2f times the bare pair\n", whole,
                    whole / bare);
    }
    benchmark::Shutdown();
    return 0;
}
