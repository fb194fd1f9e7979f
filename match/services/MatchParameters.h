#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/services/ArenaType.h"
#include "match/services/BoccePlayerDefinition.h"
#include "match/services/SinglePlayerBocceConfig.h"

struct LeagueMemberDAO;
class MatchController;
class MatchEventsDelegate;
class Tournament;

// The kind of a classic match (MatchController::GameMode).
enum class MatchGameMode : int32_t {
    GameModeArcade = 0,
    GameModePassToPlay = 1,
    GameModeLeague = 2,
    GameModeTournament = 3,
    GameModeMultiplayer = 4,
};

// The settings of one classic match (MatchController::MatchParameters). Made with the defaults of a
// pass-and-play match against the computer and turned into a league, tournament or legacy online match by
// the setters.
class MatchParameters {
public:
    using GameMode = MatchGameMode;

    // A legacy online match; copied whole.
    struct MultiplayerParams {
        std::string opponentName;
        int opponentFlag = 0;
        int activeTag = 0;
        float eloRank = 0;
        int multiplayerWins = 0;
        int multiplayerLoses = 0;
        bool multiplayerLosesKnown = false;
        int roomType = 0;
        int opponentLevel = 0;
        int opponentCoins = 0;
        int MPArena = 0;
        int multiplayerVersion = 0;
        std::string player1Pid;
        std::string player2Pid;
        std::vector<SinglePlayerBocceConfig::BoccePartInfo> bocceInfo;
        std::string supportRoomNameGUID;
        std::string opponentBocceId;

        void setBocceInfo(const std::vector<SinglePlayerBocceConfig::BoccePartInfo>& info);
    };

    MultiplayerParams multiplayerParams;
    int player1Flag = 0;
    int player2Flag = 0;
    std::string player1Name;
    std::string player2Name = "AI";
    int difficulty = 2;
    GameMode gameMode = GameMode::GameModePassToPlay;
    int numPointsToWin = 10;
    int activePlayerTag = 0;
    // Not owned; the tournament controller keeps its tournaments for the process.
    Tournament* tournament = nullptr;
    ArenaType arenaType = ArenaType::OldArena;
    int EloRatingK = 0;
    // Not owned.
    MatchEventsDelegate* eventsDelegate = nullptr;
    int SinglePlayerOpponentBocce = 0;
    // The skill of a career opponent, replacing the difficulty tables; not owned (the skill asset keeps
    // its skills for the process).
    const BoccePlayerDefinition::SkillDefinition* aiSkill = nullptr;

    // Reads the profile's name and flag and draws the opponent's ball look from the single-player ball
    // presets.
    MatchParameters();

    static std::shared_ptr<MatchParameters> CreateDefault();

    // The player's name and flag from the league, the opponent's name, flag and difficulty.
    void SetLeague(const LeagueMemberDAO& opponent);
    // False, with nothing changed but the log, when the tournament has no next opponent: such a match
    // is not to be played.
    bool SetTournament(Tournament* tournament);
    // The point target and rating factor are those of the first online room of the room type; an unknown
    // room keeps the defaults.
    void SetMultiplayer(const MultiplayerParams& mp);

    void OnStartMatch(MatchController& controller);
    void OnMatchComplete(MatchController& controller, int totalScoreDifference);
};
