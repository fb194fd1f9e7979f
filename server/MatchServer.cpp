/*
 * Runs the matchmaking and room endpoints on one I/O thread and answers the frames that arrive
 * there. OnFrame is the hub: it hands a frame to the open mode if one is set, else to real pairing
 * when users or a lookup are configured, else to scripted answers. In pairing, RequestMatch joins
 * two waiting clients and grants each a token, JoinRoom checks the token and starts the room's
 * referee, and the referee's states go back to the room through a publish callback. Connections
 * and rooms are handled on the I/O thread without a lock; knobs, scripted answers, received frames
 * and counters are shared with callers under the mutex.
 */
#include "server/MatchServer.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/system/error_code.hpp>

#include <algorithm>
#include <exception>

#include "server/MatchServerImpl.h"

namespace matchserver {

namespace {

// The two fields of a match state that the knobs change; the rest is kept as it came.
struct StateHead final {
#define FIELDS(F)    \
    F(2, State, I32) \
    F(10, Index, I32)
    PROTO_RECORD(Schema, StateHead, "matchserver::StateHead", FIELDS)
#undef FIELDS
};

const char* EndpointName(Endpoint e) {
    return e == Endpoint::Matchmaking ? "matchmaking" : "room";
}

}  // namespace

// Takes one connection and then calls itself for the next. The handler holds the server through
// self, and the acceptor can be captured by reference because it is a member of that same server.
void MatchServer::Impl::Accept(tcp::acceptor& acceptor, Endpoint endpoint) {
    auto self = shared_from_this();
    acceptor.async_accept([self, &acceptor, endpoint](boost::system::error_code ec, tcp::socket socket) {
        if (ec) return;  // the acceptor was closed
        std::shared_ptr<Connection> c;
        if (self->tls) {
            c = MakeTlsConnection(self, std::move(socket), *self->tls);
        } else {
            c = MakePlainConnection(self, std::move(socket));
        }
        c->id = self->nextId++;
        c->endpoint = endpoint;
        // Registered under its id before Run, so that whatever looks connections up by id can find
        // it from its first frame on.
        self->connections[c->id] = c;
        // Expired entries are swept only when the list stands at a multiple of 64, so most accepts
        // don't pay for a walk over it. The list lets Stop reach connections that are no longer in
        // the map.
        if (self->made.size() >= 64 && self->made.size() % 64 == 0)
            std::erase_if(self->made, [](const std::weak_ptr<Connection>& w) { return w.expired(); });
        self->made.push_back(c);
        c->Run();
        self->Accept(acceptor, endpoint);
    });
}

void MatchServer::Impl::SchedulePing() {
    pingTimer.expires_after(options.pingInterval);
    auto self = shared_from_this();
    pingTimer.async_wait([self](boost::system::error_code ec) {
        if (ec || self->stopping) return;
        // The knob is copied out so that the mutex isn't held while pinging. The timer goes on
        // when pings are off, so switching them on works from the next interval.
        bool pings;
        {
            std::lock_guard lock(self->mutex);
            pings = self->knobs.pings;
        }
        if (pings)
            for (auto& [id, c] : self->connections) c->Ping();
        self->SchedulePing();
    });
}

// The count changes under the mutex and the waiters are woken, which is what
// WaitForOpenConnections relies on.
void MatchServer::Impl::Opened(const std::shared_ptr<Connection>& c, const std::string& from) {
    Log(std::string(EndpointName(c->endpoint)) + " connection " + std::to_string(c->id) + " opened from " +
        from);
    std::lock_guard lock(mutex);
    ++openCount[static_cast<int>(c->endpoint)];
    changed.notify_all();
}

// Undoes what the connection took part in: the open count first, then its place in the queue, then
// its room. In open mode only the count is kept here and the rest is left to OnClosed.
void MatchServer::Impl::Closed(const std::shared_ptr<Connection>& c) {
    Log(std::string(EndpointName(c->endpoint)) + " connection " + std::to_string(c->id) + " closed");
    {
        std::lock_guard lock(mutex);
        --openCount[static_cast<int>(c->endpoint)];
        changed.notify_all();
    }
    if (open) return open->OnClosed(c->id, c->endpoint);
    // A client that has gone must not stay in the queue to be paired.
    std::erase_if(waiting, [&](const Waiting& w) { return w.connection == c; });
    if (c->endpoint == Endpoint::Room && !c->room.empty()) {
        int count = int(RoomMembers(c->room).size());
        // The one who left is added back for the earlier count: with one player remaining, the
        // message says 1 now and 2 before.
        QZServ::MsgPlayerCountChanged change{
            .MsgType = 6, .PlayerId = c->playerId, .PlayerCount = count, .PrevPlayerCount = count + 1};
        SendToRoom(c->room, proto::Encode(change).value_or(""), c->id);
        // The order matters: the referee must hear of the absence while the room still exists, and
        // DropIfOver may erase it.
        RefereeConnection(c);
        // Players who joined through the scripted answers have an id but no room, so the branch
        // below tells every room connection instead.
        DropIfOver(c->room);
    } else if (c->endpoint == Endpoint::Room && !c->playerId.empty()) {
        int count = CountOpen(Endpoint::Room);
        QZServ::MsgPlayerCountChanged change{
            .MsgType = 6, .PlayerId = c->playerId, .PlayerCount = count, .PrevPlayerCount = count + 1};
        Broadcast(Endpoint::Room, false, proto::Encode(change).value_or(""), c->id);
    }
}

// False means that the connection has already been dropped, so the caller must leave the frame
// alone. The third argument of Take is the rate times the burst length: 20 frames a second with 3
// burst seconds gives 60.
bool MatchServer::Impl::WithinBounds(const std::shared_ptr<Connection>& c, size_t bytes) {
    const Options::Bounds& b = options.bounds;
    const auto now = RateAllowance::Clock::now();
    if (!c->frames.Take(1, b.framesPerSecond, b.framesPerSecond * b.burstSeconds, now)) {
        c->Drop("it sends more than " + std::to_string(int(b.framesPerSecond)) + " frames a second");
        return false;
    }
    if (!c->bytes.Take(double(bytes), b.bytesPerSecond, b.bytesPerSecond * b.burstSeconds, now)) {
        c->Drop("it sends more than " + std::to_string(int(b.bytesPerSecond)) + " bytes a second");
        return false;
    }
    return true;
}

// A message of exactly the limit still passes. One above it is logged and left out, while the
// connection stays open.
bool MatchServer::Impl::FitsAFrame(const Connection& from, const std::string& bytes, const char* what) {
    if (bytes.size() <= options.maxFrameBytes) return true;
    Log(std::string(EndpointName(from.endpoint)) + " connection " + std::to_string(from.id) + ": " + what +
        " of " + std::to_string(bytes.size()) + " bytes, above the limit of " +
        std::to_string(options.maxFrameBytes) + ", is not sent");
    return false;
}

// Passes a client's message on to the others, to one room if given and otherwise to all room
// connections, leaving out the sender.
void MatchServer::Impl::Relay(const std::shared_ptr<Connection>& c, const std::string& bytes,
                              const std::string* room) {
    auto message = proto::Decode<QZServ::MsgClientMessage>(bytes);
    if (!message) return;
    // Overwritten with the id from the sender's join, so a client can't speak under another
    // player's name.
    message->PlayerId = c->playerId;
    const std::string relayed = proto::Encode(*message).value_or("");
    // Measured after encoding, because the replaced PlayerId can make the message longer than the
    // frame that came in.
    if (!FitsAFrame(*c, relayed, "a relayed client message")) return;
    if (room) {
        SendToRoom(*room, relayed, c->id);
    } else {
        Broadcast(Endpoint::Room, false, relayed, c->id);
    }
}

// Sorts a frame in two steps: under the mutex it resolves the user and takes a copy of the
// settings, then it answers without the lock. The order of the branches counts, since the pairing
// ones must be tried before the scripted ones for the same type.
void MatchServer::Impl::OnFrame(const std::shared_ptr<Connection>& c, bool text, std::string bytes) {
    if (!WithinBounds(c, bytes.size())) return;
    // Stays -1 for text and for bytes that don't decode, which no answer below matches. Such
    // frames are still recorded and still passed to the open mode.
    int type = -1;
    if (!text) {
        if (auto head = proto::Decode<QZServ::MessageBase>(bytes)) type = head->MsgType;
    }
    Knobs k;
    bool pairing = false;
    std::string user;
    {
        std::lock_guard lock(mutex);
        // Either a user list or a lookup switches from scripted answers to real pairing. It is
        // worked out for each frame, so a change takes effect with the next one.
        pairing = !users.empty() || userLookup;
        if (pairing && c->endpoint == Endpoint::Matchmaking && type == 3) {
            if (auto request = proto::Decode<QZServ::MsgRequestMatch>(bytes)) {
                auto it = users.find(request->UserAccessToken);
                if (it != users.end()) {
                    user = it->second;
                } else if (userLookup && !request->UserAccessToken.empty()) {
                    // The lookup is asked only for tokens that the list doesn't know. It runs with
                    // the mutex held, so a slow one holds up every thread that needs the mutex.
                    user = userLookup(request->UserAccessToken).value_or("");
                }
                // A token speaks for its own user only.
                if (!request->PlayerId.empty() && request->PlayerId != user) user.clear();
            }
        }
        // Recorded before the frame is handled, so a waiting caller may wake before the answer is
        // sent.
        if (options.keepReceived) {
            received.push_back(ReceivedFrame{c->id, c->endpoint, text, bytes, type});
            changed.notify_all();
        }
        if (!open) k = knobs;
    }
    if (open) return open->OnFrame(c->id, c->endpoint, type, bytes);
    auto send = [&](auto record) { c->Send(false, proto::Encode(record).value_or("")); };
    // The scripted answers, read only where they are sent.
    auto scripted = [&](auto field) {
        std::lock_guard lock(mutex);
        return this->*field;
    };
    if (pairing && c->endpoint == Endpoint::Matchmaking && type == 3 && k.answerMatchRequest) {
        RequestMatch(c, bytes, user);
    } else if (pairing && c->endpoint == Endpoint::Room && type == 1 && k.answerJoin) {
        JoinRoom(c, bytes, scripted(&Impl::roomMap), scripted(&Impl::state));
    } else if (pairing && c->endpoint == Endpoint::Room && type == 13) {
        OnMatchMessage(c, bytes);
    } else if (pairing && c->endpoint == Endpoint::Room && type == 7) {
        // The room test sits inside the branch on purpose of the order: as part of the condition,
        // a client outside any room would fall through to the last branch and be relayed to every
        // room connection.
        if (!c->room.empty()) Relay(c, bytes, &c->room);
    } else if (c->endpoint == Endpoint::Matchmaking && type == 3 && k.answerMatchRequest) {
        auto request = proto::Decode<QZServ::MsgRequestMatch>(bytes);
        if (!request) return;
        // Sent ahead of the real answer and with its own Guid, so the client gets two results and
        // has to tell them apart by Guid.
        if (k.earlierMatchResult) {
            QZServ::MsgRequestMatchComplete earlier = *k.earlierMatchResult;
            earlier.MsgType = 4;
            send(earlier);
        }
        QZServ::MsgRequestMatchComplete result = scripted(&Impl::matchResult);
        result.MsgType = 4;
        result.Guid = request->Guid;
        if (result.ServerName.empty()) result.ServerName = options.host + ":" + std::to_string(roomPort);
        // The error is written over the scripted result, whose other fields go out unchanged.
        if (k.refuseToken) {
            result.Error = "User not authenticated";
            result.ErrorType = 1;
        }
        send(result);
    } else if (c->endpoint == Endpoint::Room && type == 1 && k.answerJoin) {
        auto join = proto::Decode<QZServ::MsgJoinRoom>(bytes);
        if (!join) return;
        // A repeated join on the same connection is answered again but not announced to the others
        // a second time.
        bool first = c->playerId.empty();
        // A player without an id is named after the connection, such as "connection 7". The name
        // must not be empty, since an empty one means not joined here and in Closed.
        c->playerId = join->PlayerId.empty() ? "connection " + std::to_string(c->id) : join->PlayerId;
        int count = CountOpen(Endpoint::Room);
        QZServ::MsgJoinRoomResponse reply{.MsgType = 5,
                                          .Error = k.joinError,
                                          .PlayerId = join->PlayerId,
                                          .PlayerCount = count,
                                          .RoomMap = scripted(&Impl::roomMap),
                                          .GameState = scripted(&Impl::state)};
        for (auto& [id, other] : connections)
            if (other->endpoint == Endpoint::Room && other->open && !other->playerId.empty())
                reply.ConnectedPlayers.push_back(other->playerId);
        send(reply);
        if (first) {
            QZServ::MsgPlayerCountChanged change{
                .MsgType = 6, .PlayerId = join->PlayerId, .PlayerCount = count, .PrevPlayerCount = count - 1};
            Broadcast(Endpoint::Room, false, proto::Encode(change).value_or(""), c->id);
        }
    } else if (c->endpoint == Endpoint::Room && type == 7) {
        Relay(c, bytes, nullptr);
    }
}

// Pairs the client with one who waits for the same RoomName, or puts it in the queue. An empty
// user is one whose token OnFrame couldn't resolve or whose PlayerId belongs to someone else.
void MatchServer::Impl::RequestMatch(const std::shared_ptr<Connection>& c, const std::string& bytes,
                                     const std::string& user) {
    auto request = proto::Decode<QZServ::MsgRequestMatch>(bytes);
    if (!request) return;
    auto refuse = [&](std::string error, int32_t kind) {
        QZServ::MsgRequestMatchComplete reply{
            .MsgType = 4, .Error = std::move(error), .ErrorType = kind, .Guid = request->Guid};
        c->Send(false, proto::Encode(reply).value_or(""));
    };
    if (user.empty()) return refuse("User not authenticated", 1);
    if (request->Players != 2) return refuse("Only two-player rooms", 0);
    // The other side must be a different connection that is still open, so a client that asks
    // twice isn't paired with itself.
    auto other = std::find_if(waiting.begin(), waiting.end(), [&](const Waiting& w) {
        return w.request.RoomName == request->RoomName && w.connection != c && w.connection->open;
    });
    if (other == waiting.end()) {
        // A new request replaces the one this connection had waiting, so it stands in the queue at
        // most once.
        std::erase_if(waiting, [&](const Waiting& w) { return w.connection == c; });
        waiting.push_back({c, *request, user});
        return;
    }
    // Moved out before the erase, which destroys the element that the iterator points to.
    const Waiting first = std::move(*other);
    waiting.erase(other);
    const Waiting second{c, *request, user};
    // The running number keeps rooms with the same requested name apart: two pairs asking for
    // "park" could get "park-1" and "park-2".
    const std::string room = request->RoomName + "-" + std::to_string(nextRoom++);
    const std::vector<std::string> players = {first.userId, second.userId};
    // Stored in the order of PlayerIndex. StartReferee passes this list to the referee, so the
    // client who waited is player 0 and throws the first target.
    roomPlayers[room] = players;
    const std::vector<std::string> cards = {first.request.PlayerDataString, second.request.PlayerDataString};
    int index = 0;
    for (const Waiting* w : {&first, &second}) {
        std::string token = NewToken();
        // Each token is bound to one room and one user; JoinRoom compares both.
        grants[token] = {room, w->userId};
        QZServ::MsgRequestMatchComplete reply{.MsgType = 4,
                                              .Guid = w->request.Guid,
                                              .RoomAuthToken = token,
                                              .RoomName = room,
                                              .ServerName = options.host + ":" + std::to_string(roomPort),
                                              .PlayerIndex = index++,
                                              .GameType = first.request.GameType,
                                              .Players = players,
                                              .GameConfigToken = first.request.GameConfigToken,
                                              .PlayerData = cards};
        w->connection->Send(false, proto::Encode(reply).value_or(""));
    }
}

// Admits a player who holds a grant, creating the room on first use. The grant isn't used up, so
// the same token lets a player back in after a lost connection until DropIfOver removes it.
void MatchServer::Impl::JoinRoom(const std::shared_ptr<Connection>& c, const std::string& bytes,
                                 const std::optional<QZServ::MsgRoomMapResponse>& map,
                                 const std::optional<std::string>& pushed) {
    auto join = proto::Decode<QZServ::MsgJoinRoom>(bytes);
    if (!join) return;
    auto refuse = [&](std::string error) {
        QZServ::MsgJoinRoomResponse reply{
            .MsgType = 5, .Error = std::move(error), .PlayerId = join->PlayerId};
        c->Send(false, proto::Encode(reply).value_or(""));
    };
    auto grant = grants.find(join->RoomAuthToken);
    // Token, room and player must all agree, and the refusal doesn't say which of them failed.
    if (grant == grants.end() || grant->second.room != join->RoomName ||
        grant->second.player != join->PlayerId)
        return refuse("Not authorised for this room");
    auto room = rooms.find(join->RoomName);
    if (room == rooms.end()) {
        if (!join->Create) return refuse("Room does not exist");
        room = rooms.emplace(join->RoomName, Room{}).first;
        // The referee publishes its first state during this call, which fills the room's stored
        // state, so the reply below already carries it.
        StartReferee(join->RoomName);
    }
    // Both fields must be set before RefereeConnection, which finds the room and the player
    // through them.
    c->room = join->RoomName;
    c->playerId = join->PlayerId;
    RefereeConnection(c);
    auto members = RoomMembers(c->room);
    const int count = int(members.size());
    QZServ::MsgJoinRoomResponse reply{.MsgType = 5,
                                      .PlayerId = join->PlayerId,
                                      .PlayerCount = count,
                                      .RoomMap = map,
                                      .GameState = room->second.state ? room->second.state : pushed,
                                      .ConnectedPlayers = members};
    // The joining player gets the reply, and the notice after it goes to the others only. With a
    // second player in, it says 2 now and 1 before.
    c->Send(false, proto::Encode(reply).value_or(""));
    QZServ::MsgPlayerCountChanged change{
        .MsgType = 6, .PlayerId = join->PlayerId, .PlayerCount = count, .PrevPlayerCount = count - 1};
    SendToRoom(c->room, proto::Encode(change).value_or(""), c->id);
}

// The mode is built on the I/O thread, where OnFrame and Closed read it, so no lock is needed.
void MatchServer::SetOpenMode(OpenMode::Options options) {
    impl_->Post([options = std::move(options)](Impl& i) mutable {
        // A map must fit in a frame to be sent at all, so its limit is lowered to the frame limit
        // if it is higher.
        options.maxMapBytes = std::min(options.maxMapBytes, i.options.maxFrameBytes);
        i.open = std::make_unique<OpenMode>(
            options, i.options.host + ":" + std::to_string(i.roomPort),
            [&i](int id, const std::string& bytes) {
                // Looked up by id at each send, since the connection may have closed in the
                // meantime; the frame is then silently left out.
                auto it = i.connections.find(id);
                if (it != i.connections.end() && i.FitsAFrame(*it->second, bytes, "a frame"))
                    it->second->Send(false, bytes);
            });
    });
}

// Does nothing when no referee rules are set or when the room didn't come from a pairing, since
// then there is no player list.
void MatchServer::Impl::StartReferee(const std::string& name) {
    if (!options.referee) return;
    auto players = roomPlayers.find(name);
    if (players == roomPlayers.end()) return;
    // The server owns the room, the room the referee and the referee this callback. A strong
    // pointer would close that ring and nothing in it would ever be freed.
    std::weak_ptr<Impl> weak = shared_from_this();
    auto publish = [weak, name](const QZBocce::BocceState& state) {
        auto self = weak.lock();
        if (!self) return;
        std::string bytes = proto::Encode(state).value_or("");
        // Copied into the room before the bytes are moved into the message, so that later joiners
        // get the same state.
        self->rooms[name].state = bytes;
        QZServ::MsgMatchStateChange change{.MsgType = 12, .Data = std::move(bytes)};
        self->SendToRoom(name, proto::Encode(change).value_or(""), 0);
    };
    auto referee = std::make_shared<MatchReferee>(players->second, *options.referee, publish);
    rooms[name].referee = referee;
    referee->Start(MatchReferee::Clock::now());
}

void MatchServer::Impl::OnMatchMessage(const std::shared_ptr<Connection>& c, const std::string& bytes) {
    auto room = rooms.find(c->room);
    if (room == rooms.end() || !room->second.referee) return;
    auto message = proto::Decode<QZServ::MsgMatchMessage>(bytes);
    if (!message || !message->Data) return;
    // The player comes from the connection's join and not from the message, so the referee can
    // trust who sent it to be the holder of the grant.
    room->second.referee->OnMatchMessage(c->playerId, *message->Data, MatchReferee::Clock::now());
}

// Asks who is in the room now rather than being told of a join or a leave, so JoinRoom and Closed
// can both call it. A player still listed through a second connection stays connected when the
// first one closes.
void MatchServer::Impl::RefereeConnection(const std::shared_ptr<Connection>& c) {
    auto room = rooms.find(c->room);
    if (room == rooms.end() || !room->second.referee || c->playerId.empty()) return;
    auto members = RoomMembers(c->room);
    const bool connected = std::find(members.begin(), members.end(), c->playerId) != members.end();
    room->second.referee->SetConnected(c->playerId, connected, MatchReferee::Clock::now());
}

// Forgets a room once its match is over and nobody is in it; the tokens go too, so a later join
// with one is refused. The name is still used after the room is erased, so it must not refer to
// the key in rooms.
void MatchServer::Impl::DropIfOver(const std::string& name) {
    auto room = rooms.find(name);
    if (room == rooms.end() || !room->second.referee || !room->second.referee->IsOver() ||
        !RoomMembers(name).empty())
        return;
    rooms.erase(room);
    roomPlayers.erase(name);
    std::erase_if(grants, [&](const auto& grant) { return grant.second.room == name; });
}

// Drives the referees' clocks, so a time-out takes effect at the first tick after it is due,
// normally within about 50 ms. Tick may publish into its room but doesn't erase one, so the loop
// over rooms stays valid.
void MatchServer::Impl::ScheduleReferees() {
    refereeTimer.expires_after(std::chrono::milliseconds(50));
    auto self = shared_from_this();
    refereeTimer.async_wait([self](boost::system::error_code ec) {
        if (ec || self->stopping) return;
        const auto now = MatchReferee::Clock::now();
        for (auto& [name, room] : self->rooms)
            if (room.referee) room.referee->Tick(now);
        self->ScheduleReferees();
    });
}

// An empty list together with no lookup brings the scripted answers back.
void MatchServer::SetUsers(std::map<std::string, std::string> accessTokenToUserId) {
    std::lock_guard lock(impl_->mutex);
    impl_->users = std::move(accessTokenToUserId);
}

void MatchServer::SetUserLookup(UserLookup lookup) {
    std::lock_guard lock(impl_->mutex);
    impl_->userLookup = std::move(lookup);
}

MatchServer::MatchServer() : MatchServer(Options{}) {}

MatchServer::MatchServer(Options options) : impl_(std::make_shared<Impl>()) {
    impl_->options = std::move(options);
}

MatchServer::~MatchServer() {
    Stop();
}

// Binds both ports before the thread starts, so the port numbers are known on return. Returns true
// at once if the server already runs, and logs and returns false if the certificate, the address
// or a port can't be used.
bool MatchServer::Start() {
    Impl& s = *impl_;
    if (s.running) return true;
    try {
        // Without both the certificate and the key, tls stays empty and Accept makes plain
        // connections.
        if (!s.options.certificatePem.empty() && !s.options.privateKeyPem.empty()) {
            s.tls.emplace(asio::ssl::context::tls_server);
            s.tls->use_certificate_chain(asio::buffer(s.options.certificatePem));
            s.tls->use_private_key(asio::buffer(s.options.privateKeyPem), asio::ssl::context::pem);
        }
        auto address = asio::ip::make_address(s.options.host);
        auto open = [&](tcp::acceptor& acceptor, uint16_t port) {
            tcp::endpoint endpoint(address, port);
            acceptor.open(endpoint.protocol());
            acceptor.set_option(asio::socket_base::reuse_address(true));
            acceptor.bind(endpoint);
            acceptor.listen();
            // Asked of the socket rather than taken from the options, because port 0 lets the
            // system choose one.
            return acceptor.local_endpoint().port();
        };
        s.matchmakingPort = open(s.matchmaking, s.options.matchmakingPort);
        s.roomPort = open(s.room, s.options.roomPort);
    } catch (const std::exception& e) {
        s.Log(std::string("cannot start: ") + e.what());
        return false;
    }
    // Keeps run() from returning while no handler is pending; Stop releases it.
    s.work.emplace(asio::make_work_guard(s.io));
    s.Accept(s.matchmaking, Endpoint::Matchmaking);
    s.Accept(s.room, Endpoint::Room);
    s.SchedulePing();
    if (s.options.referee) s.ScheduleReferees();
    // Set when run() has returned. Stop can wait on it with a time limit, which joining a thread
    // doesn't offer.
    std::promise<void> ended;
    s.ended = ended.get_future();
    s.thread = std::thread([&s, ended = std::move(ended)]() mutable {
        s.io.run();
        ended.set_value();
    });
    s.running = true;
    return true;
}

// Closes everything politely first and by force after a second. It joins the I/O thread, so it
// must not be called from there, and a second call returns at once.
void MatchServer::Stop() {
    Impl& s = *impl_;
    if (!s.running) return;
    s.running = false;
    s.Post([](Impl& i) {
        i.stopping = true;
        boost::system::error_code ignored;
        i.matchmaking.close(ignored);
        i.room.close(ignored);
        i.pingTimer.cancel();
        i.refereeTimer.cancel();
        // A copy, so that connections taken out of the map while they close don't disturb the
        // loop.
        auto all = i.connections;
        for (auto& [id, c] : all) c->Close();
    });
    // With the guard gone, run() ends by itself as soon as the last closing handler is done.
    s.work.reset();
    const bool graceOver = s.ended.wait_for(std::chrono::milliseconds(1000)) != std::future_status::ready;
    if (graceOver) s.io.stop();
    s.thread.join();
    if (graceOver) {
        // Closes still under way: their handlers hold the connections, and these the server. The sockets
        // are shut and the handlers run out here, so that nothing is left holding the other.
        s.io.restart();
        auto all = s.connections;
        for (auto& [id, c] : all) c->Drop("the server stops");
        s.io.run_for(std::chrono::milliseconds(500));
    }
    s.connections.clear();
    s.waiting.clear();
    // Reaches every connection still alive, including those already gone from the map, after the
    // I/O thread has ended.
    for (const std::weak_ptr<Connection>& weak : s.made)
        if (std::shared_ptr<Connection> c = weak.lock()) c->Detach();
    s.made.clear();
}

// Meaningful only after Start has stored the port that was really bound.
uint16_t MatchServer::MatchmakingPort() const {
    return impl_->matchmakingPort;
}
uint16_t MatchServer::RoomPort() const {
    return impl_->roomPort;
}
std::string MatchServer::MatchmakingUrl() const {
    return impl_->Scheme() + impl_->options.host + ":" + std::to_string(impl_->matchmakingPort) + "/";
}
std::string MatchServer::RoomServerName() const {
    return impl_->options.host + ":" + std::to_string(impl_->roomPort);
}
std::string MatchServer::RoomUrl() const {
    return impl_->Scheme() + RoomServerName() + "/";
}

// Replaces the whole set at once. OnFrame copies it once per frame, so one frame is never answered
// with a mix of old and new knobs.
void MatchServer::SetKnobs(const Knobs& knobs) {
    std::lock_guard lock(impl_->mutex);
    impl_->knobs = knobs;
}
MatchServer::Knobs MatchServer::GetKnobs() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->knobs;
}

// A template for the scripted answers: MsgType and Guid are replaced in each one, and an empty
// ServerName is filled with this server's room address.
void MatchServer::SetMatchResult(QZServ::MsgRequestMatchComplete result) {
    std::lock_guard lock(impl_->mutex);
    impl_->matchResult = std::move(result);
}

void MatchServer::SetRoomMap(std::optional<QZServ::MsgRoomMapResponse> map) {
    std::lock_guard lock(impl_->mutex);
    impl_->roomMap = std::move(map);
}

// Stored before it is sent, so a client who joins from now on gets it in the join reply as well.
void MatchServer::PushState(std::string state) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->state = state;
    }
    QZServ::MsgMatchStateChange change{.MsgType = 12, .Data = std::move(state)};
    SendRecord(Endpoint::Room, change);
}

// Sends the stored state again with only its Index lowered, such as 6 after 7. The stored copy
// isn't touched, so a second call sends 6 again.
void MatchServer::PushStateWithLowerIndex() {
    std::optional<std::string> last;
    {
        std::lock_guard lock(impl_->mutex);
        last = impl_->state;
    }
    auto head = proto::Decode<StateHead>(last.value_or(""));
    if (!head) return;
    head->Index -= 1;
    QZServ::MsgMatchStateChange change{.MsgType = 12, .Data = proto::Encode(*head)};
    SendRecord(Endpoint::Room, change);
}

void MatchServer::PushStateWithBadEnumeration() {
    std::optional<std::string> last;
    {
        std::lock_guard lock(impl_->mutex);
        last = impl_->state;
    }
    auto head = proto::Decode<StateHead>(last.value_or(""));
    if (!head) return;
    head->State = 99;
    // Raised so that the message is newer than the stored state and can't be passed over as an old
    // one; only the State value sets it apart.
    head->Index += 1;
    QZServ::MsgMatchStateChange change{.MsgType = 12, .Data = proto::Encode(*head)};
    SendRecord(Endpoint::Room, change);
}

// The bytes move into the posted work, so the call returns without waiting for the frame to be
// sent.
void MatchServer::SendBinary(Endpoint endpoint, std::string bytes) {
    impl_->Post([endpoint, bytes = std::move(bytes)](Impl& i) { i.Broadcast(endpoint, false, bytes); });
}

void MatchServer::SendText(Endpoint endpoint, std::string text) {
    impl_->Post([endpoint, text = std::move(text)](Impl& i) { i.Broadcast(endpoint, true, text); });
}

void MatchServer::SendGarbage(Endpoint endpoint) {
    // A field 1 whose varint never ends.
    SendBinary(endpoint, std::string("\x08\xFF\xFF", 3));
}

// Pings at once, whatever the pings knob says.
void MatchServer::SendPing(Endpoint endpoint) {
    impl_->Post([endpoint](Impl& i) {
        for (auto& [id, c] : i.connections)
            if (c->endpoint == endpoint) c->Ping();
    });
}

// Closes only what is connected now; the acceptors stay open, so clients can connect again.
void MatchServer::CloseConnections(Endpoint endpoint) {
    impl_->Post([endpoint](Impl& i) {
        auto all = i.connections;
        for (auto& [id, c] : all)
            if (c->endpoint == endpoint) c->Close();
    });
}

std::vector<ReceivedFrame> MatchServer::Received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

void MatchServer::ClearReceived() {
    std::lock_guard lock(impl_->mutex);
    impl_->received.clear();
}

// Counts frames of both endpoints, text included, since the last ClearReceived. OnFrame records
// them only with keepReceived on. False means that the time ran out.
bool MatchServer::WaitForReceived(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->received.size() >= count; });
}

int MatchServer::OpenConnections(Endpoint endpoint) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->openCount[static_cast<int>(endpoint)];
}

// Waits for exactly this count, not for at least as many, so it also serves to wait for
// connections to close. A count that lasts only a moment can be missed.
bool MatchServer::WaitForOpenConnections(Endpoint endpoint, int count,
                                         std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout,
                                   [&] { return impl_->openCount[static_cast<int>(endpoint)] == count; });
}

int MatchServer::PongsReceived() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->pongs;
}

// The count is a running total, so to wait for one more pong, pass PongsReceived() plus one.
bool MatchServer::WaitForPongs(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->pongs >= count; });
}

}  // namespace matchserver
