#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "profile/TickTime.h"
#include "savedata/records/LeagueDAO.h"
#include "savedata/SaveFile.h"

// The single-player league ("league.bytes"): the player (position 0) and seven computer members play a
// single round robin of seven rounds. Each round the player plays one real match; the three other
// pairings are decided at once by a weighted draw. The table ranks by wins, then points.
class LeagueController : public SingletonInit<LeagueController> {
public:
    struct Player {
        std::string name;
        int flag = 0;
        int difficulty = 0;
    };

    static constexpr const char* Filename = "league.bytes";
    static constexpr int maxPoints = 10;
    static constexpr int minPoints = 0;
    // The computer members in table order (positions 1 to 7).
    static const std::array<Player, 7> leaguePlayers;

    using TimeSpan = TickTime::TimeSpan;

    // instance(): created on first access, which loads the record.
    void Init() override { ReloadModel(); }
    void ReloadModel();
    void Save();
    void ResetLeague();

    bool isLeagueInProgress() const { return !Members().empty(); }
    int MemberCount() const { return static_cast<int>(Members().size()); }
    void CreateLeagueWithFlag(int flag, const std::string& name);
    // The first human member; without one, a member "You" under flag 0 that is not stored (and so has no
    // place in the table).
    LeagueMemberDAO& HumanPlayer();
    // The participants in table order; valid until the participant list changes.
    std::vector<LeagueMemberDAO*> CreateListSortedByRank();
    // The 0-based place of that participant (by identity), -1 when it is not one.
    int RankForMember(const LeagueMemberDAO& member);

    int CurrentMatch() const { return model.machesPlayed; }
    // Before a round, the player's opponent of that round; null when there is no league.
    LeagueMemberDAO* NextOpponent();
    int TotalMatchesForLeague() const { return MemberCount() - 1; }
    int MatchesRemaining() const { return TotalMatchesForLeague() - model.machesPlayed; }
    bool isLeagueOver() const { return model.machesPlayed >= TotalMatchesForLeague(); }
    // Whole days since the league was created, on the local clock; -1 when unknown.
    int DaysSinceLeagueStart() const;
    bool isNextMatchActive() const;
    TimeSpan TimeTillNextMatchActive() const;

    // The opponent of member playerIndex in a round of the round robin.
    int OpponentIndexForRound(int round, int playerIndex) const;
    static float WinChanceForDifficulty(int difficulty);
    static LeagueMemberDAO& WinnerOfMatch(LeagueMemberDAO& member1, LeagueMemberDAO& member2);
    // Plays the computer matches of the round and gives the player's opponent a provisional win.
    void AdvanceToNextRound();
    // The player's match of the round just advanced; equal scores go to the player.
    void ReportGameScore(int humanPoints, int opponentPoints);

    LeagueDAO model;

private:
    const std::vector<LeagueMemberDAO>& Members() const;
    std::vector<LeagueMemberDAO>& Members();

    SaveFile file{Filename};
    LeagueMemberDAO noHuman;
};
