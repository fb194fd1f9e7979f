#pragma once
// Two in-memory transports joined to each other: what one sends, the other receives, value by value, with
// the message's type and the protocol version the sender announces. The test scripts the room: its
// player count and whether a room can be created.
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "online/QZNetwork.h"

namespace onlinetest {

class PairedNetwork : public QZNetwork {
public:
    using Value = std::variant<int, float, std::string, bool>;
    struct Message {
        int type = 0;
        int protocolVersion = 0;
        std::vector<Value> values;
    };

    PairedNetwork* peer = nullptr;
    // What the sender announces in each message.
    int announcedVersion = protocolVersion;
    int players = 1;
    bool createRoomSucceeds = false;
    int createRoomCalls = 0;
    int stops = 0;
    std::vector<std::string> starts;
    std::vector<std::string> joins;
    std::deque<Message> inbox;

    static void Join(PairedNetwork& a, PairedNetwork& b) {
        a.peer = &b;
        b.peer = &a;
    }

    int ConnectedPlayers() override { return players; }
    bool Start(const std::string& name) override {
        starts.push_back(name);
        return true;
    }
    void StopServer() override { ++stops; }
    bool CreateRoom(const std::string&, const std::string&, int, bool) override {
        ++createRoomCalls;
        return createRoomSucceeds;
    }
    bool JoinRoom(const std::string& roomName) override {
        joins.push_back(roomName);
        return true;
    }

    void BeginWrite(int messageType) override { outgoing_ = Message{messageType, announcedVersion, {}}; }
    void AddInt(int i) override { outgoing_.values.emplace_back(i); }
    void AddFloat(float f) override { outgoing_.values.emplace_back(f); }
    void AddString(const std::string& s) override { outgoing_.values.emplace_back(s); }
    void AddBool(bool b) override { outgoing_.values.emplace_back(b); }
    void Send(bool, uint8_t) override {
        if (peer) peer->inbox.push_back(outgoing_);
    }
    using QZNetwork::Send;

    bool HasData() override { return !inbox.empty(); }
    void BeginRead() override {
        read_ = 0;
        curMessageType = inbox.front().type;
        setCurMessageProtocolVersion(inbox.front().protocolVersion);
    }
    void EndRead() override { inbox.pop_front(); }
    // Reads the current message (the front of the inbox) outside a poll.
    void Open() { BeginRead(); }
    int GetInt() override { return Next<int>(0); }
    float GetFloat() override { return Next<float>(0.0f); }
    std::string GetString() override { return Next<std::string>({}); }
    bool GetBool() override { return Next<bool>(false); }
    engine::Vector3 GetVector3() override {
        engine::Vector3 v;
        v.x = GetFloat();
        v.y = GetFloat();
        v.z = GetFloat();
        return v;
    }
    // Values of the current message not yet read.
    size_t Unread() const { return inbox.empty() ? 0 : inbox.front().values.size() - read_; }
    // A value read as the wrong kind: a misread.
    int misreads = 0;

private:
    template <class T>
    T Next(T fallback) {
        if (inbox.empty() || read_ >= inbox.front().values.size()) return fallback;
        const Value& value = inbox.front().values[read_++];
        if (const T* held = std::get_if<T>(&value)) return *held;
        ++misreads;
        return fallback;
    }

    Message outgoing_;
    size_t read_ = 0;
};

}  // namespace onlinetest
