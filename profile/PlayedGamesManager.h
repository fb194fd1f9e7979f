#pragma once
#include <string>

#include "foundation/Singleton.h"
#include "profile/TickTime.h"
#include "savedata/records/PlayedGamesTracker.h"
#include "savedata/SaveFile.h"

// The opponents of recent online games ("mp.bytes"), so that the same opponent within a day does not
// count again towards the leaderboards.
class PlayedGamesManager : public SingletonInit<PlayedGamesManager> {
public:
    static constexpr const char* Filename = "mp.bytes";
    using TimeSpan = TickTime::TimeSpan;
    using PlayedGame = PlayedGamesTracker::PlayedGame;

    void Init() override;
    void Save();

    static TimeSpan TimeSpanTillResetPlayedGame() { return std::chrono::hours(24); }
    static bool IsTimeOk(const PlayedGame& game) { return IsTimeOk(TimeSpanTillResetPlayedGame(), game); }
    // The game was played less than maxTimeBeforePlayed ago.
    static bool IsTimeOk(TimeSpan maxTimeBeforePlayed, const PlayedGame& game);
    bool IsGamePlayed(const std::string& playerId) const {
        return IsGamePlayed(playerId, TimeSpanTillResetPlayedGame());
    }
    bool IsGamePlayed(const std::string& playerId, TimeSpan maxTimeBeforePlayed) const;
    // Null for an empty id or when no game of that opponent is kept.
    PlayedGame* GetGameForOpponentId(const std::string& opponentId);
    // Not saved by itself.
    void RemoveStaleGames(TimeSpan minTimeBeforeStale);
    void OnGamePlayed(const std::string& opponentId, int room);

    PlayedGamesTracker model;

private:
    SaveFile file{Filename};
};
