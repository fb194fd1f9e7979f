#pragma once
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <condition_variable>
#include <cstdio>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/Connection.h"
#include "server/MatchReferee.h"
#include "server/MatchServer.h"
#include "server/OpenMode.h"

namespace matchserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

struct MatchServer::Impl : std::enable_shared_from_this<MatchServer::Impl> {
    Options options;
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    tcp::acceptor matchmaking{io};
    tcp::acceptor room{io};
    asio::steady_timer pingTimer{io};
    std::thread thread;
    std::future<void> ended;
    uint16_t matchmakingPort = 0;
    uint16_t roomPort = 0;
    bool running = false;
    // I/O thread only: set by Stop, so that a timer that had already expired does not schedule itself
    // again (its handler would keep the server alive inside its own I/O queue).
    bool stopping = false;

    // Touched by the I/O thread only.
    std::map<int, std::shared_ptr<Connection>> connections;
    // Every connection made, also those that left the map while a handler still holds them: a stop lets
    // each go of the server, so that no handler left in the I/O context keeps the server and itself alive.
    std::vector<std::weak_ptr<Connection>> made;
    int nextId = 1;

    // Shared with the test's thread.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    Knobs knobs;
    QZServ::MsgRequestMatchComplete matchResult;
    std::optional<QZServ::MsgRoomMapResponse> roomMap;
    std::optional<std::string> state;
    std::vector<ReceivedFrame> received;
    int openCount[2] = {0, 0};
    int pongs = 0;
    std::map<std::string, std::string> users;  // access token to user id; set: matchmaking mode
    UserLookup userLookup;                     // set: matchmaking mode, for tokens not in `users`
    std::unique_ptr<OpenMode> open;            // I/O thread only; set: open mode

    // Matchmaking mode, I/O thread only.
    struct Waiting {
        std::shared_ptr<Connection> connection;
        QZServ::MsgRequestMatch request;
        std::string userId;
    };
    struct Grant {
        std::string room;
        std::string player;
    };
    struct Room {
        std::optional<std::string> state;
        std::shared_ptr<MatchReferee> referee;
    };
    std::vector<Waiting> waiting;
    std::map<std::string, Grant> grants;  // by RoomAuthToken
    std::map<std::string, Room> rooms;
    // The players of each room, in the order of the matchmaking reply.
    std::map<std::string, std::vector<std::string>> roomPlayers;
    asio::steady_timer refereeTimer{io};
    int nextRoom = 1;
    std::mt19937_64 random{std::random_device{}()};

    void RequestMatch(const std::shared_ptr<Connection>& c, const std::string& bytes,
                      const std::string& user);
    void JoinRoom(const std::shared_ptr<Connection>& c, const std::string& bytes,
                  const std::optional<QZServ::MsgRoomMapResponse>& map,
                  const std::optional<std::string>& pushed);
    std::string NewToken() {
        char text[33];
        std::snprintf(text, sizeof text, "%016llx%016llx", (unsigned long long)random(),
                      (unsigned long long)random());
        return text;
    }
    std::vector<std::string> RoomMembers(const std::string& room) const {
        std::vector<std::string> ids;
        for (auto& [id, c] : connections)
            if (c->endpoint == Endpoint::Room && c->open && c->room == room && !c->playerId.empty())
                ids.push_back(c->playerId);
        return ids;
    }
    void SendToRoom(const std::string& room, const std::string& data, int except) {
        for (auto& [id, c] : connections)
            if (c->endpoint == Endpoint::Room && c->open && c->room == room && id != except)
                c->Send(false, data);
    }

    void Log(const std::string& line) {
        if (options.log) options.log(line);
    }

    std::string Scheme() const { return tls ? "wss://" : "ws://"; }

    void Accept(tcp::acceptor& acceptor, Endpoint endpoint);
    void SchedulePing();
    // Referee mode: the rooms' match logic is a MatchReferee each, fed and ticked here.
    void StartReferee(const std::string& room);
    void OnMatchMessage(const std::shared_ptr<Connection>& c, const std::string& bytes);
    void RefereeConnection(const std::shared_ptr<Connection>& c);
    void ScheduleReferees();
    // A refereed room whose match is over and that everyone left is gone, with its tokens.
    void DropIfOver(const std::string& room);
    void Opened(const std::shared_ptr<Connection>& c, const std::string& from);
    void Closed(const std::shared_ptr<Connection>& c);
    void OnFrame(const std::shared_ptr<Connection>& c, bool text, std::string bytes);
    // Takes the frame from the connection's allowance; false (and the connection dropped) past a bound.
    bool WithinBounds(const std::shared_ptr<Connection>& c, size_t bytes);
    // A frame the server would send: false (logged) when it is larger than the clients take.
    bool FitsAFrame(const Connection& from, const std::string& bytes, const char* what);
    // A client message to the others of the room (or of the room endpoint when none), with the sender's id.
    void Relay(const std::shared_ptr<Connection>& c, const std::string& bytes, const std::string* room);
    void Pong() {
        std::lock_guard lock(mutex);
        ++pongs;
        changed.notify_all();
    }
    // I/O thread.
    void Broadcast(Endpoint endpoint, bool text, const std::string& data, int except = 0) {
        for (auto& [id, c] : connections)
            if (c->endpoint == endpoint && c->open && id != except) c->Send(text, data);
    }
    int CountOpen(Endpoint endpoint) const {
        int n = 0;
        for (auto& [id, c] : connections) n += c->endpoint == endpoint && c->open ? 1 : 0;
        return n;
    }
    template <class F>
    void Post(F f) {
        asio::post(io, [self = shared_from_this(), f = std::move(f)]() mutable { f(*self); });
    }
};

}  // namespace matchserver
