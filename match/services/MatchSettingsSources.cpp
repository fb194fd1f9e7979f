/*
 * Holds the static hooks, which all start empty and are shared by the whole program.
 */
#include "match/services/MatchSettingsSources.h"

std::function<std::optional<std::string>()> MatchSettingsSources::profileName;
std::function<int()> MatchSettingsSources::profileFlag;
std::function<int()> MatchSettingsSources::opponentBallPresets;
std::function<LeagueMemberDAO()> MatchSettingsSources::leagueHumanPlayer;
std::function<std::optional<LeagueMemberDAO>(Tournament&)> MatchSettingsSources::tournamentNextOpponent;
std::function<std::optional<MatchSettingsSources::RoomRules>(int)> MatchSettingsSources::roomRules;

// Assigning null leaves a std::function empty, and calling an empty one throws
// std::bad_function_call, so a reader has to test an entry before using it.
void MatchSettingsSources::Reset() {
    profileName = nullptr;
    profileFlag = nullptr;
    opponentBallPresets = nullptr;
    leagueHumanPlayer = nullptr;
    tournamentNextOpponent = nullptr;
    roomRules = nullptr;
}
