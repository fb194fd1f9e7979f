/*
 * Translates a room into what the match flow needs. The search arguments come first; once the
 * screen has found an opponent, its ids and profile go into the game arguments, and the booking
 * handlers are attached to those before the match is shown.
 */
#include "online/screens/RoomMatch.h"

#include "backend/QZUser.h"
#include "engine/core/SceneObject.h"
#include "online/RoomMatchBooking.h"
#include "online/RoomServer.h"
#include "online/screens/OnlineBocceGameType.h"
#include "profile/QZPlayerSettings.h"
#include "ui/QZUrlLink.h"

FindMatchScreen::InitArgs RoomMatch::NewFindMatchArguments(const RoomInfo& room) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    FindMatchScreen::InitArgs args;
    args.address = MultiplayerRooms::MatchmakingAddress();
    args.roomName = room.matchingId();
    // The room travels with the screen, so the caller can read back the one the search ran with.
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
    OnlineBocceGameType::MatchArguments match;
    // The room client stays its own scene object's; the arguments only point at it.
    match.roomServer = server;
    match.localUserId = screen.localPlayerId();
    // A missing remote id becomes an empty string, and a missing room below is passed on as a null
    // pointer.
    match.opponentUserId = screen.remotePlayerId().value_or("");
    match.backendPlayerId = screen.lastKnowPlayerId();
    match.localProfile = QZPlayerSettings::instance().boccePlayerProfile();
    match.opponentProfile =
        FindMatchScreen::RemoteProfile(screen.roomCreated() ? &*screen.roomCreated() : nullptr);
    match.arenaType = static_cast<int>(room.arenaType);
    return OnlineBocceGameType::CreateGameArguments(match);
}

void RoomMatch::ConnectHandlersToGameArguments(const RoomInfo& room, GameArguments& ga) {
    // Both handlers share this one booking, which lives as long as either of them and carries its
    // state from start to end. The prize is copied, so neither handler depends on the caller's
    // room reference.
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
    // An empty link is not counted as a play.
    if (room.openLink.empty()) return;
    room.data().timesPlayed += 1;
    room.Save();
}
