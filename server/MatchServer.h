#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/records/QZServ.h"
#include "savedata/records/ProtoCodec.h"
#include "server/MatchReferee.h"
#include "server/OpenMode.h"

namespace matchserver {

enum class Endpoint { Matchmaking, Room };

// One frame a client sent.
struct ReceivedFrame {
    int connection = 0;
    Endpoint endpoint = Endpoint::Matchmaking;
    bool text = false;
    std::string bytes;
    // MessageBase::MsgType of a binary frame; -1 for a text frame or bytes that are no record.
    int32_t msgType = -1;

    template <class R>
    std::optional<R> As() const {
        if (text) return std::nullopt;
        return proto::Decode<R>(bytes);
    }
};

// The local match service: a matchmaking endpoint and a room endpoint, each a websocket server on its own
// port, both served by one I/O thread. In the scripted mode a test tells it what to answer and what to
// push, and reads what the clients sent; the knobs make it misbehave in the ways clients must survive.
class MatchServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        uint16_t matchmakingPort = 0;  // 0: a free port
        uint16_t roomPort = 0;
        // A larger frame from a client closes its connection, and the server sends none larger: a client
        // message whose relayed form (with the sender's id) would be larger is not relayed, and an open-mode
        // room map that would be larger takes no more entries. The clients' own limit.
        size_t maxFrameBytes = QZServ::kMaxFrameBytes;
        // What one connection may make the server hold and do; past a bound it is dropped (logged). The
        // rates are far above what a game client sends, even one whose frames run faster than real time.
        struct Bounds {
            // Frames waiting to be sent to it (a client that does not read).
            size_t queuedBytes = 2 << 20;
            // Frames it sends, and their bytes, a second, each allowed a burst of this many seconds' worth.
            double framesPerSecond = 500;
            double bytesPerSecond = 1 << 20;
            double burstSeconds = 4;
        };
        Bounds bounds;
        // Keep every frame received for Received and the WaitForReceived calls (a test's): without it
        // nothing a client sent is held after it was handled.
        bool keepReceived = false;
        std::chrono::milliseconds pingInterval{5000};
        // Both set: the endpoints speak TLS ("wss://").
        std::string certificatePem;
        std::string privateKeyPem;
        // One line per connection opened and closed (never a frame's content); empty: silent.
        std::function<void(const std::string&)> log;
        // Set: each room made in the matchmaking mode runs the match with these rules (see MatchReferee).
        std::optional<MatchReferee::Rules> referee;
    };

    struct Knobs {
        bool pings = true;               // false: no pings, so an idle client times out
        int closeAfterFrames = -1;       // >= 0: a connection is closed after the server sent it this many
        bool answerMatchRequest = true;  // false: a MsgRequestMatch gets no reply
        bool refuseToken = false;        // the reply to a MsgRequestMatch carries Error and ErrorType 1
        bool answerJoin = true;          // false: a MsgJoinRoom gets no reply
        std::string joinError;           // not empty: the join reply carries it as Error
        // Set: sent just before each real matchmaking reply, in the same batch (the later one wins).
        std::optional<QZServ::MsgRequestMatchComplete> earlierMatchResult;
    };

    MatchServer();
    explicit MatchServer(Options options);
    ~MatchServer();
    MatchServer(const MatchServer&) = delete;
    MatchServer& operator=(const MatchServer&) = delete;

    // Binds both endpoints and starts the I/O thread; false (logged) when a port cannot be bound.
    bool Start();
    // Closes every connection and joins the I/O thread.
    void Stop();

    uint16_t MatchmakingPort() const;
    uint16_t RoomPort() const;
    // "ws://host:port/" (or "wss://") of the matchmaking endpoint.
    std::string MatchmakingUrl() const;
    // "host:port" of the room endpoint, as a matchmaking reply names it.
    std::string RoomServerName() const;
    std::string RoomUrl() const;

    void SetKnobs(const Knobs& knobs);
    Knobs GetKnobs() const;

    // ---- Scripted mode ----
    // The reply to every MsgRequestMatch: MsgType, Guid of the request and (when empty) ServerName are
    // filled.
    void SetMatchResult(QZServ::MsgRequestMatchComplete result);
    // The room map sent in every join reply.
    void SetRoomMap(std::optional<QZServ::MsgRoomMapResponse> map);
    // Makes `state` (an encoded match state) the room's current one, sent in join replies, and pushes it
    // to every room connection as a MsgMatchStateChange.
    void PushState(std::string state);
    // The last pushed state with its Index one lower (and pushed again), or with its State out of range.
    void PushStateWithLowerIndex();
    void PushStateWithBadEnumeration();

    // ---- Matchmaking mode ----
    // With a user table (access token to user id), a MsgRequestMatch needs a known UserAccessToken
    // (else ErrorType 1) and waits for a second request with the same RoomName and Players 2; both are
    // then answered with a new room, a RoomAuthToken bound to that room and player, their PlayerIndex and
    // both ids and cards. A MsgJoinRoom then needs its token: Create true makes the room, Create false
    // refuses a missing one (Error set). Players of a room hear each other's joins and leaves only.
    void SetUsers(std::map<std::string, std::string> accessTokenToUserId);
    // The same mode with the users kept elsewhere (the login service that hands out the tokens): asked
    // for the user id of an access token the table does not hold; none: the token is unknown. Called on
    // the server's thread.
    using UserLookup = std::function<std::optional<std::string>(const std::string& accessToken)>;
    void SetUserLookup(UserLookup lookup);

    // ---- Open mode ----
    // For the match-server benches (server/OpenMode.h): no tokens, rooms by name, a short match in each
    // room made by matchmaking. Call after Start; it replaces the scripted and matchmaking answers.
    void SetOpenMode(OpenMode::Options options = {});

    // To every open connection of the endpoint.
    void SendBinary(Endpoint endpoint, std::string bytes);
    void SendText(Endpoint endpoint, std::string text);
    template <class R>
    void SendRecord(Endpoint endpoint, const R& record) {
        SendBinary(endpoint, proto::Encode(record).value_or(std::string()));
    }
    // Bytes that no record decodes from.
    void SendGarbage(Endpoint endpoint);
    void SendPing(Endpoint endpoint);
    void CloseConnections(Endpoint endpoint);

    // The frames received, with Options::keepReceived; none without.
    std::vector<ReceivedFrame> Received() const;
    void ClearReceived();
    // Waits until at least `count` frames were received (from any endpoint, kept with
    // Options::keepReceived); false on time-out.
    bool WaitForReceived(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    int OpenConnections(Endpoint endpoint) const;
    bool WaitForOpenConnections(Endpoint endpoint, int count,
                                std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    int PongsReceived() const;
    bool WaitForPongs(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    // The server's state, shared with its connections on the I/O thread.
    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace matchserver
