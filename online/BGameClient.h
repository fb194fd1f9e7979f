#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "online/records/QZBocceRecords.h"
#include "online/records/QZServ.h"

class RoomServer;

// A bot for the match-server benches: joins the room matchmaking found and plays the match by itself with
// canned answers (a zero throw 7 s into its turn, the world plus one ball 4 s into each simulation)
// until the match is complete or cancelled.
class BGameClient : public engine::Component {
public:
    static constexpr const char* kObjectName = "BGameClient";
    static constexpr float kTurnAnswerSeconds = 7.0f;
    static constexpr float kSymulationAnswerSeconds = 4.0f;

    struct ConnectArguments {
        std::string serverAddress;
        std::string roomName;
        std::string authToken;
        std::string playerId;
    };

    engine::Ref<RoomServer> room;
    engine::Routine action;
    engine::Routine writeAction;
    ConnectArguments connectArguments;

    static BGameClient* Create();
    void Connect(const QZServ::MsgRequestMatchComplete& match, const std::string& playerId);
    void Connect(const ConnectArguments& args);

    static bool IsPlayerStarted(const QZBocce::BocceState& state, const std::string& playerId);
    static QZBocce::Vector3 NewVector3(float x, float y, float z);
    engine::Routine SendTurnComplete(QZBocce::BocceState state, std::string myPlayerId);
    engine::Routine SendSymComplete(QZBocce::BocceState state, std::string myPlayerId);

    // The match it joined ended (state 3 or 4).
    bool isMatchComplete() const { return matchComplete_; }

protected:
    void Update() override;

private:
    engine::Routine JoinAndPlay();

    bool matchComplete_ = false;
};
