#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "match/MatchController.h"
#include "match/services/RematchStatus.h"
#include "online/MBoardState.h"
#include "online/MThrowBall.h"
#include "online/QZNetwork.h"
#include "online/screens/DisconnectHandler.h"

class HumanPlayer;
class LegacyLeaderboardPositions;
class MessageMenu;
class MGameSync;
class RemotePlayer;
class StandardDeserializer;

// The controller of the match scene's object "MatchController" in every game mode. Outside the legacy
// online mode it plays the classic match and adds only the HUD's set-up before the first frame and its
// answer to the application's pause and resume.
//
// In the legacy online mode two devices play one classic match in step. Each side runs its own physics;
// the side whose player throws sends the throw and, once everything rests, the board; the other side
// replays the throw with the remote player and then puts its balls where the board says. Each side is tag
// 0 to itself. Remote game messages pass a gate: while the board is busy (between a throw's rest and the
// next turn, while a board, jack reset or resync is applied) they wait in a queue, one applied per frame.
class MultiplayerMatchController : public MatchController,
                                   public QZNetworkDeserializer,
                                   public DisconnectHandlerDelegate {
public:
    using RematchStatus = ::RematchStatus;

    struct StoredMessage {
        enum class Type { ThrowBall = 0, BoardState = 1, JackDrowned = 2, BeginGame = 3 };
        Type type = Type::ThrowBall;
        MThrowBall throwBall;
        MBoardState boardState;
        MJackDrowned jackDrowned;
    };

    static constexpr float timeBetweenUpdates = 1.0f;
    static constexpr float multiplayerMaxTimeInitial = 25.0f;
    static constexpr float multiplayerBuffer = 15.0f;

    RematchStatus myRematchStatus = RematchStatus::Unknown;
    RematchStatus opponentRematchStatus = RematchStatus::Unknown;
    // Message types this controller does not read itself.
    std::unique_ptr<StandardDeserializer> standardDeserializer;
    MBoardState boardState;
    engine::Ref<RemotePlayer> remotePlayer;
    engine::Ref<HumanPlayer> humanPlayer;
    float timeToArrowUpdate = 0;
    bool quitMultiplayer = false;
    bool shownNotConnected = false;
    float oldEloRating = 0;
    // Seconds of play while connected.
    float duration = 0;
    // The in-match quick-message menu; the HUD's when the scene sets none.
    engine::Ref<MessageMenu> messageMenu;
    // Seconds left in the active player's turn.
    float multiplayerTimer = 0;
    // Made only in the online mode against a peer that waits for disconnects; a scene may supply one.
    engine::Ref<DisconnectHandler> disconnectHandler;
    std::deque<StoredMessage> storedMessages;
    bool canReceiveGameMessages = true;
    bool gameDone = false;

    MultiplayerMatchController();
    ~MultiplayerMatchController() override;

    // The controller of the scene object "MatchController", or null.
    static MultiplayerMatchController* Instance();

    // The process-wide network unless a transport was given (also handed to the disconnect handler).
    QZNetwork& network() const { return net_ ? *net_ : QZNetwork::instance(); }
    void SetNetwork(QZNetwork* transport);
    // Where the result screen's leaderboard positions go; none shown by default.
    void SetLeaderboardPositions(LegacyLeaderboardPositions* positions) { positions_ = positions; }

    // The used ball's extra seconds plus 25: the turn time of both players.
    float multiplayerMaxTime() const;
    bool isActiveClient() const;

    // Elo: the expected score against the opponent, and the rating after a match scored 0 (loss) or 1.
    static float ExpectedEloScore(float ownRating, float opponentEloRank);
    static float NewEloRank(float ownRating, float opponentEloRank, float score, float k);

    void ThrowJack() override;
    void RethrowJack(BallBase& oldJack) override;
    void ThrowBall() override;
    void JackThrown() override;
    void BallThrown(BallBase& ball) override;
    void BallThrownAndStopped() override;
    void PointArrow(engine::Vector3 pointOnFloor) override;
    void BallStoppedNotify() override;
    void BallDrownedNotify(BallBase& ball) override;
    void ResetBallsOnJackDrown() override;
    void SendPresetMessage(const std::string& message) override;
    void onRematch(bool success) override;
    void OnGameWon() override;
    void OnGameWonComplete() override;
    void LoadNextScene() override;
    bool HasOpponentDeclinedRematch() override { return opponentRematchStatus == RematchStatus::Declined; }
    bool IsMultiplayerDisconnect() override;

    void Deserialize(int type, QZNetwork& net) override;

    bool isGameRunning() override { return !gameDone; }
    void OnGameShouldFinishBecauseOfDisconnect(bool currentPlayerForfeited, const std::string& msg) override;
    void OnDisconnect() override;
    void OnReconnect(bool currentPlayerWasWaiting) override;
    void UpdateWaitingTime(float timeRemaining) override;
    void StopShowingWaitingTime() override;

    void OnRemoteMessageReceived(QZNetwork& net);
    void GameDoneNotify() { gameDone = true; }
    void RemoteBallStoppedNotify() { MatchController::BallStoppedNotify(); }
    void DoOnLeadUpdateComplete(const std::function<void()>& callback) {
        if (callback) callback();
    }
    void OnRematchDecline() { LoadNextScene(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void SetUpHUD() override;
    void BeginPlay() override;

private:
    bool Online() const;
    // The opponent's card version.
    int PeerVersion() const;
    bool LocalActive() const;
    // Fee, advance loss and advance rating, once per match.
    void BookEntry();
    void StartPlaying();
    void ApplyStored(StoredMessage message);
    void ApplyThrow(const MThrowBall& message);
    void ApplyJackDrowned(const MJackDrowned& message);
    void ApplyBoard(const MBoardState& board);
    void ApplyBeginGame();
    engine::Routine DoOnBoardUpdate(MBoardState board);
    engine::Routine SendGameSync();
    engine::Routine ApplyGameSync(std::shared_ptr<MGameSync> sync);
    engine::Routine WaitForBoardBetweenTurns();
    void TimeOut();
    void OpponentForfeited();
    // Closes the top layer and ends the match with the local player winning or losing outright.
    void FinishOutright(bool localWins);
    void MarkOpponentDeclined();
    void UpdateLeaderboards(int coins, std::function<void()> then);
    void RefreshLeaderboardPositions();
    void SetRematchButtons();
    void RequestRematch();
    void OnOpponentAcceptedRematch();
    void LoadRematch();
    void ShowDialog(const std::string& header, const std::string& text, std::function<void()> onClose);

    QZNetwork* net_ = nullptr;
    LegacyLeaderboardPositions* positions_ = nullptr;
    QZNetwork::NetworkEvent::Token messageToken_{};
    bool subscribed_ = false;
    bool started_ = false;
    bool playBegun_ = false;
    bool entryBooked_ = false;
    bool onlineSettled_ = false;
    int64_t lastAimFrame_ = -1;
};
