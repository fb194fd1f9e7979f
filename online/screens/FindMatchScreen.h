#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "online/FindMatch.h"
#include "online/MultiplayerRooms.h"
#include "online/RoomServer.h"
#include "online/records/QZBoccePlayer.h"
#include "online/records/QZServ.h"
#include "ui/UILayer.h"

namespace engine {
class SceneObject;
}
class FindMatchScreen;
class FindMatchScreenPlayerDisplay;
class GameMechanicsUI;
class NavigationManager;
class PotDisplay;
class QZUser;

// The screen between the choice of an online room and the match: gets the backend player id and the
// match service's login, asks the matchmaking for an opponent, joins the room it names, shows both
// players' cards and fills the pot, then hands the joined room client over. Every failure starts the
// search over 3 s later, as often as it takes, until the player leaves the screen.
class FindMatchScreen : public UILayer {
public:
    using OnComplete = std::function<void(RoomServer*, FindMatchScreen*)>;

    struct InitArgs {
        // The matchmaking websocket address.
        std::string address;
        // The room's matching id.
        std::string roomName;
        MultiplayerRooms::RoomInfo room;
        std::string gameType;
        std::string gameConfigToken;
        QZBoccePlayer::PlayerData profileData;
        // The player's star level.
        int rank = 0;
        // The login with the match service; the default login when null.
        QZUser* user = nullptr;
        // Called once with the joined room client, which then belongs to the callee.
        OnComplete onComplete;
        int index = 0;
        // The match's court objects, shown behind the screen; may be null.
        engine::Ref<GameMechanicsUI> ui;
    };

    static constexpr float kRetrySeconds = 3;
    static constexpr float kPotDelaySeconds = 0.5f;

    // Entry 0 the local player's card, entry 1 the opponent's.
    std::vector<engine::Ref<FindMatchScreenPlayerDisplay>> playerDisplays;
    engine::Ref<PotDisplay> potDisplay;
    engine::Ref<engine::SceneObject> searchingTransform;
    engine::Ref<engine::SceneObject> backTransform;
    bool canGoBack = true;

    // Keeps the arguments; with a navigation manager also pushes the screen and activates it, which
    // starts the search.
    void Show(InitArgs args, NavigationManager* navigation);

    const std::string& localPlayerId() const;
    // The first player of the match that is not the local one; none without a match or without such a
    // player.
    std::optional<std::string> remotePlayerId() const;
    // The opponent's card of a matchmaking result: the Base64 card at (PlayerIndex + 1) modulo the number
    // of players; an empty card when there is none or it does not decode.
    static QZBoccePlayer::PlayerData RemoteProfile(const QZServ::MsgRequestMatchComplete* matchComplete);

    const std::optional<QZServ::MsgRequestMatchComplete>& roomCreated() const { return roomCreated_; }
    const std::string& lastKnowPlayerId() const { return lastKnowPlayerId_; }
    const InitArgs& initArgs() const { return initArgs_; }
    FindMatch* findMatch() const { return findMatch_.get(); }
    RoomServer* roomServer() const { return roomServer_.get(); }
    // The matchmaking requests sent so far.
    int passes() const { return passes_; }
    // The match request of the search (the same GUID on every pass).
    const QZServ::MsgRequestMatch& request() const { return request_; }

    void DestroyRoomServer();
    void ButtonCallback_OnBack();
    // Leaves the screen unless the match was found (canGoBack false).
    void OnBackPressed() override;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine DoFind();
    engine::Routine DoShowPotAnim();
    FindMatchScreenPlayerDisplay* Card(size_t index) const;
    QZUser& User() const;
    void StopFind();

    std::optional<QZServ::MsgRequestMatchComplete> roomCreated_;
    std::string lastKnowPlayerId_;
    InitArgs initArgs_;
    engine::Ref<FindMatch> findMatch_;
    engine::Ref<RoomServer> roomServer_;
    engine::Routine action;
    QZServ::MsgRequestMatch request_;
    int passes_ = 0;
    std::optional<int> sleepTimeoutBefore_;
};
