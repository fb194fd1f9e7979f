#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "online/MatchServer.h"
#include "online/records/QZServ.h"

class RoomServer;

// A bench of the room server: while active it joins the room "Room0" directly (no player id, no token),
// relays two 30720-byte blocks, logs the player count and the room map, and joins again.
class RoomConnectionTest : public engine::Component {
public:
    static constexpr size_t kRelayBytes = 30720;

    engine::Ref<RoomServer> roomServer;
    engine::Routine action;
    // The room endpoint of the local test service.
    std::string roomServerAddress = "ws://127.0.0.1:8081/";

    void Init();
    void OnClientMessage(const QZServ::MsgClientMessage& message);
    void PrintDict(const MatchServer::Dictionary& map);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Join();

    bool subscribed_ = false;
};
