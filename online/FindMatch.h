#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "online/records/QZServ.h"
#include "online/WebSocketConnection.h"

// Asks the matchmaking service for an opponent: up to three connections, one request on each, until a
// reply names the room. The caller polls the three flags once per frame.
class FindMatch : public engine::Component {
public:
    static constexpr const char* kObjectName = "FindMatch";
    static constexpr int kMaxAttempts = 3;
    static constexpr float kConnectSeconds = 7.0f;

    static FindMatch* Create();

    void Find(const QZServ::MsgRequestMatch& requestMatch, const std::string& address);
    void StopFind();

    bool isComplete() const { return isComplete_; }
    bool isRoomFound() const { return isRoomFound_; }
    bool isRunning() const { return isRunning_; }
    const QZServ::MsgRequestMatchComplete& roomCreated() const { return roomCreated_; }
    // The connection of the current attempt; null when none.
    WebSocketConnection* connection() const { return connection_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ConnectAndSend(QZServ::MsgRequestMatch request, std::string address);
    void DestroyConnection();

    engine::Routine action;
    WebSocketConnection* connection_ = nullptr;
    QZServ::MsgRequestMatchComplete roomCreated_;
    bool isComplete_ = false;
    bool isRoomFound_ = false;
    bool isRunning_ = false;
    std::vector<WebSocketRecMessage> messages;
};
