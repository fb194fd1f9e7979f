/*
 * Runs the legacy matchmaking lobby from opening the screen to loading the match. OnEnable starts
 * a search, which resets the per-search state, starts the transport and plays the intro sequence.
 * Update and the message callback then poll for the opponent's card, while this player's card goes
 * out once a player is connected. When both the card and the end of the intro sequence are in, the
 * pot sequence plays, and its end lets Update start the game. A lost opponent or a transport
 * failure leads back to StartSearch, so that method must be repeatable at any stage.
 */
#include "online/screens/MultiplayerLobbyLayer.h"

#include <utility>

#include "backend/QZServerRequestsBackend.h"
#include "backend/ServerRequest.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/ConfigBase.h"
#include "foundation/GameConstants.h"
#include "foundation/QZFormat.h"
#include "online/LegacyLobbyRules.h"
#include "online/MIntro.h"
#include "online/StandardDeserializer.h"
#include "online/screens/LegacyLeaderboardPositions.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/QZSupportMenu.h"
#include "profile/BocceShopConfig.h"
#include "profile/QZPlayerSettings.h"
#include "screens/TopPanel.h"
#include "ui/NavigationManager.h"
#include "ui/ScreenNavigation.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

using engine::Log;

namespace {

bool NetworkConnected() {
    return QZSupportMenu::instance().isNetworkConnected();
}

void ReportEvent(const std::string& e) {
    if (Analytics* analytics = Analytics::instance()) analytics->ReportMultiplayerEvent(e);
}

// The close action runs whatever the dialog's answer is. With no dialog the message is only logged
// and the action does not run.
void ShowOk(const std::string& header, const std::string& body, std::function<void()> onClose) {
    if (UIDialog* dialog = UIDialog::instance.get()) {
        dialog->ShowOk(header, body, "Ok", UIDialog::Callback([onClose](bool) { onClose(); }));
        return;
    }
    Log::Error("No dialog for \"" + header + "\"");
}

}  // namespace

MultiplayerLobbyLayer::MultiplayerLobbyLayer() = default;
MultiplayerLobbyLayer::~MultiplayerLobbyLayer() = default;

// Falls back to the shared do-nothing instance, so callers can use the result without a null
// check.
LegacyLeaderboardPositions& MultiplayerLobbyLayer::positions() const {
    return positions_ ? *positions_ : LegacyLeaderboardPositions::None();
}

void MultiplayerLobbyLayer::Awake() {
    // The lobby handles the back key itself.
    escActivatesPop = false;
    deserializer = std::make_unique<StandardDeserializer>();
    deserializer->onIntro = [self = engine::Ref<MultiplayerLobbyLayer>(this)](const MIntro& card) {
        if (self) self->OnIntro(card);
    };
    // This number identifies the player's card and decides who throws first. The random part keeps
    // two lobbies opened at the same moment from drawing equal values: 12 seconds plus a draw of
    // 3.5 gives 15.5.
    introTimeStamp =
        static_cast<float>(engine::Time::TimeSinceLevelLoad()) + engine::Random::Range(0.0f, 10.0f);
}

// Both fields are set before the push, because the search started by OnEnable reads them to choose
// the room and to decide whether the transport starts.
void MultiplayerLobbyLayer::FindMatch(MultiplayerRoomType type) {
    roomType = type;
    gameType = GameType::FindMatch;
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(gameObject(), true);
}

// The old transport must be unsubscribed before the pointer changes, since the token came from it.
// The new one is subscribed only if the lobby was listening.
void MultiplayerLobbyLayer::SetNetwork(QZNetwork* transport) {
    const bool wasSubscribed = subscribed_;
    UnsubscribeNetwork();
    net_ = transport;
    if (wasSubscribed) SubscribeNetwork();
}

// Drops the earlier subscription first, so repeated calls leave a single handler. StartSearch
// relies on this: it subscribes and then calls RestartNetwork, which subscribes again.
void MultiplayerLobbyLayer::SubscribeNetwork() {
    UnsubscribeNetwork();
    networkToken_ =
        network().AddOnMessageReceived([self = engine::Ref<MultiplayerLobbyLayer>(this)](QZNetwork& n) {
            if (self) self->OnNetworkMessage(n);
        });
    subscribed_ = true;
}

void MultiplayerLobbyLayer::UnsubscribeNetwork() {
    if (!subscribed_) return;
    network().RemoveOnMessageReceived(networkToken_);
    subscribed_ = false;
}

std::string MultiplayerLobbyLayer::RoomName() const {
    return ConfigBase::InstanceOrDefaults().GetMatchServerAppName() +
           LegacyLobbyRules::RoomTypeName(roomType);
}

// True as soon as the card is on its way, even if the player count has not changed. The back key
// and the back button are ignored from then on.
bool MultiplayerLobbyLayer::IsConnected() {
    return state.isHandShakeSent || network().ConnectedPlayers() > 0;
}

// ---- entering and leaving ---------------------------------------------------------------------------------

void MultiplayerLobbyLayer::OnEnable() {
    positions().ClearPlayerCache();
    lobbyTimer = 0;
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // A model with version 0 or lower is brought up to date before the search reads its flag,
    // rating and wins.
    if (profile.Model().version <= 0) profile.UpdateModel();
    StartSearch();
    engine::Screen::SetSleepTimeout(engine::Screen::SleepTimeout::NeverSleep);
    Ads::instance().hideBanner(true);
    if (!NetworkConnected()) {
        ShowOk("No internet connection",
               "No internet connection! Please connect to the internet and try again.", [] {
                   if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(true, true);
               });
    }
    TopPanel::Hide();
    if (const MultiplayerRooms* rooms = MultiplayerRooms::instance())
        if (const MultiplayerRooms::RoomInfo* room = rooms->FindRoomByType(roomType))
            if (engine::Sprite* picture = roomSprite.get()) picture->SetSpriteName(room->roomSprite);
}

// Only detaches the lobby's handlers. The transport keeps running, because the screen may be
// closing for a match that needs the connection; Leave is what stops it.
void MultiplayerLobbyLayer::OnDisable() {
    Log::Info("Disable Lobby Layer");
    UnsubscribeNetwork();
    if (engine::Timeline* intro = introAnim.get()) intro->finished.RemoveAll(this);
    if (engine::Timeline* potSequence = potAnim.get()) potSequence->finished.RemoveAll(this);
    Ads::instance().hideBanner(false);
}

void MultiplayerLobbyLayer::OnApplicationPause(bool) {
    Leave();
}

// The timer reported here still holds the seconds of this visit, as OnEnable is the only place
// that clears it. Restarted searches therefore count into the same total.
void MultiplayerLobbyLayer::Leave() {
    network().StopServer();
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
    if (Analytics* analytics = Analytics::instance()) {
        const std::string room = LegacyLobbyRules::RoomTypeName(roomType);
        analytics->ReportMultiplayerLobbyQuit(room, lobbyTimer);
        analytics->ReportLobbyComplete(false, room);
    }
}

// ---- the search -------------------------------------------------------------------------------------------

void MultiplayerLobbyLayer::StartSearch() {
    // Cleared first, so a pot sequence that ended in an abandoned search cannot start a game in
    // this one.
    isSequenceFinished = false;
    UITools::SetActive(pot.get(), false);
    UITools::SetActive(potLabel.get(), false);
    UITools::SetActive(backButton.get(), true);
    // Each search gets a fresh name. OnIntro later settles the match's name from this one and the
    // opponent's.
    supportRoomNameGUID = RoomName() + engine::Guid::NewGuid();
    // Forgets the handshake, the opponent's data and the finished intro together. The player's id
    // lives outside the state and survives, so it is not requested again.
    state = MyState{};
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    state.skillLevel = profile.Level();
    // Ends before the transport, the sequences and the id request are started, leaving only the
    // message on screen.
    if (!NetworkConnected()) {
        UITools::ChangeText(text.get(), "You need to be connected to a network...");
        return;
    }
    const PlayerModel& model = profile.Model();
    const std::string playerName = profile.Name();
    // Changes only the label; the card sent to the opponent carries the profile's name as it is.
    UITools::ChangeText(name.get(), playerName == "Anonymous" ? "You" : playerName);
    GameConstants::SetFlag(myFlag, model.flag);
    UITools::ChangeText(wins.get(), "Wins: " + std::to_string(model.multiplayerWins));
    UITools::ChangeText(score.get(), "Rank: " + LegacyLobbyRules::RatingText(model.eloRating));
    UITools::ChangeText(opponentName.get(), "Searching...");
    UITools::ChangeText(level.get(), std::to_string(profile.Level()));
    UITools::ChangeText(opponentLevel.get(), "");
    if (const MultiplayerRooms* rooms = MultiplayerRooms::instance())
        if (const MultiplayerRooms::RoomInfo* room = rooms->FindRoomByType(roomType)) {
            UITools::ChangeText(fee.get(), QZFormat::FormatPrice(room->fee, false));
            UITools::ChangeText(win.get(), QZFormat::FormatWinnings(room->prize, 1000000, 1000));
        }

    network().StopServer();
    for (engine::Timeline* sequence : {introAnim.get(), potAnim.get()})
        if (sequence) {
            // Removing before adding keeps one handler per timeline however often the search
            // restarts. Two handlers would report each end twice.
            sequence->finished.RemoveAll(this);
            sequence->finished.Add(this, &MultiplayerLobbyLayer::OnSequenceFinished);
        }
    SubscribeNetwork();
    RestartNetwork();

    UITools::ChangeText(text.get(), "Looking for a match...");
    ReportEvent("OpenLobby");
    StopAllRoutines();
    if (engine::Timeline* potSequence = potAnim.get()) potSequence->Stop();
    if (engine::Timeline* intro = introAnim.get()) {
        intro->Stop();
        intro->Play();
    } else {
        // With no timeline there is no finished event, so the intro counts as done at once;
        // otherwise the pot sequence would never be reached.
        IntroSequenceFinished();
    }
    StartRoutine(JoinRoomFilterFlow());
    RequestPid();
}

void MultiplayerLobbyLayer::RestartNetwork() {
    network().StopServer();
    SubscribeNetwork();
    // These flags describe the transport session that was just stopped, so they must not carry
    // over into the next one.
    state.joinedLobby = false;
    state.joinedRoomFailed = false;
    state.joinedSqlLobby = false;
    if (gameType == GameType::FindMatch)
        network().Start(ConfigBase::InstanceOrDefaults().GetMatchServerAppName());
}

// Fills the player's own position display and remembers the id. A failure is silent here, because
// SendIntro asks again when the id is really needed and reports the error then.
void MultiplayerLobbyLayer::RequestPid() {
    if (!pid.empty()) {
        // Known from an earlier search: no need to ask again.
        positions().FetchPlayerInfo(1, pid, std::nullopt);
        return;
    }
    QZServerRequestsBackend* backend = QZServerRequestsBackend::instance();
    if (!backend) return;
    backend->ExecuteGetPlayerId([self = engine::Ref<MultiplayerLobbyLayer>(this),
                                 backend](QZServerRequestsBackend::ServerRequest& request) {
        // The answer can arrive after the lobby is gone, so the reference is tested before
        // anything is touched.
        MultiplayerLobbyLayer* lobby = self.get();
        if (!lobby || request.status != QZServerRequestsBackend::ServerRequest::RequestStatus::Success)
            return;
        const std::string id = backend->cachedPlayerId();
        if (id.empty()) return;
        lobby->pid = id;
        lobby->positions().FetchPlayerInfo(1, id, std::nullopt);
    });
}

void MultiplayerLobbyLayer::Update() {
    lobbyTimer += engine::Time::DeltaTime();
    NavigationManager* nav = NavigationManager::instance.get();
    if (isEntered && nav && nav->shouldGoBack()) {
        // The press is used up even when it is then ignored, so it does not take effect in a later
        // frame.
        nav->ConsumeGoBack();
        // Once an opponent is there, the back key does nothing.
        if (!IsConnected()) {
            Leave();
            return;
        }
    }
    // The game needs both the finished pot sequence and the player's id. If the id is late, the
    // flag stays set and the start waits for it. Clearing the flag makes the start happen once,
    // and returning skips the connection checks below.
    if (!pid.empty() && isSequenceFinished) {
        isSequenceFinished = false;
        state.p.player1Pid = pid;
        StartGame();
        return;
    }
    QZNetwork& net = network();
    if (net.isInError()) {
        UITools::ChangeText(text.get(), "Error with the connection, retry later...");
        StartSearch();
        return;
    }
    // A card was sent but nobody is connected any more: the opponent left, so the search begins
    // again.
    if (net.ConnectedPlayers() == 0 && state.isHandShakeSent) {
        StartSearch();
        return;
    }
    if (!introReceived()) {
        // The first frame with a connected player sends the card. The handshake flag keeps later
        // frames from sending it again.
        if (net.ConnectedPlayers() > 0 && !state.isHandShakeSent) {
            UITools::ChangeText(text.get(), "Found an opponent!");
            SendIntro();
            Log::Info("opponent");
        }
        if (deserializer) net.PollMessage(*deserializer);
    } else if (net.ConnectedPlayers() == 0) {
        StartSearch();
    }
}

void MultiplayerLobbyLayer::OnBackButton() {
    if (!IsConnected()) Leave();
}

// Update polls as well, so the card may be read by either path. Once it is in, neither polls, and
// later messages are not taken by the lobby.
void MultiplayerLobbyLayer::OnNetworkMessage(QZNetwork& net) {
    Log::Info("Message in lobby layer");
    if (!introReceived() && deserializer) net.PollMessage(*deserializer);
}

// ---- the intro cards --------------------------------------------------------------------------------------

MIntro MultiplayerLobbyLayer::BuildCard() const {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    const PlayerModel& model = profile.Model();
    MIntro card;
    card.version = MIntro::currentVersion;
    // The same value is compared with the opponent's in OnIntro, so it must not change after
    // sending except through the tie redraw, which resends.
    card.timeStamp = introTimeStamp;
    card.myName = profile.Name();
    card.myFlag = model.flag;
    card.eloRank = model.eloRating;
    card.multiplayerWins = model.multiplayerWins;
    card.multiplayerLoses = model.multiplayerLoses;
    // The field is named from the receiver's side: it carries this player's own coins.
    card.opponentCoins = model.coins;
    card.level = profile.Level();
    card.supportRoomNameGUID = supportRoomNameGUID;
    // With no shop or no bocce in use, the card keeps its default bocce id.
    if (const BocceShopConfig* shop = BocceShopConfig::instance())
        if (const BocceShopConfig::BocceConfig* used = shop->GetUsedBocce()) card.bocceId = used->id();
    card.InitBocceInfoWithPlayerSetting();
    card.opponentPid = pid;
    return card;
}

void MultiplayerLobbyLayer::SendCard() {
    BuildCard().Send(network());
}

void MultiplayerLobbyLayer::SendIntro() {
    // Set before the id is known. The request may take several frames, and without the flag Update
    // would start another one in each of them.
    state.isHandShakeSent = true;
    if (!pid.empty()) {
        SendCard();
        return;
    }
    QZServerRequestsBackend* backend = QZServerRequestsBackend::instance();
    auto failed = [] {
        ShowOk("No server connection", "Couldn't connect to the server", [] {
            if (NavigationManager* nav = NavigationManager::instance.get()) nav->PopMultiple(2, true);
        });
    };
    if (!backend) {
        failed();
        return;
    }
    backend->ExecuteGetPlayerId([self = engine::Ref<MultiplayerLobbyLayer>(this), backend,
                                 failed](QZServerRequestsBackend::ServerRequest& request) {
        MultiplayerLobbyLayer* lobby = self.get();
        if (!lobby) return;
        const std::string id = backend->cachedPlayerId();
        // A successful reply with an empty id counts as a failure too, since the card has to carry
        // an id.
        if (request.status != QZServerRequestsBackend::ServerRequest::RequestStatus::Success || id.empty()) {
            failed();
            return;
        }
        lobby->pid = id;
        lobby->SendCard();
    });
}

void MultiplayerLobbyLayer::OnIntro(const MIntro& card) {
    Log::Info("OnIntro");
    // The first accepted card wins; a repeated one must not overwrite the match data or replay the
    // pot sequence.
    if (introReceived()) return;
    if (card.timeStamp == introTimeStamp) {
        // A tie: draw again and resend; the next card breaks it.
        introTimeStamp =
            static_cast<float>(engine::Time::TimeSinceLevelLoad()) + engine::Random::Range(0.0f, 20.0f);
        Log::Info("Resend Intro");
        SendIntro();
        return;
    }
    // The opponent's card can arrive before Update has noticed the connection. This player's card
    // is then sent here, so the other side gets its half of the exchange.
    if (!state.isHandShakeSent) {
        Log::Info("Send Hand shake");
        SendIntro();
    }
    // The id is used only if the sender's version includes one and it is not empty; otherwise the
    // opponent's position is not fetched.
    if (MIntro::HasPidInIntro(card.version) && !card.opponentPid.empty())
        positions().FetchPlayerInfo(2, card.opponentPid, std::nullopt);

    // Each side holds the same two numbers, its own and the received one, so the throwing order
    // needs no further message.
    const int activeTag = LegacyLobbyRules::FirstThrowerTag(introTimeStamp, card.timeStamp);
    Log::Info("myServerTag: " + std::to_string(activeTag));
    auto& p = state.p;
    p.opponentName = LegacyLobbyRules::ForDisplay(card.myName, LegacyLobbyRules::kMaxPeerName);
    p.opponentFlag = card.myFlag;
    p.activeTag = activeTag;
    p.eloRank = card.eloRank;
    p.multiplayerWins = card.multiplayerWins;
    p.multiplayerLoses = card.multiplayerLoses;
    p.multiplayerLosesKnown = false;
    p.roomType = static_cast<int>(roomType);
    p.opponentLevel = card.level;
    // Versions that do not report coins give 0 instead of whatever the field holds.
    p.opponentCoins = MIntro::KnowsCoins(card.version) ? card.opponentCoins : 0;
    // The old arena stands unless the room is found in the configuration. The opponent's version
    // then takes part in the choice, along with the room type.
    ArenaType arena = ArenaType::OldArena;
    if (const MultiplayerRooms* rooms = MultiplayerRooms::instance())
        if (const MultiplayerRooms::RoomInfo* room = rooms->FindRoomByType(roomType)) arena = room->arenaType;
    p.MPArena = static_cast<int>(LegacyLobbyRules::ArenaForOpponent(arena, roomType, card.version));
    p.multiplayerVersion = card.version;
    p.player2Pid = card.opponentPid;
    p.setBocceInfo(card.bocceInfo);
    p.supportRoomNameGUID = LegacyLobbyRules::SupportRoomName(introTimeStamp, supportRoomNameGUID,
                                                              card.timeStamp, card.supportRoomNameGUID);
    p.opponentBocceId = card.bocceId;
    Log::Info("INTRO BOCCE ID " + card.bocceId);

    // Set once the match data is filled in, because from here on the end of the intro sequence may
    // lead to the start. Only player1Pid is still open; Update adds it just before loading.
    state.isHandShakeReceived = true;
    ReportEvent("Matched");
    GameConstants::SetFlag(opponentFlag, card.myFlag);
    UITools::ChangeText(opponentName.get(), p.opponentName.empty() ? "Opponent" : p.opponentName);
    UITools::ChangeText(opponentLevel.get(), std::to_string(card.level));
    // The card and the end of the intro sequence can come in either order. Whichever comes second
    // starts the pot sequence, here or in IntroSequenceFinished.
    if (state.introAnimFinished) PlayPotSequence();
}

// ---- the sequences and the start --------------------------------------------------------------------------

void MultiplayerLobbyLayer::OnSequenceFinished(engine::Timeline& sequence,
                                               const engine::Timeline::FinishedEventArgs&) {
    // One handler serves both timelines, so the sender's address tells which one ended.
    if (&sequence == introAnim.get())
        IntroSequenceFinished();
    else if (&sequence == potAnim.get())
        PotSequenceFinished();
}

void MultiplayerLobbyLayer::IntroSequenceFinished() {
    state.introAnimFinished = true;
    if (introReceived()) PlayPotSequence();
}

void MultiplayerLobbyLayer::PlayPotSequence() {
    // The match is settled at this point, so leaving is no longer offered; a new search shows the
    // button again.
    UITools::SetActive(backButton.get(), false);
    if (engine::Timeline* potSequence = potAnim.get()) {
        potSequence->Stop();
        potSequence->Play();
    } else {
        PotSequenceFinished();
    }
}

// Only raises the flag. Update does the loading, since the player's id may still be on its way.
void MultiplayerLobbyLayer::PotSequenceFinished() {
    UITools::SetActive(pot.get(), true);
    UITools::SetActive(potLabel.get(), true);
    isSequenceFinished = true;
}

void MultiplayerLobbyLayer::StartGame() {
    if (ScreenNavigation* navigation = ScreenNavigation::instance.get())
        navigation->LoadMultiplayerMatch(state.p);
    else
        Log::Error("No scene navigation: the online match cannot load");
    if (Analytics* analytics = Analytics::instance()) {
        const std::string room = LegacyLobbyRules::RoomTypeName(roomType);
        analytics->ReportMultiplayerLobbyMatchFound(room, lobbyTimer);
        analytics->ReportLobbyComplete(true, room);
    }
}

// ---- the transport's notices ------------------------------------------------------------------------------

void MultiplayerLobbyLayer::OnJoinedLobby() {
    Log::Info("OnJoinedLobby");
    state.joinedLobby = true;
}

void MultiplayerLobbyLayer::OnPhotonCreateRoomFailed() {
    Log::Info("OnPhotonCreateRoomFailed");
    state.joinedRoomFailed = true;
    StartSearch();
}

void MultiplayerLobbyLayer::OnPhotonMaxCccuReached() {
    Log::Info("OnPhotonMaxCccuReached");
    StartSearch();
}

void MultiplayerLobbyLayer::OnConnectionFail() {
    Log::Info("OnConnectionFail");
    StartSearch();
}

void MultiplayerLobbyLayer::OnFailedToConnectToPhoton() {
    Log::Info("OnFailedToConnectToPhoton");
    StartSearch();
}

// A failed join only sets the flag that ends WaitForJoinedRoomOrHandShake; unlike the connection
// failures above, it does not restart the search.
void MultiplayerLobbyLayer::OnPhotonJoinRoomFailed() {
    Log::Info("OnPhotonJoinRoomFailed");
    state.joinedRoomFailed = true;
}

void MultiplayerLobbyLayer::OnPhotonRandomJoinFailed() {
    Log::Info("OnPhotonRandomJoinFailed");
    state.joinedRoomFailed = true;
}

engine::Routine MultiplayerLobbyLayer::JoinRoomFilterFlow() {
    // The transport places the player in a room; the lobby only watches the player count.
    co_return;
}

// Checks once per frame and ends at once if the lobby was already joined. RestartNetwork clears
// the flag, so a wait begun after it covers the new session.
engine::Routine MultiplayerLobbyLayer::WaitForJoinedLobby() {
    while (!state.joinedLobby) co_yield engine::NextFrame{};
}

engine::Routine MultiplayerLobbyLayer::WaitForJoinedRoomOrHandShake() {
    while (!state.joinedRoomFailed && !state.isHandShakeSent) co_yield engine::NextFrame{};
}
