/*
 * Keeps the settings of the next match in one process-wide record and fills it for each kind of
 * match. A record starts from its constructor, which takes the human's name and flag from the
 * profile hooks; a Set call then overlays the mode and the opponent. The hooks in
 * MatchSettingsSources are optional, so each is tested before it is called and has a fallback. At
 * the start and end of a match the record forwards the event to its delegate.
 */
#include "match/MatchParameters.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/services/MatchEventsDelegate.h"
#include "match/services/MatchSettingsSources.h"
#include "savedata/records/LeagueMemberDAO.h"

using MatchParameters = MatchController::MatchParameters;

namespace {
std::shared_ptr<MatchParameters>& StoredParameters() {
    static std::shared_ptr<MatchParameters> stored;
    // The static initialiser runs once, so the reset handler is added on the first call only. The
    // handler needs no capture because `stored` is static too.
    static bool resetWithEngine = [] {
        engine::Engine::AfterReset().Add([] { stored.reset(); });
        return true;
    }();
    (void)resetWithEngine;
    return stored;
}
}  // namespace

std::shared_ptr<MatchParameters> MatchController::InitParameters() {
    auto& stored = StoredParameters();
    // Built on first read, so the profile hooks must be set by then to take effect. Callers share
    // this one record, and a change made through one pointer is seen by the others.
    if (!stored) stored = MatchParameters::CreateDefault();
    return stored;
}

void MatchController::SetInitParameters(std::shared_ptr<MatchParameters> parameters) {
    // Passing null empties the store, and the next InitParameters builds a default record.
    StoredParameters() = std::move(parameters);
}

MatchParameters::MatchParameters() {
    if (MatchSettingsSources::profileFlag) player1Flag = MatchSettingsSources::profileFlag();
    std::optional<std::string> name;
    if (MatchSettingsSources::profileName) name = MatchSettingsSources::profileName();
    // Without a profile, the name of a fresh one.
    player1Name = name.value_or("Anonymous");
    // Catches both a missing profile and one whose name is still "Anonymous"; either way the
    // player is shown as "You".
    if (player1Name == "Anonymous") player1Name = "You";
    int presets = MatchSettingsSources::opponentBallPresets ? MatchSettingsSources::opponentBallPresets() : 0;
    // The last preset is never drawn.
    SinglePlayerOpponentBocce = engine::Random::Range(0, presets - 1);
}

std::shared_ptr<MatchParameters> MatchParameters::CreateDefault() {
    return std::make_shared<MatchParameters>();
}

void MatchParameters::SetLeague(const LeagueMemberDAO& opponent) {
    gameMode = GameMode::GameModeLeague;
    LeagueMemberDAO human;
    if (MatchSettingsSources::leagueHumanPlayer) {
        human = MatchSettingsSources::leagueHumanPlayer();
    } else {
        human.name = "You";
        human.isHuman = true;
    }
    player1Name = human.name.value_or("");
    player1Flag = human.flag;
    player2Name = opponent.name.value_or("");
    player2Flag = opponent.flag;
    difficulty = opponent.difficulty;
}

bool MatchParameters::SetTournament(Tournament* t) {
    std::optional<LeagueMemberDAO> opponent;
    if (t && MatchSettingsSources::tournamentNextOpponent)
        opponent = MatchSettingsSources::tournamentNextOpponent(*t);
    // Tested before any field is written, so a false return leaves the record as it was.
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
    std::optional<MatchSettingsSources::RoomRules> room;
    if (MatchSettingsSources::roomRules) room = MatchSettingsSources::roomRules(mp.roomType);
    // The room's rules override the target and rating factor only when the room type is known; the
    // match is set up either way.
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
    // Cleared first, so a second call replaces the parts instead of appending to them.
    bocceInfo.clear();
    for (const auto& part : info) bocceInfo.push_back({part.lookIndex, part.type});
}
