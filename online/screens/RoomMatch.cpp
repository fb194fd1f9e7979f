#include "online/screens/RoomMatch.h"

#include "backend/QZUser.h"
#include "engine/core/SceneObject.h"
#include "match/HumanBoccePlayer.h"
#include "online/RoomMatchBooking.h"
#include "online/RoomServer.h"
#include "profile/QZPlayerSettings.h"
#include "ui/QZUrlLink.h"

FindMatchScreen::InitArgs RoomMatch::NewFindMatchArguments(const RoomInfo& room) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    FindMatchScreen::InitArgs args;
    args.address = MultiplayerRooms::MatchmakingAddress();
    args.roomName = room.matchingId();
    args.room = room;
    args.gameType = room.gameType;
    args.gameConfigToken = room.gameConfigToken;
    args.profileData = profile.boccePlayerProfile();
    args.rank = profile.Level();
    args.user = &QZUser::instance();
    return args;
}

std::shared_ptr<GameArguments> RoomMatch::CreateGameArguments(const RoomInfo& room, RoomServer* server,
                                                              const FindMatchScreen& screen) {
    using OrvaneGames::Bocce::V2::BoccePlayer;
    using OrvaneGames::Bocce::V2::HumanBoccePlayer;
    auto ga = std::make_shared<GameArguments>();
    ga->arenaType = static_cast<int>(room.arenaType);
    // The room client stays its own scene object's; the arguments only point at it.
    ga->roomServer = engine::Ref<RoomServer>(server);
    auto local = std::make_shared<HumanBoccePlayer>();
    local->data.playerId = screen.localPlayerId();
    local->data.profile = QZPlayerSettings::instance().boccePlayerProfile();
    auto remote = std::make_shared<BoccePlayer>();
    remote->data.playerId = screen.remotePlayerId().value_or("");
    remote->data.profile =
        FindMatchScreen::RemoteProfile(screen.roomCreated() ? &*screen.roomCreated() : nullptr);
    ga->players = {local, remote};
    ga->playerId = screen.lastKnowPlayerId();
    return ga;
}

void RoomMatch::ConnectHandlersToGameArguments(const RoomInfo& room, GameArguments& ga) {
    auto booking = std::make_shared<RoomMatchBooking>(room);
    const int prize = room.prize;
    ga.onMatchStart = [booking](GameArguments&) { booking->Start(); };
    ga.onMatchEnd = [booking, prize](const MatchEndArguments& end) {
        booking->Finish(static_cast<RoomMatchBooking::End>(end.endType));
        GameArguments::Winnings winnings;
        winnings.prize = SingleCurrencyPrice(prize, CurrencyType::coins);
        winnings.showNextMatch = false;
        return winnings;
    };
}

void RoomMatch::OpenLink(const RoomInfo& room) {
    QZUrlLink(room.openLink).Open();
    if (room.openLink.empty()) return;
    room.data().timesPlayed += 1;
    room.Save();
}
