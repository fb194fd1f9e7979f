/*
 * Owns the medal table and one bracket per tournament type. Init or ReloadModel fills both from
 * their files. A bracket that ends with a medal comes back here through scoreForTournament, raises
 * the count in place and calls Save.
 */
#include "profile/TournamentController.h"

#include <algorithm>

void TournamentController::Init() {
    LoadScores();
    Save();
    for (Tournaments type : AllTournaments)
        tournaments[type] = std::make_unique<Tournament>(static_cast<int>(type));
}

void TournamentController::ReloadModel() {
    LoadScores();
    scoresFile.SaveFresh(scores);
    for (Tournaments type : AllTournaments) {
        std::unique_ptr<Tournament>& tournament = tournaments[type];
        if (tournament)
            tournament->ReloadModel();
        else
            tournament = std::make_unique<Tournament>(static_cast<int>(type));
    }
}

void TournamentController::LoadScores() {
    std::optional<TournamentScoreDAO> loaded = scoresFile.Load<TournamentScoreDAO>();
    scores = loaded ? std::move(*loaded) : TournamentScoreDAO{};
    // The list must exist before the loop: without it scoreForTournament answers null and
    // emplace_back would go through an empty optional.
    if (!scores.participants) scores.participants.emplace();
    for (Tournaments type : AllTournaments) {
        // Entries already present keep their medals: a file holding only types 0 and 2 gains type
        // 1 at the end.
        if (scoreForTournament(static_cast<int>(type))) continue;
        scores.participants->emplace_back().tournamentType = static_cast<int>(type);
    }
}

void TournamentController::Save() {
    scoresFile.Save(scores);
}

// The first entry counts if a type occurs twice. The pointer leads into the list, so it lasts only
// until the list grows or is reloaded.
ScoreDAO* TournamentController::scoreForTournament(int type) {
    if (!scores.participants) return nullptr;
    auto& entries = *scores.participants;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [type](const ScoreDAO& entry) { return entry.tournamentType == type; });
    return it == entries.end() ? nullptr : &*it;
}

Tournament& TournamentController::TournamentForType(Tournaments type) {
    std::unique_ptr<Tournament>& tournament = tournaments[type];
    if (!tournament) tournament = std::make_unique<Tournament>(static_cast<int>(type));
    return *tournament;
}

// Counts from 0 as Tournament::humanRanking does: 3 gives "4 Position".
std::string TournamentController::NameForPosition(int position) {
    switch (position) {
        case 0:
            return "Gold Medal";
        case 1:
            return "Silver Medal";
        case 2:
            return "Bronze Medal";
        default:
            return std::to_string(position + 1) + " Position";
    }
}

std::string TournamentController::tournamentName(Tournaments tournament) {
    switch (tournament) {
        case Tournaments::Olympics:
            return "All Star";
        case Tournaments::WorldChampionship:
            return "World Cup";
        default:
            return "Friendly";
    }
}
