#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "match/BoccePlayer.h"
#include "match/GameContainer.h"
#include "match/IGameType.h"
#include "online/BocceGameMessageConverter.h"
#include "online/records/QZBocceRecords.h"
#include "online/records/QZServ.h"
#include "online/screens/BoccePlayerControlCollector.h"

class RoomServer;
namespace OrvaneGames::Bocce::V2 {
class BocceSymulationAction;
}

// The game type of a one-against-one online room match. The match server owns the match and publishes its
// state with a growing Index; this game type follows the room client's latest state once per frame: it
// announces the local player, plays the turns (the local player's by touch, the opponent's as a replay of
// the relayed aim), simulates every throw on this device, reports the throw and the simulated world, and
// relays the local player's aim to the opponent. It keeps the room connection alive, reconnecting
// without limit, and ends the match as the server says.
class OnlineBocceGameType : public IGameType {
public:
    using BoccePlayer = OrvaneGames::Bocce::V2::BoccePlayer;
    using StartTurnParams = OrvaneGames::Bocce::V2::GameContainer::StartTurnParams;

    // What this client did in one turn.
    struct PlayerTurn {
        bool isStarted = false;
        // The world after this client simulated the turn's throw.
        std::optional<QZBocce::WorldState> worldSym;
        // The throw this client reported (own turns only).
        std::optional<QZBocce::PlayerTurnResponse> turnResponse;
    };

    // The local simulation under way.
    struct CurrentSymulation {
        std::string symId;
        bool isSymulating = false;
        std::string turnId;

        bool isAlreadySymulatingTurn(const std::string& id) const { return isSymulating && turnId == id; }
        bool isAlreadySymulating(const std::string& id) const { return isSymulating && symId == id; }
        void Clear() {
            symId.clear();
            turnId.clear();
            isSymulating = false;
        }
    };

    // What a found match gives to build the arguments of its game screen.
    struct MatchArguments {
        RoomServer* roomServer = nullptr;
        // Match-service user ids, as the room and the match state know the players.
        std::string localUserId;
        std::string opponentUserId;
        // The local player's backend player id.
        std::string backendPlayerId;
        QZBoccePlayer::PlayerData localProfile;
        QZBoccePlayer::PlayerData opponentProfile;
        int arenaType = 0;
        engine::Vector3 worldOffset;
    };

    static constexpr const char* kExitHeader = "Exit Game";
    static constexpr const char* kExitText = "Exit game and lose progress?";
    static constexpr const char* kStay = "Stay";
    static constexpr const char* kExit = "Exit";
    static constexpr const char* kCancelHeader = "Match Cancelled";
    static constexpr const char* kCancelText = "Player left, match is cancelled";
    static constexpr const char* kServerGoneText = "The match server cannot be reached, match is cancelled";
    static constexpr const char* kOk = "Ok";
    static constexpr const char* kTimeout = "Timeout";
    static constexpr const char* kThrowPalina = "Throw Palina";
    static constexpr const char* kOpponentThrowPalina = "Opponent Throw Palina";
    static constexpr const char* kYourTurn = "Your Turn";
    static constexpr const char* kOpponentTurn = "Opponent Turn";

    // A batch of aiming samples is relayed once it spans more than this much turn time.
    static constexpr float kControlBatchSeconds = 0.5f;
    static constexpr float kReconnectWaitSeconds = 1;
    // A relayed set keeps at most this many samples (a batch holds about 30).
    static constexpr size_t kMaxRelayedSamples = 240;
    // The opponent's aim is replayed before its throw for at most this long.
    static constexpr float kMaxReplayBeforeThrowSeconds = 2;

    // The arguments of an online match: the local human at index 0, the opponent's remote player at 1,
    // the room client, and this game type for the local user.
    static std::shared_ptr<GameArguments> CreateGameArguments(const MatchArguments& match);

    explicit OnlineBocceGameType(std::string playerId);
    ~OnlineBocceGameType() override;

    // The arguments own this game type: it keeps them weakly.
    std::weak_ptr<GameArguments> ga;
    std::string playerId;
    BoccePlayerControlCollector controlCollector;
    BocceGameMessageConverter converter;
    engine::Routine action;
    engine::Routine connectAction;
    engine::Routine debugAction;
    engine::Routine symAction;
    std::shared_ptr<const QZBocce::PlayerControlSet> lastControlSet;
    std::map<std::string, PlayerTurn> turns;
    std::map<std::string, QZBocce::SymulationResponse> sentSymResponses;
    CurrentSymulation currentSym;

    void Init(const std::shared_ptr<GameArguments>& arguments) override;
    void StartGame() override;
    void Update() override;
    void OnFocusChange(bool focus) override;
    void OnButtonCallback_PlayerWantsToExit() override;
    void SetPlayerId(std::string id) { playerId = std::move(id); }

    void OnClientMessage(const QZServ::MsgClientMessage& message);
    void ReactToState(const QZBocce::BocceState* state);
    void ReactToCurrentState();

    std::shared_ptr<StartTurnParams> CreateStartTurnParams(const QZBocce::BocceState& state) const;
    // A throw and the world it starts from that can be simulated: finite numbers, on the court, no more
    // balls than a frame holds. Otherwise false, with the reason.
    static bool IsSimulatable(const QZBocce::PlayerTurnResponse& response, const QZBocce::WorldState* world,
                              int ballsEachPlayer, std::string& why);

private:
    // The room client whose relayed messages this game type hears.
    engine::Ref<RoomServer> listenedRoom;

    RoomServer* Room() const;
    std::shared_ptr<OrvaneGames::Bocce::V2::GameContainer> Container() const;
    bool isGameDone() const;
    engine::Routine WatchStateChange(int acceptedIndex);
    engine::Routine WatchConnection();
    void StartTurn(const QZBocce::BocceState& state);
    void StartSymulationState(const QZBocce::BocceState& state);
    void OnTurnComplete(const BoccePlayer::TurnCompleteArguments& result,
                        const std::shared_ptr<const QZBocce::BocceState>& state);
    void OnAfterPlayerUpdate(BoccePlayer& player);
    void SendControlIfPossible();
    void SendTurnResponse(const QZBocce::PlayerTurnResponse& response);
    void SendSymResponse(const QZBocce::SymulationResponse& response);
    void StartSymLocal(const QZBocce::PlayerTurnResponse& response,
                       std::shared_ptr<const QZBocce::BocceState> state);
    engine::Routine DoStartSymLocal(QZBocce::PlayerTurnResponse response,
                                    std::shared_ptr<const QZBocce::BocceState> state);
    void OnSymComplete(OrvaneGames::Bocce::V2::BocceSymulationAction& action);
    void EndWithResult(const QZBocce::BocceState& state);
    // Ends the match as cancelled, booked at once, and tells the player with the text.
    void DoEndGameNow(const char* text);
    // How long the match goes on without a joined room before it ends as cancelled (a setting).
    static std::chrono::milliseconds ServerGoneTime();
    // The match is done: its queue and turns stop.
    void StopPlay();
};
