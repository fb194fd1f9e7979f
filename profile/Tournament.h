#pragma once
#include <array>
#include <string>
#include <vector>

#include "savedata/SaveFile.h"
#include "savedata/records/TournamentDAO.h"

// One knock-out bracket of eight ("tournament-<type>.bytes"): the player at seat 0 and seven computer
// members in quarter-finals, semi-finals, a final and, for a player out in the semi-final, a third-place
// playoff. A member's `wins` counts its matches won, `prevRank` its wins before its latest match and
// `points` its seat.
class Tournament {
public:
    enum class RoundTag { QuarterFinals = 0, SemiFinals = 1, Finals = 2, ThirdPlacePlayoff = 3 };

    // The difficulties of seats 1 to 7, one row per tournament type.
    static const std::array<std::array<int, 7>, 3> difficulties;

    // Loads the bracket of that type.
    explicit Tournament(int type);

    std::string Filename() const;
    static std::string FilenameForType(int type);
    static std::vector<std::string> GetAllTournamentFilenames();

    void ReloadModel();
    void Save();

    bool IsTournamentCreated() const;
    // A new bracket for the player under the profile's flag.
    void CreateTournament();
    bool isTournamentComplete() const;
    // Seat 0; null without a bracket.
    LeagueMemberDAO* humanPlayer();
    const LeagueMemberDAO* humanPlayer() const;
    std::vector<LeagueMemberDAO>& Participants();
    int TournamentType() const { return tournamentType; }
    int CurrentRound() const { return tournament.machesPlayed; }

    // The members in seat order whose wins (or, with usePrevRound, prevRank) equal `round` (exact) or
    // are at least `round`. Valid until the participant list changes.
    std::vector<LeagueMemberDAO*> ParticipantsForRound(int round, bool exact, bool usePrevRound = false);
    // The player's next opponent; null when there is none.
    LeagueMemberDAO* NextOpponent();
    RoundTag CurrentRoundTag() const;
    std::string NameForCurrentRound() const;
    std::string CurrentLevelLocation() const;
    // The player's final place, 0-based (8 while the bracket is still running).
    int humanRanking() const;

    // Decides the computer matches of the round.
    void AdvanceToNextRound();
    // The player's match of the round; equal scores go to the player. Hands out the medal when it ends
    // the player's tournament.
    void ReportHumanScore(int humanScore, int opponentScore);

    // Shuffles members startIndex to startIndex + count - 1 in place.
    static void Shuffle(std::vector<LeagueMemberDAO>& list, int startIndex, int count);

    int tournamentType;
    TournamentDAO tournament;

private:
    SaveFile file;
};
