/*
 * Builds the settings of one match in two steps: the constructor fills defaults from the profile
 * and the ball presets, then at most one of the league, tournament or multiplayer setters
 * overwrites the parts that mode needs. Fields a setter does not touch keep their constructed
 * values, so a setter is meant for a fresh object. The start and completion calls pass straight to
 * the events delegate, if one is set.
 */
#include "match/services/MatchParameters.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/services/MatchEventsDelegate.h"
#include "online/MultiplayerRooms.h"
#include "profile/LeagueController.h"
#include "profile/QZPlayerSettings.h"
#include "profile/Tournament.h"
#include "savedata/records/LeagueMemberDAO.h"

MatchParameters::MatchParameters() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    player1Flag = profile.Model().flag;
    player1Name = profile.Name();
    // The profile's placeholder name is swapped only in this copy; the profile itself keeps it.
    if (player1Name == "Anonymous") player1Name = "You";
    const SinglePlayerBocceConfig* config = SinglePlayerBocceConfig::instance();
    int presets = config ? static_cast<int>(config->bocce.size()) : 0;
    // The last preset is never drawn.
    SinglePlayerOpponentBocce = engine::Random::Range(0, presets - 1);
}

std::shared_ptr<MatchParameters> MatchParameters::CreateDefault() {
    return std::make_shared<MatchParameters>();
}

void MatchParameters::SetLeague(const LeagueMemberDAO& opponent) {
    gameMode = GameMode::GameModeLeague;
    // Replaces the profile name and flag the constructor put in; a missing name becomes an empty
    // string, not "You" or "AI".
    const LeagueMemberDAO& human = LeagueController::instance().HumanPlayer();
    player1Name = human.name.value_or("");
    player1Flag = human.flag;
    player2Name = opponent.name.value_or("");
    player2Flag = opponent.flag;
    difficulty = opponent.difficulty;
}

bool MatchParameters::SetTournament(Tournament* t) {
    // Looked up before anything is written, so a null tournament or one without an opponent leaves
    // the object as it was. Player 1 keeps the name and flag from the profile.
    const LeagueMemberDAO* opponent = t ? t->NextOpponent() : nullptr;
    if (!opponent) {
        engine::Log::Error("Tournament match without a next opponent: not started");
        return false;
    }
    tournament = t;
    gameMode = GameMode::GameModeTournament;
    player2Name = opponent->name.value_or("");
    player2Flag = opponent->flag;
    difficulty = opponent->difficulty;
    return true;
}

void MatchParameters::SetMultiplayer(const MultiplayerParams& mp) {
    player2Name = mp.opponentName;
    player2Flag = mp.opponentFlag;
    gameMode = GameMode::GameModeMultiplayer;
    activePlayerTag = mp.activeTag;
    const MultiplayerRooms* rooms = MultiplayerRooms::instance();
    const MultiplayerRooms::RoomInfo* room =
        rooms ? rooms->FindRoomByType(static_cast<MultiplayerRoomType>(mp.roomType)) : nullptr;
    // Both values come from the same room, so they are replaced together or not at all: with the
    // defaults, an unknown room plays to 10 points with a rating factor of 0.
    if (room) {
        numPointsToWin = room->scoreToWin;
        EloRatingK = room->EloRatingK;
    } else {
        // An unknown room keeps the default point target and rating factor.
        engine::Log::Warning("No online room of type " + std::to_string(mp.roomType));
    }
    arenaType = static_cast<ArenaType>(mp.MPArena);
    multiplayerParams = mp;
}

void MatchParameters::OnStartMatch(MatchController& controller) {
    if (eventsDelegate) eventsDelegate->StartMatch(controller);
}

void MatchParameters::OnMatchComplete(MatchController& controller, int totalScoreDifference) {
    if (eventsDelegate) eventsDelegate->MatchComplete(controller, totalScoreDifference);
}

void MatchParameters::MultiplayerParams::setBocceInfo(
    const std::vector<SinglePlayerBocceConfig::BoccePartInfo>& info) {
    engine::Log::Info(std::to_string(info.size()));
    // Emptied first so that a second call replaces the parts instead of adding to them; for that
    // reason `info` must not be this object's own bocceInfo.
    bocceInfo.clear();
    for (const auto& part : info) bocceInfo.push_back({part.lookIndex, part.type});
}
