/*
 * Plays the online match on top of MatchController: the local player's aim, throws and resting
 * board are sent to the other device, and that device's messages drive the remote player and
 * correct the balls here. The player at this device has tag 0, so tags and scores are mirrored
 * when a full resync arrives. canReceiveGameMessages is the gate between turns: throw, board, jack
 * and begin messages that arrive while it is closed wait in storedMessages, and Update replays one
 * a frame once it opens. BeginPlay books the entry fee and a loss in advance, and OnGameWon
 * settles the result once, after which the rematch answers are exchanged. Peers of different
 * versions take different paths for starting, disconnecting, chat and leaderboards.
 */
#include "online/screens/MultiplayerMatchController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "backend/LeaderboardRequests.h"
#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameConstants.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/CameraBehaviour.h"
#include "match/HumanPlayer.h"
#include "match/MatchController.h"
#include "match/MatchUI.h"
#include "match/MessageMenu.h"
#include "match/MultiplayerGameDone.h"
#include "online/LegacyLobbyRules.h"
#include "online/MGameSync.h"
#include "online/MIntro.h"
#include "online/MPresetMessage.h"
#include "online/MultiplayerRooms.h"
#include "online/StandardDeserializer.h"
#include "online/scene/LegacyBallRecords.h"
#include "online/screens/LegacyLeaderboardPositions.h"
#include "online/screens/RemotePlayer.h"
#include "platform/Analytics.h"
#include "platform/QZSupportMenu.h"
#include "profile/BocceShopConfig.h"
#include "profile/PlayedGamesManager.h"
#include "profile/QZPlayerSettings.h"
#include "ui/MainNavigationManager.h"
#include "ui/NavigationManager.h"
#include "ui/ScreenNavigation.h"
#include "ui/UIDialog.h"

using engine::Log;
using engine::Vector3;
using GameMode = MatchController::GameMode;

namespace {

// Fraction of the camera's minDistance that ApplyGameSync adds to the jack's z to place the
// camera's stop line.
constexpr float kStopLineShare = 0.33f;

// The result can be null, for one when no rooms instance exists. Callers then take no entry fee
// and pay a prize of 0.
const MultiplayerRooms::RoomInfo* RoomOf(int roomType) {
    const MultiplayerRooms* rooms = MultiplayerRooms::instance();
    return rooms ? rooms->FindRoomByType(static_cast<MultiplayerRoomType>(roomType)) : nullptr;
}

std::string RoomName(int roomType) {
    return LegacyLobbyRules::RoomTypeName(static_cast<MultiplayerRoomType>(roomType));
}

void PopTopLayer() {
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(true, true);
}

std::string Lower(std::string text) {
    // The characters go through unsigned char because std::tolower is undefined for negative
    // values, which a plain char holding a non-ASCII byte can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

MultiplayerMatchController::MultiplayerMatchController() = default;
MultiplayerMatchController::~MultiplayerMatchController() = default;

MultiplayerMatchController* MultiplayerMatchController::Instance() {
    return engine::SceneObject::FindComponent<MultiplayerMatchController>("MatchController");
}

bool MultiplayerMatchController::Online() const {
    return InitParameters()->gameMode == GameMode::GameModeMultiplayer;
}

int MultiplayerMatchController::PeerVersion() const {
    return InitParameters()->multiplayerParams.multiplayerVersion;
}

// Tag 0 is this device's player on both devices, so one and the same turn reads as 0 where the
// thrower sits and as 1 on the other side.
bool MultiplayerMatchController::LocalActive() const {
    return InitParameters()->activePlayerTag == 0;
}

bool MultiplayerMatchController::isActiveClient() const {
    return LocalActive();
}

// The extra time comes from the ball this device's player uses, even while the opponent's clock is
// shown. That clock is therefore for display only; the opponent's time-out is decided over there.
float MultiplayerMatchController::multiplayerMaxTime() const {
    float extra = 0;
    if (const BocceShopConfig* shop = BocceShopConfig::instance())
        if (const BocceShopConfig::BocceConfig* used = shop->GetUsedBocce()) extra = used->additionalTime;
    return multiplayerMaxTimeInitial + extra;
}

// Expected score between 0 and 1 by the Elo formula. Equal ratings give 0.5; an opponent rated 400
// higher gives 1 / (10 + 1), about 0.09.
float MultiplayerMatchController::ExpectedEloScore(float ownRating, float opponentEloRank) {
    return 1.0f / (std::pow(10.0f, (opponentEloRank - ownRating) / 400.0f) + 1.0f);
}

// The score is 1 for a win and 0 for a loss. With both ratings at 1200 and k at 32, a win gives
// 1200 + (1 - 0.5) * 32 = 1216 and a loss gives 1184.
float MultiplayerMatchController::NewEloRank(float ownRating, float opponentEloRank, float score, float k) {
    return ownRating + (score - ExpectedEloScore(ownRating, opponentEloRank)) * k;
}

// The message token belongs to the network it was obtained from, so it is removed before net_
// changes. Subscribing again goes through OnEnable, which needs subscribed_ to be false and also
// resets gameDone and quitMultiplayer.
void MultiplayerMatchController::SetNetwork(QZNetwork* transport) {
    const bool wasSubscribed = subscribed_;
    if (subscribed_) {
        network().RemoveOnMessageReceived(messageToken_);
        subscribed_ = false;
    }
    net_ = transport;
    if (DisconnectHandler* handler = disconnectHandler.get()) handler->SetNetwork(transport);
    if (wasSubscribed) OnEnable();
}

// ---- the scene's life ---------------------------------------------------------------------------------

void MultiplayerMatchController::Awake() {
    // Open from the start, so that the opponent's BeginGame can be applied at once. StartPlaying
    // closes it.
    canReceiveGameMessages = true;
    MatchController::Awake();
    if (!Online()) return;
    const auto parameters = InitParameters();
    // Only peers that wait on a disconnect get a handler. Without one, Update treats an empty room
    // as the opponent's forfeit, and a pause of the application abandons the match.
    if (MIntro::WaitOnDisconnect(PeerVersion()) && !disconnectHandler) {
        engine::SceneObject* object = engine::SceneObject::Create("DisconnectHandler", gameObject()->parent());
        disconnectHandler = object->AddComponent<DisconnectHandler>();
        if (net_) disconnectHandler->SetNetwork(net_);
        disconnectHandler->Init(this, parameters->multiplayerParams.supportRoomNameGUID);
    }
    // Either cast gives null if the scene holds another kind of player, which is why remotePlayer
    // is tested before each use.
    humanPlayer = dynamic_cast<HumanPlayer*>(player1());
    remotePlayer = dynamic_cast<RemotePlayer*>(player2());
    standardDeserializer = std::make_unique<StandardDeserializer>();
    boardState.Init();
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.Model().multiplayerMatchPlayed = true;
    profile.Save();
    if (Analytics* analytics = Analytics::instance()) analytics->ReportMultiplayerMatchStart();
}

// Also called by SetNetwork. The subscribed_ check keeps a second call from registering the
// handler twice, which would leave one registration without a token to remove it by.
void MultiplayerMatchController::OnEnable() {
    gameDone = false;
    quitMultiplayer = false;
    if (!Online() || subscribed_) return;
    messageToken_ = network().AddOnMessageReceived(
        [self = engine::Ref<MultiplayerMatchController>(this)](QZNetwork& net) {
            if (MultiplayerMatchController* controller = self.get()) controller->OnRemoteMessageReceived(net);
        });
    subscribed_ = true;
}

void MultiplayerMatchController::OnDisable() {
    if (!subscribed_) return;
    network().RemoveOnMessageReceived(messageToken_);
    subscribed_ = false;
}

void MultiplayerMatchController::OnRemoteMessageReceived(QZNetwork& net) {
    // Nothing is applied before the match has set itself up.
    if (!Online() || !started_) return;
    while (net.HasData()) net.PollMessage(*this);
}

void MultiplayerMatchController::SetUpHUD() {
    MatchUI* hud = ui.get();
    const PlayerBase* first = player1();
    const PlayerBase* second = player2();
    if (!hud || !first || !second) return;
    hud->Init(*this, first->PlayerColor(), second->PlayerColor(), InitParameters()->numPointsToWin);
    // The HUD's server buttons leave and rejoin as the application's pause and resume do.
    engine::Ref<MultiplayerMatchController> self(this);
    hud->onStopServer = [self] {
        if (DisconnectHandler* handler = self ? self->disconnectHandler.get() : nullptr) handler->StopServer();
    };
    hud->onStartServer = [self] {
        if (DisconnectHandler* handler = self ? self->disconnectHandler.get() : nullptr)
            handler->ReconnectToServer();
    };
}

// Peers that wait on start each announce themselves with BeginGame and begin when the other's
// announcement arrives, through ApplyBeginGame. With other peers no such message is awaited, so
// play begins at once.
void MultiplayerMatchController::BeginPlay() {
    if (!Online()) {
        MatchController::BeginPlay();
        return;
    }
    started_ = true;
    BookEntry();
    const auto parameters = InitParameters();
    MatchUI* hud = ui.get();
    const std::string& ballId = parameters->multiplayerParams.opponentBocceId;
    if (hud && !ballId.empty())
        if (const BocceShopConfig* shop = BocceShopConfig::instance())
            hud->SetOpponentBocce(shop->GetBocceById(ballId));
    if (!MIntro::WaitOnStart(PeerVersion())) {
        StartPlaying();
        return;
    }
    network().Send(static_cast<int>(QZNetworkMessageType::BeginGame), true, 0);
    if (hud && hud->waitingForOpponentToStartMessage) hud->waitingForOpponentToStartMessage->SetActive(true);
}

// Runs once per match: from BeginPlay, and again from OnGameWon so that a match ending before play
// began is still charged. Because the loss is saved straight away, leaving halfway keeps it.
// Ratings of 1200 against 1200 with K at 32 are stored as 1184 until a win is settled.
void MultiplayerMatchController::BookEntry() {
    if (entryBooked_) return;
    entryBooked_ = true;
    const auto parameters = InitParameters();
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    PlayerModel& model = profile.Model();
    // Kept before the loss is applied, because OnGameWon works out the winner's rating from this
    // value.
    oldEloRating = model.eloRating;
    if (const MultiplayerRooms::RoomInfo* room = RoomOf(parameters->multiplayerParams.roomType))
        if (!profile.BuyItemCoins(room->fee))
            Log::Warning("The entry fee of " + std::to_string(room->fee) + " coins could not be taken");
    // The loss is booked in advance; a win takes it back.
    model.eloRating = NewEloRank(oldEloRating, parameters->multiplayerParams.eloRank, 0,
                                 static_cast<float>(parameters->EloRatingK));
    model.multiplayerLoses += 1;
    profile.Save();
}

// The playBegun_ guard makes repeated BeginGame messages harmless; without it the base would begin
// twice and the menu handlers would be added twice.
void MultiplayerMatchController::StartPlaying() {
    if (playBegun_) return;
    playBegun_ = true;
    // Closed before the base begins, since overrides such as ThrowJack open it again. Closing it
    // afterwards could undo that and leave the opponent's messages waiting.
    canReceiveGameMessages = false;
    MatchController::BeginPlay();
    if (!messageMenu && ui) messageMenu = ui->msgMenu;
    if (MessageMenu* menu = messageMenu.get()) {
        engine::Ref<MultiplayerMatchController> self(this);
        menu->onMessage.Add([self] {
            if (self) self->isPaused = true;
        });
        menu->onResume.Add([self] {
            // Set outside the check below, so time runs again even if the controller is gone by
            // then.
            engine::Time::SetTimeScale(1);
            if (self) self->isPaused = false;
        });
    }
    multiplayerTimer = multiplayerMaxTime();
    if (MatchUI* hud = ui.get(); hud && hud->waitingForOpponentToStartMessage)
        hud->waitingForOpponentToStartMessage->SetActive(false);
}

void MultiplayerMatchController::Update() {
    if (!Online()) return;
    QZNetwork& net = network();
    // One stored message a frame, oldest first. Applying a board or a drowned jack closes the gate
    // again, so the messages behind it must wait for the next opening.
    if (canReceiveGameMessages && !storedMessages.empty()) {
        StoredMessage oldest = std::move(storedMessages.front());
        storedMessages.pop_front();
        ApplyStored(std::move(oldest));
    }
    if (net.HasData()) net.PollMessage(*this);
    // Reached after the polling above on purpose: rematch answers and chat still arrive once the
    // match is over. From here on only the opponent's departure is watched.
    if (gameDone) {
        if (net.ConnectedPlayers() == 0) MarkOpponentDeclined();
        return;
    }
    if (!MIntro::WaitOnDisconnect(PeerVersion())) {
        if (quitMultiplayer) return;
        // With a peer that does not wait, an empty room is final. After a won game it only rules
        // out the rematch; during play it gives this player the win.
        if (net.ConnectedPlayers() == 0) {
            if (isGameWon())
                MarkOpponentDeclined();
            else
                OpponentForfeited();
            return;
        }
    } else if (const DisconnectHandler* handler = disconnectHandler.get(); handler && !handler->isConnectionOk()) {
        // Neither the match duration nor the turn timer runs while the connection is being
        // restored.
        return;
    }
    duration += engine::Time::DeltaTime();
    const int activeTag = InitParameters()->activePlayerTag;
    const PlayerBase* active = Player(activeTag);
    // The timer counts down only while the active player is in the throw, so rolling balls cost no
    // time.
    if (!active || !active->inThrow) return;
    // The player's own clock is always shown, the opponent's only from peer version 3 on. The
    // value is clamped for display because the opponent's countdown can go below 0 here without
    // ending anything.
    if (MatchUI* hud = ui.get(); hud && (activeTag == 0 || PeerVersion() >= 3))
        hud->SetTimer(std::max(multiplayerTimer, 0.0f), multiplayerMaxTime(), activeTag);
    multiplayerTimer -= engine::Time::DeltaTime();
    // Only the local player's time-out is decided here; the opponent's is decided on the other device.
    if (activeTag == 0 && multiplayerTimer <= 0) TimeOut();
}

// Update calls this on each frame with an empty room after the end; the early return limits the
// button update to the first of them.
void MultiplayerMatchController::MarkOpponentDeclined() {
    if (opponentRematchStatus == RematchStatus::Declined) return;
    opponentRematchStatus = RematchStatus::Declined;
    if (MatchUI* hud = ui.get()) hud->UpdateRematchButton(opponentRematchStatus);
}

// onClose runs when the dialog is closed, or immediately if the scene has no dialog, so the match
// ends either way. The pop comes before onClose so that it removes the dialog and not a layer that
// onClose opens.
void MultiplayerMatchController::ShowDialog(const std::string& header, const std::string& text,
                                            std::function<void()> onClose) {
    if (UIDialog* dialog = UIDialog::instance.get()) {
        // Closing the dialog pops it, then the match ends.
        dialog->ShowOk(header, text, "OK", UIDialog::Callback([onClose](bool) {
                           PopTopLayer();
                           onClose();
                       }));
        return;
    }
    Log::Error("No dialog for \"" + header + "\": the match ends at once");
    onClose();
}

// Replaces the points played so far with a clear result, which OnGameWon then reads to find the
// winner. With a target of 13, a local win becomes 13:0 and a loss 0:13.
void MultiplayerMatchController::FinishOutright(bool localWins) {
    const int target = InitParameters()->numPointsToWin;
    playerScores[0] = localWins ? target : 0;
    playerScores[1] = localWins ? 0 : target;
    OnGameWon();
}

// gameDone is set before the dialog opens, so the next Update returns early and cannot run into
// the expired timer again. The loss itself is settled only when the player closes the dialog.
void MultiplayerMatchController::TimeOut() {
    network().StopServer();
    quitMultiplayer = true;
    gameDone = true;
    isPaused = true;
    engine::Ref<MultiplayerMatchController> self(this);
    ShowDialog("Timed Out", "You ran out of time", [self] {
        if (self) self->FinishOutright(false);
    });
}

// As with the time-out, the flags stop Update from detecting the empty room a second time. The win
// is settled when the dialog closes.
void MultiplayerMatchController::OpponentForfeited() {
    network().StopServer();
    quitMultiplayer = true;
    gameDone = true;
    isPaused = true;
    const std::string name =
        LegacyLobbyRules::ForDisplay(InitParameters()->player2Name, LegacyLobbyRules::kMaxPeerName);
    engine::Ref<MultiplayerMatchController> self(this);
    ShowDialog("Opponent Forfeited", name + " has forfeited! You Won!", [self] {
        if (self) self->FinishOutright(true);
    });
}

// ---- the classic steps, as the online match takes them --------------------------------------------------

void MultiplayerMatchController::ThrowJack() {
    MatchController::ThrowJack();
    // The steps that start a throw open the gate after the base has prepared it.
    // BallThrownAndStopped and ApplyBoard close it again, so messages for the next turn wait until
    // that turn exists here.
    canReceiveGameMessages = true;
}

void MultiplayerMatchController::RethrowJack(BallBase& oldJack) {
    // A repeated jack throw gets the full time again, not what was left of the previous attempt.
    multiplayerTimer = multiplayerMaxTime();
    MatchController::RethrowJack(oldJack);
    canReceiveGameMessages = true;
}

void MultiplayerMatchController::ThrowBall() {
    MatchController::ThrowBall();
    canReceiveGameMessages = true;
}

void MultiplayerMatchController::JackThrown() {
    MatchController::JackThrown();
    multiplayerTimer = multiplayerMaxTime();
}

// Only the local player's throw is sent; a remote throw also passes through here and would
// otherwise be echoed back to its sender. Position and velocity are read after the base step, so
// any change it makes to the ball is included.
void MultiplayerMatchController::BallThrown(BallBase& ball) {
    MatchController::BallThrown(ball);
    if (!Online() || !LocalActive()) return;
    MThrowBall message;
    // The receiving side does not use this number: ApplyThrow passes on only the position and the
    // velocity.
    message.ballID = 0;
    message.ballPosition = ball.getBallPosition();
    message.ballVelocity = ball.myBody ? ball.myBody->velocity() : Vector3{};
    message.Send(network());
}

// The device whose player threw decides where the balls ended up. It sends its board before the
// base step, which can move the match on, so the records describe the court exactly as it came to
// rest.
void MultiplayerMatchController::BallThrownAndStopped() {
    if (Online()) {
        multiplayerTimer = multiplayerMaxTime();
        const int activeTag = InitParameters()->activePlayerTag;
        if (MatchUI* hud = ui.get()) hud->stopTimer(activeTag);
        if (activeTag == 0) {
            Log::Info("Sending board state");
            LegacyBallRecords::SendBoard(thrown, jack.get(), network());
        }
        canReceiveGameMessages = false;
    }
    MatchController::BallThrownAndStopped();
}

void MultiplayerMatchController::PointArrow(Vector3 pointOnFloor) {
    if (Online() && LocalActive()) {
        // Counted once per frame, however often the arrow moves in it.
        const int64_t frame = engine::Time::FrameCount();
        if (frame != lastAimFrame_) timeToArrowUpdate -= engine::Time::DeltaTime();
        lastAimFrame_ = frame;
        // Limits how often the aim is sent. With timeBetweenUpdates at 0.2 and frames of 0.05 s,
        // about every fourth frame in which the arrow moves sends a message. The arrow on this
        // device still follows every call.
        if (timeToArrowUpdate <= 0) {
            timeToArrowUpdate = timeBetweenUpdates;
            MChooseThrowDir{pointOnFloor}.Send(network());
        }
    }
    MatchController::PointArrow(pointOnFloor);
}

void MultiplayerMatchController::BallStoppedNotify() {
    // The opponent's throw ends with the opponent's board, not with this court's physics.
    if (Online() && !LocalActive()) return;
    MatchController::BallStoppedNotify();
}

void MultiplayerMatchController::BallDrownedNotify(BallBase& ball) {
    if (!Online()) {
        MatchController::BallDrownedNotify(ball);
        return;
    }
    // The other device reports a drowned jack with JackDrowned and other balls with its board, so
    // the local physics has no say during the opponent's turn.
    if (!LocalActive()) return;
    if (!ball.isJack()) {
        MatchController::BallDrownedNotify(ball);
        return;
    }
    // Closed while the jack is being put back. It opens below if the base has already put a player
    // in the throw; otherwise RethrowJack or ResetBallsOnJackDrown opens it.
    canReceiveGameMessages = false;
    MJackDrowned{ball.startPosition}.Send(network());
    MatchController::BallDrownedNotify(ball);
    if (const PlayerBase* active = Player(InitParameters()->activePlayerTag); active && active->inThrow)
        canReceiveGameMessages = true;
}

void MultiplayerMatchController::ResetBallsOnJackDrown() {
    MatchController::ResetBallsOnJackDrown();
    canReceiveGameMessages = true;
}

// ---- the receiving side -----------------------------------------------------------------------------------

void MultiplayerMatchController::Deserialize(int type, QZNetwork& net) {
    // Messages with a payload are read completely here even when their effect has to wait, so that
    // the network stands at the next message. Throws, boards, drowned jacks and BeginGame respect
    // the gate; aim, chat, rematch answers and resyncs take effect at once.
    switch (static_cast<QZNetworkMessageType>(type)) {
        case QZNetworkMessageType::AcceptRematch:
            OnOpponentAcceptedRematch();
            return;
        case QZNetworkMessageType::DeclineRematch:
            opponentRematchStatus = RematchStatus::Declined;
            if (MatchUI* hud = ui.get()) hud->UpdateRematchButton(opponentRematchStatus);
            return;
        case QZNetworkMessageType::ThrowBall: {
            MThrowBall message;
            message.Deserialize(net);
            if (canReceiveGameMessages) {
                ApplyThrow(message);
            } else {
                StoredMessage stored;
                stored.type = StoredMessage::Type::ThrowBall;
                stored.throwBall = message;
                storedMessages.push_back(std::move(stored));
            }
            return;
        }
        case QZNetworkMessageType::ChooseThrowDir: {
            MChooseThrowDir message;
            message.Deserialize(net);
            if (RemotePlayer* remote = remotePlayer.get()) remote->RemoteArrowUpdate(message.activePoint);
            return;
        }
        case QZNetworkMessageType::JackDrowned: {
            MJackDrowned message;
            message.Deserialize(net);
            ApplyJackDrowned(message);
            return;
        }
        case QZNetworkMessageType::BoardState:
            // A board that cannot be read is dropped whole. boardState is one member reused for
            // each message, so ApplyBoard copies it before storing it or starting its routine.
            if (!boardState.Deserialize(net)) return;
            ApplyBoard(boardState);
            return;
        case QZNetworkMessageType::MultiplayerMessage: {
            MPresetMessage message;
            message.Deserialize(net);
            const std::string text = LegacyLobbyRules::ForDisplay(message.msg, LegacyLobbyRules::kMaxPeerMessage);
            if (MatchUI* hud = ui.get()) {
                if (isGameWon())
                    hud->RematchMessageFromOpponent(text);
                else
                    hud->MessageFromOpponent(text);
            }
            return;
        }
        case QZNetworkMessageType::GameSync: {
            // Shared ownership lets the message outlive this call, because the routine reads it
            // over later frames.
            auto sync = std::make_shared<MGameSync>();
            if (!sync->Deserialize(net)) return;
            // Ends the freeze made by OnDisconnect. On the returning player's side OnReconnect
            // leaves without doing so, and the arrival of the resync is what sets time running.
            engine::Time::SetTimeScale(1);
            isPaused = false;
            StartRoutine(ApplyGameSync(std::move(sync)));
            return;
        }
        case QZNetworkMessageType::BeginGame:
            ApplyBeginGame();
            return;
        default:
            if (standardDeserializer) standardDeserializer->Deserialize(type, net);
            return;
    }
}

// The message has already been taken off the queue. A throw that cannot be applied goes back to
// the front, ahead of the messages that came after it.
void MultiplayerMatchController::ApplyStored(StoredMessage message) {
    switch (message.type) {
        case StoredMessage::Type::ThrowBall:
            if (canReceiveGameMessages)
                ApplyThrow(message.throwBall);
            else
                storedMessages.push_front(std::move(message));
            return;
        case StoredMessage::Type::BoardState:
            ApplyBoard(message.boardState);
            return;
        case StoredMessage::Type::JackDrowned:
            ApplyJackDrowned(message.jackDrowned);
            return;
        case StoredMessage::Type::BeginGame:
            ApplyBeginGame();
            return;
    }
}

void MultiplayerMatchController::ApplyThrow(const MThrowBall& message) {
    if (RemotePlayer* remote = remotePlayer.get()) remote->ThrowBall(message.ballPosition, message.ballVelocity);
}

void MultiplayerMatchController::ApplyBeginGame() {
    if (!canReceiveGameMessages) {
        StoredMessage stored;
        stored.type = StoredMessage::Type::BeginGame;
        storedMessages.push_back(std::move(stored));
        return;
    }
    StartPlaying();
}

void MultiplayerMatchController::ApplyBoard(const MBoardState& board) {
    if (!canReceiveGameMessages) {
        StoredMessage stored;
        stored.type = StoredMessage::Type::BoardState;
        stored.boardState.Init(board);
        storedMessages.push_back(std::move(stored));
        return;
    }
    // Closed until the routine has finished with the board, so that a following throw cannot start
    // while the balls are being moved into place.
    canReceiveGameMessages = false;
    MBoardState copy;
    copy.Init(board);
    StartRoutine(DoOnBoardUpdate(std::move(copy)));
}

// The opponent's throw is first played out by the physics here, then the resting positions are
// overwritten with the sender's. Waiting for stillness first keeps the motion visible and the
// corrected balls from rolling on.
engine::Routine MultiplayerMatchController::DoOnBoardUpdate(MBoardState board) {
    Log::Info("DoOnBoardUpdate");
    while (!isAllBallsStill()) co_yield engine::NextFrame{};
    if (board.ballsCount != ThrownCount()) Log::Error("Error, incorrect number of thrown balls!");
    if (BallBase* j = jack.get()) {
        j->gameObject()->SetActive(true);
        j->RemoteUpdatePos(board.jack);
    }
    Log::Info("BALLS COUNT: " + std::to_string(board.ballsCount));
    // The smallest of the three counts bounds both lists. If the peer reports 5 balls and sends 5
    // records but only 4 were thrown here, 4 are corrected and the mismatch is merely logged.
    const int count = std::min({board.ballsCount, ThrownCount(), static_cast<int>(board.balls.size())});
    for (int i = 0; i < count; ++i) {
        // Records are matched by their place in the list, so both devices must keep their thrown
        // balls in the same order.
        BallBase* ball = thrown[static_cast<size_t>(i)].get();
        const BallData& record = board.balls[static_cast<size_t>(i)];
        if (!ball) continue;
        if (record.ballActive == 1)
            ball->RemoteUpdatePos(record);
        else
            ball->gameObject()->SetActive(false);
    }
    // Lets one physics step pass with the corrected positions before the base closes the throw.
    co_yield engine::WaitForFixedUpdate{};
    // The base version is called by name because the override returns immediately while the
    // opponent is active, and this is exactly the point where the opponent's throw ends.
    MatchController::BallStoppedNotify();
    if (const PlayerBase* active = Player(InitParameters()->activePlayerTag); active && active->inThrow)
        canReceiveGameMessages = true;
}

void MultiplayerMatchController::ApplyJackDrowned(const MJackDrowned& message) {
    if (!canReceiveGameMessages) {
        StoredMessage stored;
        stored.type = StoredMessage::Type::JackDrowned;
        stored.jackDrowned = message;
        storedMessages.push_back(std::move(stored));
        return;
    }
    BallBase* j = jack.get();
    if (!j) {
        Log::Error("The opponent's jack left the court, but there is no jack here");
        return;
    }
    // Both branches below end in a step that opens the gate again. If balls are already on the
    // court they are reset together with the jack; otherwise the jack alone is thrown again, from
    // the position the opponent sent.
    canReceiveGameMessages = false;
    j->BallDrowned();
    j->ResetBall(message.JackPosition);
    if (!thrown.empty()) {
        ResetBallsOnJackDrown();
    } else {
        j->RethrowBall();
        RethrowJack(*j);
    }
}

// ---- quick chat -------------------------------------------------------------------------------------------

void MultiplayerMatchController::SendPresetMessage(const std::string& message) {
    if (!Online()) return;
    // Peers below version 3 are sent nothing. The HUD shows the text on this device in either
    // case.
    if (PeerVersion() >= 3)
        MPresetMessage{message}.Send(network());
    else
        Log::Info("Opponent version doesn't support messaging");
    if (MatchUI* hud = ui.get()) {
        if (isGameWon())
            hud->RematchMessageToOpponent(message);
        else
            hud->MessageToOpponent(message);
    }
}

// ---- the end of the match -----------------------------------------------------------------------------------

void MultiplayerMatchController::OnGameWon() {
    if (!Online()) {
        MatchController::OnGameWon();
        return;
    }
    // Open after the end too, so that stored messages do not stay stuck behind a turn that will
    // never come.
    canReceiveGameMessages = true;
    gameDone = true;
    // The end can be reached by points, time-out, forfeit or disconnect. Only the first arrival
    // settles; another one would pay the prize and count the win again.
    if (onlineSettled_) {
        Log::Warning("The online match is settled already");
        return;
    }
    onlineSettled_ = true;
    BookEntry();
    const auto parameters = InitParameters();
    const auto& mp = parameters->multiplayerParams;
    const int s0 = playerScores[0];
    const int s1 = playerScores[1];
    const bool won = s0 >= s1;
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    const MultiplayerRooms::RoomInfo* room = RoomOf(mp.roomType);
    int coins = 0;
    float gain = 0;
    if (won) {
        PlayerModel& model = profile.Model();
        // Computed from the rating before the match, not from the loss booked in advance. With
        // 1200 against 1200 and K at 32 this gives 1216; starting from the booked 1184 would give
        // only about 1200.7. The two counters below likewise replace the booked loss with a win.
        model.eloRating = NewEloRank(oldEloRating, mp.eloRank, 1, static_cast<float>(parameters->EloRatingK));
        model.multiplayerWins += 1;
        model.multiplayerLoses -= 1;
        if (room) {
            coins = room->prize;
            gain = room->score;
        }
    }
    Log::Info("Coins val " + std::to_string(coins));
    UpdateLeaderboards(coins, [self = engine::Ref<MultiplayerMatchController>(this)] {
        if (self) self->RefreshLeaderboardPositions();
    });

    // Read before the gains are added, because the result screen shows the step from the old level
    // to the new one.
    const float levelBefore = profile.LevelProgress();
    const int ownLevelBefore = profile.Level();
    const std::string nameBefore = profile.LevelName();
    // Grows by the room's score and not by one: a room with a score of 2.5 adds 2.5, and a lost
    // match adds 0.
    profile.Model().gamesWon += gain;
    profile.walletManager().AddCurrency(CurrencyType::coins, coins);
    profile.Save();
    if (profile.Level() > ownLevelBefore)
        if (Analytics* analytics = Analytics::instance()) analytics->PlayerReachedNewLevel();

    ReportGameEnd();
    MainNavigationManager::InitParameters.multiplayerPush = true;
    auto result = MultiplayerGameDone_GameParams::FromMatch(*this);
    result.SetLevels(levelBefore, profile.LevelProgress())
        .SetWinnings(coins)
        .SetLevelNames(nameBefore, profile.LevelName())
        .SetPlayerLevels(std::to_string(ownLevelBefore), std::to_string(mp.opponentLevel));
    // Has to follow the prize payment, since it compares the player's present coins with the entry
    // fee.
    SetRematchButtons();
    Log::Info("BEFORE ACHIVEMENT");
    UpdateAchivement(result, won, coins);
    Log::Info("SHOW ANIM");
    result.SetDelegate([self = engine::Ref<MultiplayerMatchController>(this)] {
        Log::Info("Done");
        if (self) self->OnGameWonComplete();
    });
    if (MultiplayerGameDone* screen = ui ? ui->gameDone.get() : nullptr) {
        screen->ShowAnim(std::move(result));
    } else {
        Log::Error("No result screen in the scene: back to the menu");
        OnGameWonComplete();
    }
    if (Analytics* analytics = Analytics::instance())
        analytics->ReportMultiplayerDuration(RoomName(mp.roomType), duration);
}

void MultiplayerMatchController::OnGameWonComplete() {
    MatchController::OnGameWonComplete();
}

// Each path ends in then: at once when the game does not count or there is no backend, otherwise
// when the backend answers. The caller must therefore expect it both during this call and much
// later.
void MultiplayerMatchController::UpdateLeaderboards(int coins, std::function<void()> then) {
    const auto parameters = InitParameters();
    const auto& mp = parameters->multiplayerParams;
    const std::string& opponentId = mp.player2Pid;
    const std::string& ownId = mp.player1Pid;
    MultiplayerGameDone* screen = ui ? ui->gameDone.get() : nullptr;
    engine::SceneObject* warning = screen ? screen->notCountingInLeaderboardsWarning.get() : nullptr;
    PlayedGamesManager& played = PlayedGamesManager::instance();
    // Empty ids are excluded because two missing ids would compare equal and look like a player
    // facing themselves. Peers below version 7 skip the check altogether.
    if (PeerVersion() >= 7 && !opponentId.empty() && !ownId.empty() &&
        (opponentId == ownId || played.IsGamePlayed(opponentId))) {
        // The same opponent again within a day, or oneself: the game does not count.
        then();
        if (warning) warning->SetActive(true);
        return;
    }
    // Recorded only for games that count; IsGamePlayed consults this history when the same
    // opponent comes up again.
    played.OnGamePlayed(opponentId, mp.roomType);
    if (warning) warning->SetActive(false);
    QZServerRequestsBackend* backend = QZServerRequestsBackend::instance();
    if (!backend) {
        Log::Error("No backend: the competition score is not sent");
        then();
        return;
    }
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    const std::string country =
        Lower(GameConstants::Instance().CountryForFlag(profile.Model().flag).countryName);
    auto update = std::make_shared<QZServerRequestsBackend::UpdateRequest>(profile.Level(), profile.Name(), country);
    update->s = coins;
    backend->UpdateUser(update, [then](QZServerRequestsBackend::ServerRequest&) { then(); });
}

void MultiplayerMatchController::RefreshLeaderboardPositions() {
    LegacyLeaderboardPositions& positions = positions_ ? *positions_ : LegacyLeaderboardPositions::None();
    const auto& mp = InitParameters()->multiplayerParams;
    // Both old entries are taken out before the cache is cleared, then handed to the new fetches.
    // Clearing first would lose the previous positions.
    auto ownOld = positions.TryGetPlayerFromCachedList(mp.player1Pid);
    auto opponentOld = positions.TryGetPlayerFromCachedList(mp.player2Pid);
    positions.ClearPlayerCache();
    positions.FetchPlayerInfo(1, mp.player1Pid, ownOld);
    if (PeerVersion() >= 7)
        positions.FetchPlayerInfo(2, mp.player2Pid, opponentOld);
    else
        positions.Hide(2);
}

void MultiplayerMatchController::SetRematchButtons() {
    MatchUI* hud = ui.get();
    if (!hud) return;
    const auto& mp = InitParameters()->multiplayerParams;
    const MultiplayerRooms::RoomInfo* room = RoomOf(mp.roomType);
    const int fee = room ? room->fee : 0;
    const int prize = room ? room->prize : 0;
    const bool lost = playerScores[0] < playerScores[1];
    // The opponent's present balance is not requested but worked out from the one in the match
    // parameters. If they had 150 coins and lost a match with a fee of 100, 50 remain, which is
    // less than the fee, so the rematch alone is switched off.
    const int opponentCoins = lost ? mp.opponentCoins + prize : mp.opponentCoins - fee;
    const int ownCoins = QZPlayerSettings::instance().Model().coins;
    if (network().ConnectedPlayers() == 0)
        hud->DisableRematchButtons();
    else if (opponentCoins >= fee && ownCoins >= fee)
        hud->UpdateRematchButton(opponentRematchStatus);
    else
        hud->DisableRematchOnly();
}

// ---- the rematch ---------------------------------------------------------------------------------------------

void MultiplayerMatchController::onRematch(bool success) {
    if (!Online()) return;
    if (success)
        RequestRematch();
    else
        LoadNextScene();
}

// Whichever acceptance comes second loads the match: this method if the opponent was first,
// OnOpponentAcceptedRematch if this player was. Both devices follow the same rule and so load
// without a further message. After a decline nothing more happens here.
void MultiplayerMatchController::RequestRematch() {
    myRematchStatus = RematchStatus::Accepted;
    network().Send(static_cast<int>(QZNetworkMessageType::AcceptRematch), true, 0);
    const std::string room = RoomName(InitParameters()->multiplayerParams.roomType);
    Analytics* analytics = Analytics::instance();
    if (opponentRematchStatus == RematchStatus::Unknown) {
        if (analytics) analytics->ReportMultiplayerRematch(room, false);
        if (MatchUI* hud = ui.get()) hud->RematchSent();
    } else if (opponentRematchStatus == RematchStatus::Accepted) {
        if (analytics) analytics->ReportMultiplayerRematch(room, true);
        LoadRematch();
    }
}

void MultiplayerMatchController::OnOpponentAcceptedRematch() {
    opponentRematchStatus = RematchStatus::Accepted;
    const std::string room = RoomName(InitParameters()->multiplayerParams.roomType);
    Analytics* analytics = Analytics::instance();
    if (myRematchStatus == RematchStatus::Unknown) {
        if (analytics) analytics->ReportMultiplayerRematch(room, false);
        if (MatchUI* hud = ui.get()) hud->UpdateRematchButton(opponentRematchStatus);
    } else if (myRematchStatus == RematchStatus::Accepted) {
        if (analytics) analytics->ReportMultiplayerRematch(room, true);
        LoadRematch();
    }
}

void MultiplayerMatchController::LoadRematch() {
    // The parameters of the finished match are reused, so the room type and the opponent's data
    // carry over.
    if (ScreenNavigation* navigation = ScreenNavigation::instance.get())
        navigation->LoadMatch(InitParameters());
    else
        Log::Error("No scene navigation: the rematch cannot load");
}

void MultiplayerMatchController::LoadNextScene() {
    if (Online()) {
        myRematchStatus = RematchStatus::Declined;
        // The refusal has to go out before StopServer, which takes away the connection that
        // carries it.
        network().Send(static_cast<int>(QZNetworkMessageType::DeclineRematch), true, 0);
        network().StopServer();
    }
    MatchController::LoadNextScene();
}

bool MultiplayerMatchController::IsMultiplayerDisconnect() {
    if (!Online()) return quitMultiplayer;
    // With a peer that waits, a lost connection may come back, so only a finished match counts.
    // With other peers it is quitMultiplayer, set by a time-out or a forfeit.
    return MIntro::WaitOnDisconnect(PeerVersion()) ? gameDone : quitMultiplayer;
}

// ---- disconnects -------------------------------------------------------------------------------------------

void MultiplayerMatchController::OnDisconnect() {
    canReceiveGameMessages = false;
    // If this device itself has no network, the match is lost at once. Otherwise the fault lies
    // elsewhere, and the match is frozen to wait for a reconnection.
    if (!QZSupportMenu::instance().isNetworkConnected()) {
        gameDone = true;
        PopTopLayer();
        FinishOutright(false);
        return;
    }
    // Stays at 0 until a reconnection, an incoming resync or a decision to finish sets it back to
    // 1.
    engine::Time::SetTimeScale(0);
    isPaused = true;
}

void MultiplayerMatchController::OnReconnect(bool currentPlayerWasWaiting) {
    const DisconnectHandler* handler = disconnectHandler.get();
    if (PeerVersion() <= 5 && !currentPlayerWasWaiting && handler && handler->hasExitedInThisChain &&
        handler->hasOpponentExitedInThisChain) {
        // Older peers cannot resume a chain in which both players left.
        OnGameShouldFinishBecauseOfDisconnect(true, "Disconnected! You forfeit the match!");
        return;
    }
    // The player who stayed holds the state of the match and sends it. The one who returned does
    // nothing here and is brought up to date by that message.
    if (!currentPlayerWasWaiting) return;
    Log::Info("Returning to Both Connected");
    engine::Time::SetTimeScale(1);
    isPaused = false;
    StartRoutine(SendGameSync());
}

void MultiplayerMatchController::OnGameShouldFinishBecauseOfDisconnect(bool currentPlayerForfeited,
                                                                       const std::string& msg) {
    // Time is set running first, because OnDisconnect may have stopped it and the text and result
    // screen follow.
    engine::Time::SetTimeScale(1);
    isPaused = false;
    gameDone = true;
    auto finish = [self = engine::Ref<MultiplayerMatchController>(this), currentPlayerForfeited] {
        PopTopLayer();
        if (self) self->FinishOutright(!currentPlayerForfeited);
    };
    if (MatchUI* hud = ui.get())
        hud->showText(msg, finish);
    else
        finish();
}

void MultiplayerMatchController::UpdateWaitingTime(float timeRemaining) {
    if (MatchUI* hud = ui.get()) hud->UpdateDisconnect(std::max(timeRemaining, 0.0f));
}

void MultiplayerMatchController::StopShowingWaitingTime() {
    if (MatchUI* hud = ui.get()) hud->DeactivateDisconnect();
}

// ---- resynchronisation --------------------------------------------------------------------------------------

engine::Routine MultiplayerMatchController::WaitForBoardBetweenTurns() {
    // Waits out the gap between two turns, when the balls lie still, nobody is aiming and the gate
    // is closed. It ends once a turn has begun, a ball moves or the game is won. The gate is then
    // closed by this routine, so no message alters the board during the resync; both callers open
    // it again when done.
    auto anyAiming = [this] {
        return std::any_of(players.begin(), players.end(),
                           [](const engine::Ref<PlayerBase>& p) { return p && p->inThrow; });
    };
    while (isAllBallsStill() && !canReceiveGameMessages && !anyAiming() && !isGameWon())
        co_yield engine::NextFrame{};
    canReceiveGameMessages = false;
}

engine::Routine MultiplayerMatchController::SendGameSync() {
    co_yield WaitForBoardBetweenTurns();
    MGameSync sync;
    const int activeTag = InitParameters()->activePlayerTag;
    // Tag and scores are sent as this device sees them; the receiver does the mirroring.
    sync.activePlayerTag = activeTag;
    sync.p1Score = playerScores[0];
    sync.p2Score = playerScores[1];
    sync.isCamMoving = cameraController && cameraController->IsMoving();
    const PlayerBase* active = Player(activeTag);
    const bool aiming = active && active->inThrow;
    LegacyBallRecords::FillGameSync(sync, static_cast<bool>(jack), jack.get(), thrown, aiming,
                                    active ? active->ball.get() : nullptr);
    sync.Send(network());
    canReceiveGameMessages = true;
}

engine::Routine MultiplayerMatchController::ApplyGameSync(std::shared_ptr<MGameSync> sync) {
    co_yield WaitForBoardBetweenTurns();
    // The court is rebuilt from the message instead of being corrected ball by ball, since the two
    // devices may have thrown different numbers of balls while apart.
    DestroyBallsAndJack();
    for (const auto& ref : players) {
        PlayerBase* player = ref.get();
        if (!player) continue;
        // A ball still in a hand has to go as well, or StartTurn below would add a second one.
        if (BallBase* held = player->ball.get(); held && held->isInHand()) player->DestroyHeldBall();
        player->inThrow = false;
    }
    auto parameters = InitParameters();
    // The sender's tag 0 is tag 1 here. The clamp keeps an out-of-range value usable as an index:
    // a 5 becomes 1 and then 0.
    parameters->activePlayerTag = 1 - std::clamp(sync->activePlayerTag, 0, 1);
    Log::Info("Active player after the resync: " + std::to_string(parameters->activePlayerTag));
    // Swapped for the same reason: a score sent as 7:4 is 4:7 on this device.
    playerScores[0] = sync->p2Score;
    playerScores[1] = sync->p1Score;
    MatchUI* hud = ui.get();
    if (sync->isJackThrown && jackTemplate && ballTemplate) {
        if (auto* made = jackTemplate->Instantiate()->GetComponent<BallBase>()) {
            made->InitWithBallData(sync->jack);
            jack = made;
        }
        for (const BallData& record : sync->thrown) {
            PlayerBase* owner = Player(1 - std::clamp(record.playerTag, 0, 1));
            BallBase* ball = owner ? owner->CreateBallGeneric(*ballTemplate) : nullptr;
            if (!ball) continue;
            ball->InitWithBallData(record);
            // Added in the order of the message, which keeps the list in step with the sender's
            // for later board updates.
            thrown.emplace_back(ball);
        }
        ShowScores(false);
        const int tag = parameters->activePlayerTag;
        if (sync->inThrow) {
            if (hud) hud->SetActivePlayer(tag);
            if (PlayerBase* player = Player(tag)) player->StartTurn(*ballTemplate);
            // The ball in the hand is not counted as remaining: with 4 balls per frame and 2
            // thrown, the HUD shows 4 - 1 - 2 = 1.
            if (hud) hud->SetBallsCount(tag, frameBallsCount - 1 - ThrownBallsOfPlayer(tag));
        }
        if (sync->trackingBall) {
            // The ball being tracked is the last one thrown, or the jack if no ball has followed
            // it yet.
            BallBase* tracked = thrown.empty() ? jack.get() : thrown.back().get();
            if (tracked) tracked->trackingBall = true;
        }
        if (sync->isCamMoving)
            if (CameraBehaviour* camera = cameraController.get()) {
                // With the jack at z 10 and a minDistance of 6, the camera stops at 10 + 0.33 * 6
                // = 11.98.
                camera->ballStop = GetJackPosition().z + kStopLineShare * camera->minDistance;
                if (!thrown.empty() && thrown.back()) camera->FollowBall(thrown.back()->gameObject());
            }
    } else {
        // Without a jack on the sender's court there is nothing to restore, so the frame starts
        // with the jack throw of the player made active above.
        ThrowJack();
    }
    canReceiveGameMessages = true;
}

// ---- the application in the background ----------------------------------------------------------------------

void MultiplayerMatchController::OnApplicationPause(bool paused) {
    // With a handler the match survives the background: the pause leaves the room and the resume
    // rejoins it. Returning here keeps such a match from reaching the exit below.
    if (DisconnectHandler* handler = disconnectHandler.get()) {
        if (paused)
            handler->StopServer();
        else
            handler->ReconnectToServer();
        return;
    }
    if (Online()) MainNavigationManager::InitParameters.multiplayerPush = true;
    // Abandoned without a result, whichever way the application went.
    PlayerWantsToExit();
}
