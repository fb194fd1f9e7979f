#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "foundation/FloatRange.h"

class QZNetwork;

// The message types of the older peer-synced match and its lobby.
enum class QZNetworkMessageType : int32_t {
    HandShakeMessage = 0,
    Intro = 1,
    AcceptRematch = 2,
    DeclineRematch = 3,
    HideIntro = 4,
    ThrowBall = 5,
    ChooseThrowDir = 6,
    JackDrowned = 7,
    BoardState = 8,
    MultiplayerMessage = 9,
    GameSync = 10,
    BeginGame = 11,
};

// Declared for transports; nothing here reads it.
enum class QZNetworkState : int32_t {
    NotStarted = 0,
    ServerRegistering = 1,
    Error = 2,
    ServerErrorNameExists = 3,
    ServerStarted = 4,
    ClientLookingForHosts = 5,
    ClientFoundHosts = 6,
    ErrorFindingHosts = 7,
    ClientConnecting = 8,
    ClientConnected = 9,
    ReceivedHosts = 10,
    HostsListEmpty = 11,
};

// Reads one received message of the given type from the network (between its BeginRead and EndRead).
class QZNetworkDeserializer {
public:
    virtual ~QZNetworkDeserializer() = default;
    virtual void Deserialize(int type, QZNetwork& network) = 0;
};

// Connection states a transport over a room service would report; nothing here reads them.
class QZPhotonConverter {
public:
    enum class QZPeerState : int32_t {
        JoinedLobby = 0,
        Joined = 1,
        Joining = 2,
        Disconnecting = 3,
        ConnectedToMaster = 4
    };
    enum class QZConnectionState : int32_t { Connected = 0, Disconnected = 1 };
};

// The older peer-synced match's message network: rooms on a network service, a player count, one outgoing
// message at a time written value by value, and received messages handed one at a time to a deserializer.
// The base answers every operation with a fixed result (no players, no rooms, nothing received, writes
// dropped), and the process-wide instance is such a network: this build carries no transport.
class QZNetwork {
public:
    enum class OnOverflow : int32_t { DeleteAllUnread = 0, DismissNewMessage = 1 };
    enum class ServerType : int32_t { MainServer = 0, FastestServer = 1 };
    using NetworkEvent = engine::Delegate<void(QZNetwork&)>;

    // The version this client would announce.
    static constexpr int protocolVersion = 4;

    virtual ~QZNetwork() = default;

    // Made (and given its Init) on first use; the same object for the life of the process.
    static QZNetwork& instance();

    // Raised by a transport when messages have arrived. A transport may subscribe or raise from its own
    // thread, so the subscriber list is guarded.
    NetworkEvent::Token AddOnMessageReceived(NetworkEvent::Function handler);
    void RemoveOnMessageReceived(NetworkEvent::Token token);
    void CallOnMessageReceived();

    // The running count of messages begun for writing, then one more.
    int NextIndex() { return index_++; }

    // Set by a transport for each message it hands to a reader: older senders leave out later fields.
    int curMessageProtocolVersion() const { return curMessageProtocolVersion_; }
    void setCurMessageProtocolVersion(int version) { curMessageProtocolVersion_ = version; }
    int curMessageType = 0;

    virtual void Init() {}
    // Other players in the room.
    virtual int ConnectedPlayers() { return 0; }
    virtual bool isInError() { return false; }
    virtual bool Start(const std::string& /*name*/) { return true; }
    virtual void StartToServer(const std::string& /*name*/, ServerType /*type*/) {}
    virtual bool isReady() { return true; }
    virtual bool isClientServerCapable() { return false; }
    virtual void StartServer(const std::string& /*name*/) {}
    virtual void StartClient(const std::string& /*name*/) {}
    // Leaves the room and disconnects.
    virtual void StopServer() {}

    virtual void BeginWrite(int /*messageType*/) {}
    virtual void AddInt(int /*i*/) {}
    virtual void AddFloat(float /*f*/) {}
    virtual void AddString(const std::string& /*s*/) {}
    virtual void AddBool(bool /*b*/) {}
    virtual bool CreateRoom(const std::string& /*name*/, const std::string& /*levelName*/, int /*maxPlayers*/,
                            bool /*isVisible*/) {
        return false;
    }
    virtual bool JoinRoom(const std::string& /*roomName*/) { return false; }
    virtual bool JoinOrCreateRoom(const std::string& /*roomName*/) { return false; }
    virtual bool JoinRandomRoom(const std::string& /*levelName*/) { return false; }
    virtual bool JoinRandomRoomWithFilter(const std::string& /*roomName*/, const std::string& /*sqlFilter*/) {
        return false;
    }
    virtual bool CreateRoomForFilter(const std::string& /*roomName*/,
                                     const std::vector<std::string>& /*properties*/) {
        return false;
    }
    virtual void AddVector3(engine::Vector3 v);
    virtual void AddQuaternion(engine::Quaternion q);
    virtual void LeaveRoom() {}
    virtual void AddFloatRange(FloatRange range);
    virtual void EndWrite() {}

    virtual void BeginRead() {}
    // A reader past the end of a message gets these defaults.
    virtual int GetInt() { return 0; }
    virtual float GetFloat() { return 0; }
    virtual std::string GetString() { return {}; }
    virtual bool GetBool() { return false; }
    virtual engine::Vector3 GetVector3() { return {}; }
    virtual engine::Quaternion GetQuaternion();
    virtual FloatRange GetFloatRange();
    virtual void EndRead() {}
    virtual void ClearBuffers() {}
    virtual void SetOnOverflow(OnOverflow /*o*/) {}
    // An incoming message is waiting.
    virtual bool HasData() { return false; }
    // A message of the type with no body.
    virtual void Send(int type, bool reliable, uint8_t channel);
    // Transmits the message written since BeginWrite.
    virtual void Send(bool /*reliable*/, uint8_t /*channel*/) {}
    // Hands one waiting message to the deserializer (EndRead runs even when it throws); true while more
    // are waiting.
    virtual bool PollMessage(QZNetworkDeserializer& deserializer);

protected:
    int index_ = 0;

private:
    int curMessageProtocolVersion_ = 0;
    std::mutex eventLock_;
    NetworkEvent onMessageReceived_;
};

// The process-wide network: a room service transport would live here; this build has none, so it keeps
// the base's answers.
class QZNetworkPhoton : public QZNetwork {};
