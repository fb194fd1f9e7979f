#pragma once
#include <functional>
#include <optional>
#include <string>

#include "savedata/records/LeagueMemberDAO.h"

class Tournament;

// What the match settings read of the profile, the single-player modes and the online rooms. The
// program's start-up (app::InstallHooks) fills the entries of the owners that exist; an entry left empty
// gives what a fresh install would.
struct MatchSettingsSources {
    struct RoomRules {
        int scoreToWin = 0;
        int EloRatingK = 0;
    };

    // The profile's name as `QZPlayerSettings::Name` gives it ("Anonymous" when none is stored), and its
    // flag.
    static std::function<std::optional<std::string>()> profileName;
    static std::function<int()> profileFlag;
    // The number of preset opponent ball looks.
    static std::function<int()> opponentBallPresets;
    // The player's own league entry.
    static std::function<LeagueMemberDAO()> leagueHumanPlayer;
    // The next opponent of a tournament; none when it has none.
    static std::function<std::optional<LeagueMemberDAO>(Tournament&)> tournamentNextOpponent;
    // The rules of the first online room of a type; none when there is no such room.
    static std::function<std::optional<RoomRules>(int roomType)> roomRules;

    // Empties every entry (tests).
    static void Reset();
};
