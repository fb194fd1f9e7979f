/*
 * Takes the player from a chosen room to a joined match in one coroutine, DoFind, which OnEnable
 * starts and Update resumes. A pass of its loop gets the player id and login if they are missing,
 * sends a matchmaking request, joins the room named in the answer and plays the cards and the pot;
 * a step that fails leads to another pass. While canGoBack is true, the back button or a loss of
 * focus can end the search; once it is false, the joined room is on its way to onComplete.
 * Disabling the screen drops the coroutine, stops the search and destroys a room client not yet
 * handed over.
 */
#include "online/screens/FindMatchScreen.h"

#include <memory>

#include "backend/IdRequest.h"
#include "backend/QZServerRequestsBackend.h"
#include "backend/QZUser.h"
#include "engine/core/Guid.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "foundation/QZ.h"
#include "match/CameraBehaviour.h"
#include "match/GameMechanicsUI.h"
#include "online/BocceGameMessageConverter.h"
#include "online/screens/FindMatchScreenPlayerDisplay.h"
#include "online/screens/PotDisplay.h"
#include "savedata/ProtoIO.h"
#include "screens/TopPanel.h"
#include "ui/BackgroundContainer.h"
#include "ui/NavigationManager.h"

namespace {
// Adds up frame deltas, starting with the frame after the first yield: 3 s at 0.25 s a frame
// yields 12 times, and 0 s not at all.
engine::Routine WaitScaled(float seconds) {
    for (float t = 0; t < seconds; t += engine::Time::DeltaTime()) co_yield nullptr;
}

// A callback's arrival, shared with the callback so that a routine dropped meanwhile leaves it harmless.
struct Arrival {
    // Kept apart from `pid`, because an answer without an id is still an answer and must end the
    // wait.
    bool done = false;
    std::string pid;
};
}  // namespace

void FindMatchScreen::Show(InitArgs args, NavigationManager* navigation) {
    // Stored before the push, since the push enables the screen and OnEnable already reads the
    // arguments.
    initArgs_ = std::move(args);
    if (navigation) navigation->Push(gameObject(), false, true);
}

QZUser& FindMatchScreen::User() const {
    return initArgs_.user ? *initArgs_.user : QZUser::instance();
}

const std::string& FindMatchScreen::localPlayerId() const {
    return User().userId();
}

std::optional<std::string> FindMatchScreen::remotePlayerId() const {
    if (!roomCreated_) return std::nullopt;
    const std::string& local = localPlayerId();
    for (const std::string& id : roomCreated_->Players)
        if (id != local) return id;
    return std::nullopt;
}

QZBoccePlayer::PlayerData FindMatchScreen::RemoteProfile(
    const QZServ::MsgRequestMatchComplete* matchComplete) {
    if (!matchComplete) return {};
    const int count = static_cast<int>(matchComplete->Players.size());
    // With two players, index 0 gives 1 and index 1 wraps round to 0. Without players there is
    // nothing to wrap by, and the range check below decides alone.
    const int index =
        count > 0 ? QZ::WrappedIndex(matchComplete->PlayerIndex + 1, count) : matchComplete->PlayerIndex + 1;
    // The list of cards can be shorter than the list of players, so the wrapped index is checked
    // against it separately.
    if (index < 0 || index >= static_cast<int>(matchComplete->PlayerData.size())) return {};
    std::optional<QZBoccePlayer::PlayerData> card;
    if (!ProtoIO::LoadFromBase64String(std::optional<std::string>(matchComplete->PlayerData[size_t(index)]),
                                       card))
        return {};
    return *card;
}

FindMatchScreenPlayerDisplay* FindMatchScreen::Card(size_t index) const {
    return index < playerDisplays.size() ? playerDisplays[index].get() : nullptr;
}

// The reference is cleared before the connection is stopped, so code that runs during the shutdown
// finds no server here. Calling it again does nothing.
void FindMatchScreen::DestroyRoomServer() {
    RoomServer* server = roomServer_.get();
    roomServer_ = nullptr;
    if (!server) return;
    server->StopConnection();
    QZ::DestroyImmediate(engine::Ref<engine::SceneObject>(server->gameObject()));
}

// The FindMatch object itself is kept, and the next pass uses it again.
void FindMatchScreen::StopFind() {
    if (FindMatch* find = findMatch_.get()) find->StopFind();
}

void FindMatchScreen::ButtonCallback_OnBack() {
    OnBackPressed();
}

void FindMatchScreen::OnBackPressed() {
    if (canGoBack) UILayer::OnBackPressed();
}

void FindMatchScreen::Update() {
    UILayer::Update();
    QZ::UpdateEnumerator(action);
}

void FindMatchScreen::OnEnable() {
    TopPanel::Hide();
    if (GameMechanicsUI* ui = initArgs_.ui.get()) {
        BackgroundContainer::Hide();
        ui->Show();
        ui->HideGameControls();
        if (CameraBehaviour* camera = ui->mainCamera.get()) camera->StopFollowingAndReset();
        ui->CreateArena(static_cast<int>(initArgs_.room.arenaType), engine::Vector3::zero());
    }
    // Kept awake while searching; the setting before is given back when the screen leaves.
    if (!sleepTimeoutBefore_) sleepTimeoutBefore_ = engine::Screen::sleepTimeout();
    engine::Screen::SetSleepTimeout(engine::Screen::SleepTimeout::NeverSleep);
    canGoBack = true;
    action = DoFind();
    // The first step runs at once, so the cards and the searching sign are set up before the next
    // Update.
    QZ::UpdateEnumerator(action);
}

void FindMatchScreen::OnDisable() {
    // Dropped first, so that the search is not resumed after its objects are torn down below.
    action = engine::Routine();
    StopFind();
    DestroyRoomServer();
    BackgroundContainer::Show();
    if (GameMechanicsUI* ui = initArgs_.ui.get()) {
        ui->DestroyArena();
        ui->Hide();
    }
    if (sleepTimeoutBefore_) engine::Screen::SetSleepTimeout(*sleepTimeoutBefore_);
    sleepTimeoutBefore_.reset();
}

void FindMatchScreen::OnApplicationFocus(bool focused) {
    if (!gameObject()->activeInHierarchy()) return;
    StopFind();
    if (!focused) {
        // The search stays stopped while the game is in the background; a room already joined still
        // plays its cards and is handed over.
        if (canGoBack) {
            action = engine::Routine();
            DestroyRoomServer();
        }
        return;
    }
    // On return the search is not resumed; the screen is popped instead.
    if (NavigationManager* navigation = NavigationManager::instance.get()) navigation->Pop(false, true);
}

// The parts of the request that stay the same are filled in once before the loop; the login fields
// are set on each pass, as a new login may change them.
engine::Routine FindMatchScreen::DoFind() {
    QZUser& user = User();
    request_ = QZServ::MsgRequestMatch{};
    request_.MsgType = int32_t(QZServ::MessageType::MtMsgRequestMatch);
    request_.Players = 2;
    request_.GameType = initArgs_.gameType;
    request_.GameConfigToken = initArgs_.gameConfigToken;
    request_.Rank = initArgs_.rank;
    request_.Guid = engine::Guid::NewGuid();
    request_.PlayerDataString = ProtoIO::SerializeToByte64(&initArgs_.profileData);
    request_.RoomName = initArgs_.roomName;
    std::string playerId;

    // Each `continue` below ends up here, so the display is first put back to searching: the
    // failed pass may have got as far as the opponent's card and the pot.
    for (bool firstPass = true;; firstPass = false) {
        canGoBack = true;
        if (PotDisplay* pot = potDisplay.get()) pot->Hide();
        if (FindMatchScreenPlayerDisplay* mine = Card(0)) mine->ShowProfile(&initArgs_.profileData);
        if (FindMatchScreenPlayerDisplay* theirs = Card(1)) theirs->ShowSearching();
        if (engine::SceneObject* searching = searchingTransform.get()) searching->SetActive(true);
        if (engine::SceneObject* back = backTransform.get()) back->SetActive(true);
        DestroyRoomServer();

        // The wait follows the reset of the display, so the player sees the search and can go back
        // during these 3 s. The first pass skips it.
        if (!firstPass)
            for (engine::Routine wait = WaitScaled(kRetrySeconds); wait.MoveNext();) co_yield nullptr;

        // Once received, the id is kept for later passes, so a failed match or room does not cause
        // it to be requested again.
        if (playerId.empty()) {
            auto arrival = std::make_shared<Arrival>();
            QZServerRequestsBackend::instance()->ExecuteGetPlayerId(
                [arrival](QZServerRequestsBackend::ServerRequest& r) {
                    if (auto* id = dynamic_cast<QZServerRequestsBackend::IdRequest*>(&r))
                        arrival->pid = id->GetPid().value_or("");
                    arrival->done = true;
                });
            while (!arrival->done) co_yield nullptr;
            if (arrival->pid.empty()) continue;
            playerId = arrival->pid;
            lastKnowPlayerId_ = playerId;
        }

        if (!user.isLoggedIn()) {
            auto arrival = std::make_shared<Arrival>();
            user.ReloginUser([arrival](QZUser&) { arrival->done = true; });
            while (!arrival->done) co_yield nullptr;
            // The callback only says that the attempt is over; whether it worked is read from the
            // user.
            if (!user.isLoggedIn()) continue;
        }

        request_.PlayerId = user.userId();
        request_.UserAccessToken = user.userAccessToken();

        // Created once and attached to this screen's object, then stopped before each new request
        // so that nothing of the last one is still running.
        if (!findMatch_) {
            findMatch_ = FindMatch::Create();
            findMatch_->gameObject()->SetParent(gameObject(), false);
        }
        FindMatch* find = findMatch_.get();
        find->StopFind();
        ++passes_;
        find->Find(request_, initArgs_.address);
        while (findMatch_ && !findMatch_->isComplete()) co_yield nullptr;
        // Read again after the wait, because the object may have been destroyed while the routine
        // was suspended.
        find = findMatch_.get();
        if (!find) continue;

        // Complete does not mean successful: the search must still be running and have a room,
        // otherwise the pass counts as failed.
        if (!(find->isRunning() && find->isRoomFound())) {
            find->StopFind();
            continue;
        }
        find->StopFind();
        const QZServ::MsgRequestMatchComplete result = find->roomCreated();
        if (!result.Error.empty()) {
            // The login is renewed here even if the user still counts as logged in, because the
            // check at the top of the next pass would then skip it.
            if (result.ErrorType == 1) {
                auto arrival = std::make_shared<Arrival>();
                user.ReloginUser([arrival](QZUser&) { arrival->done = true; });
                while (!arrival->done) co_yield nullptr;
            }
            continue;
        }

        // Stored only once the answer carries no error; until then remotePlayerId has nothing to
        // look in.
        roomCreated_ = result;
        DestroyRoomServer();
        RoomServer* server = RoomServer::Create();
        roomServer_ = server;
        // Set before connecting, so that the converter is in place for the first message from the
        // room.
        server->SetGameMessageConverter(std::make_shared<BocceGameMessageConverter>());
        RoomServer::RoomConnectArguments connect;
        connect.address = "ws://" + result.ServerName + "/";
        connect.roomName = result.RoomName;
        // Whichever client arrives first makes the room, so the two need not arrive in a fixed
        // order.
        connect.createIfNotExists = true;
        connect.playerId = user.userId();
        connect.authToken = result.RoomAuthToken;
        server->ConnectToRoom(connect);
        while (roomServer_ && roomServer_->connectionState() == RoomServer::ConnectionState::Connecting)
            co_yield nullptr;
        // The wait above ends on success, on failure and when the client is destroyed; only a
        // joined room goes on.
        if (!roomServer_ || roomServer_->connectionState() != RoomServer::ConnectionState::JoinedRoom) {
            DestroyRoomServer();
            continue;
        }

        if (FindMatchScreenPlayerDisplay* mine = Card(0)) mine->ShowProfile(&initArgs_.profileData);
        const QZBoccePlayer::PlayerData remote = RemoteProfile(&*roomCreated_);
        if (FindMatchScreenPlayerDisplay* theirs = Card(1)) theirs->ShowProfile(&remote);
        // From here neither the back button nor a loss of focus drops the routine. It is set
        // before the animation, which runs over many frames.
        canGoBack = false;
        if (engine::SceneObject* back = backTransform.get()) back->SetActive(false);
        for (engine::Routine pot = DoShowPotAnim(); pot.MoveNext();) co_yield nullptr;

        RoomServer* joined = roomServer_.get();
        // Given up before the callback runs: if the callback closes this screen, OnDisable finds
        // no client to destroy, and the callee keeps a live one.
        roomServer_ = nullptr;
        // The client may have gone away during the animation, in which case the search starts
        // over.
        if (!joined) continue;
        // A copy, so the function stays valid while it runs even if the callback replaces the
        // screen's arguments.
        OnComplete onComplete = initArgs_.onComplete;
        if (onComplete) onComplete(joined, this);
        co_return;
    }
}

// The parts run one after the other, each advanced one step per frame. A missing card or pot is
// skipped, but the pause between them is kept.
engine::Routine FindMatchScreen::DoShowPotAnim() {
    if (engine::SceneObject* searching = searchingTransform.get()) searching->SetActive(false);
    if (FindMatchScreenPlayerDisplay* theirs = Card(1))
        for (engine::Routine in = theirs->DoAnimateIn(); in.MoveNext();) co_yield nullptr;
    for (engine::Routine wait = WaitScaled(kPotDelaySeconds); wait.MoveNext();) co_yield nullptr;
    if (PotDisplay* pot = potDisplay.get())
        for (engine::Routine fill = pot->ShowPrizeAnimation(initArgs_.room.prize); fill.MoveNext();)
            co_yield nullptr;
}
