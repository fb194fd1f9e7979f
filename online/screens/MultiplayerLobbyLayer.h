#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Timeline.h"
#include "match/services/MatchParameters.h"
#include "online/MultiplayerRooms.h"
#include "online/QZNetwork.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

class LegacyLeaderboardPositions;
class MIntro;
class StandardDeserializer;
class UISpinner;

// The opponent search of the legacy synced match, for one room type: connects the legacy network, waits
// for a second player in the room, exchanges intro cards with that player, settles who throws first and
// the reconnection room, shows the opponent over an intro and a pot sequence, then loads the match scene
// in the online mode. Losing the opponent, a network error or a failed connection starts the search over.
class MultiplayerLobbyLayer : public UILayer {
public:
    enum class GameType { Server = 0, Client = 1, FindMatch = 2 };
    enum class RequestType { AskMatch = 0, IsWaiting = 1, Remove = 2 };

    // Cleared at every (re)start of the search.
    struct MyState {
        bool isHandShakeSent = false;
        bool isHandShakeReceived = false;
        bool isAskResponseReceived = false;
        bool isServer = false;
        int clientRetries = 0;
        bool clientPicketUpAddress = false;
        float serverTimeoutTime = 0;
        float waitingPollTime = 0;
        bool isTesting = false;
        std::string clientName;
        bool createdRoom = false;
        bool triedToJoinRoom = false;
        bool isNetworkAvailable = false;
        // The settings of the match being arranged.
        MatchParameters::MultiplayerParams p;
        bool introAnimFinished = false;
        bool joinedLobby = false;
        bool joinedRoomFailed = false;
        bool joinedSqlLobby = false;
        int skillLevel = 0;
    };

    MultiplayerRoomType roomType = MultiplayerRoomType::Open;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Label> wins;
    engine::Ref<engine::Label> winPercent;
    engine::Ref<engine::Label> score;
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Sprite> myFlag;
    engine::Ref<engine::Sprite> opponentFlag;
    engine::Ref<engine::Label> opponentName;
    engine::Ref<engine::Label> opponentLevel;
    engine::Ref<engine::SceneObject> coinsController;
    engine::Ref<engine::Timeline> introAnim;
    engine::Ref<engine::Timeline> potAnim;
    engine::Ref<engine::Label> fee;
    engine::Ref<engine::Label> win;
    engine::Ref<engine::Sprite> roomSprite;
    engine::Ref<UISpinner> spinner;
    engine::Ref<engine::SceneObject> pot;
    engine::Ref<engine::SceneObject> potLabel;
    float timeoutBetweenWaitingPoll = 2;
    float serverTimeout = 10;
    float lobbyTimer = 0;
    engine::Ref<engine::SceneObject> backButton;
    MyState state;
    int maxClientRetries = 10;
    GameType gameType = GameType::FindMatch;
    std::unique_ptr<StandardDeserializer> deserializer;
    // This device's tie-break number.
    float introTimeStamp = 0;
    float countryTimer = 0;
    float countryChangeDuration = 0.25f;
    int opponentFlagIndex = 0;
    // This device's proposal for the reconnection room.
    std::string supportRoomNameGUID;
    std::string pid;
    bool isSequenceFinished = false;

    MultiplayerLobbyLayer();
    ~MultiplayerLobbyLayer() override;

    // Opens the lobby for the room type.
    void FindMatch(MultiplayerRoomType type);

    // The process-wide network unless a transport was given.
    QZNetwork& network() const { return net_ ? *net_ : QZNetwork::instance(); }
    void SetNetwork(QZNetwork* transport);
    // Where the two leaderboard positions (1 the player, 2 the opponent) go; none shown by default.
    void SetLeaderboardPositions(LegacyLeaderboardPositions* positions) { positions_ = positions; }

    // The configured app name followed by the room type's name.
    std::string RoomName() const;
    // Connected: the own intro was sent, or another player is in the room.
    bool IsConnected();

    void OnNetworkMessage(QZNetwork& net);
    void OnIntro(const MIntro& card);
    void SendIntro();

    // Raised by a transport.
    void OnJoinedLobby();
    void OnPhotonCreateRoomFailed();
    void OnPhotonMaxCccuReached();
    void OnConnectionFail();
    void OnFailedToConnectToPhoton();
    void OnPhotonJoinRoomFailed();
    void OnPhotonRandomJoinFailed();

    // The back button: leaves while no opponent is there, as the back key does.
    void OnBackButton();

    // Starts the search over: fresh state and room proposal, the network restarted.
    void StartSearch();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void RestartNetwork();
    void SubscribeNetwork();
    void UnsubscribeNetwork();
    void SendCard();
    MIntro BuildCard() const;
    void OnSequenceFinished(engine::Timeline& sequence, const engine::Timeline::FinishedEventArgs& args);
    void IntroSequenceFinished();
    void PlayPotSequence();
    void PotSequenceFinished();
    void StartGame();
    void Leave();
    void RequestPid();
    LegacyLeaderboardPositions& positions() const;
    engine::Routine JoinRoomFilterFlow();
    engine::Routine WaitForJoinedLobby();
    engine::Routine WaitForJoinedRoomOrHandShake();

    QZNetwork* net_ = nullptr;
    LegacyLeaderboardPositions* positions_ = nullptr;
    QZNetwork::NetworkEvent::Token networkToken_{};
    bool subscribed_ = false;
    bool introReceived() const { return state.isHandShakeReceived; }
};
