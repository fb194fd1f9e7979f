#pragma once
#include <functional>
#include <string>

class MatchController;

// What one showing of the result screen shows (MultiplayerGameDone::GameParams); built per match.
struct MultiplayerGameDone_GameParams {
    using OnDone = std::function<void()>;

    int flag1 = 0;
    int flag2 = 0;
    std::string name1;
    std::string name2;
    // The coins paid to the player for the match.
    int winnings = 0;
    // 0 when player 1 won.
    int winnerIndex = 0;
    std::string level1;
    std::string level2;
    bool hideStars = false;
    std::string prevLevelName;
    std::string newLevelName;
    // Level progress: the whole part is the level, the fraction the way to the next.
    float prevLevel = 0;
    float currentLevel = 0;
    float prevMissionProgress = 0;
    float curMissionProgress = 0;
    std::string missionName;
    OnDone onDone;

    // The players' names and flags and the winner of the match; nothing else set.
    static MultiplayerGameDone_GameParams FromMatch(const MatchController& match);
    MultiplayerGameDone_GameParams& SetWinnings(int coins);
    MultiplayerGameDone_GameParams& HidePlayerStars();
    MultiplayerGameDone_GameParams& SetPlayerLevels(std::string player1, std::string player2);
    MultiplayerGameDone_GameParams& SetLevelNames(std::string before, std::string after);
    MultiplayerGameDone_GameParams& SetLevels(float before, float after);
    MultiplayerGameDone_GameParams& SetMissionProgress(std::string name, float before, float after);
    MultiplayerGameDone_GameParams& SetDelegate(OnDone done);

    // The whole level after the match lies above the whole level before it.
    bool isNextLevelReached() const;
};
