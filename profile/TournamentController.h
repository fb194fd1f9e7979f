#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "foundation/Singleton.h"
#include "profile/Tournament.h"
#include "savedata/SaveFile.h"
#include "savedata/records/TournamentScoreDAO.h"

// The three tournament brackets and the medals won in each type ("tournamentScores.bytes").
class TournamentController : public SingletonInit<TournamentController> {
public:
    enum class Tournaments { Friendly = 0, WorldChampionship = 1, Olympics = 2 };
    static constexpr std::array<Tournaments, 3> AllTournaments = {
        Tournaments::Friendly, Tournaments::WorldChampionship, Tournaments::Olympics};

    static constexpr const char* ScoresFilename = "tournamentScores.bytes";

    // instance(): created on first access, which loads the medals and the brackets.
    void Init() override;
    // Takes the files again. The brackets stay the same objects (a match in progress holds one) and
    // reload their files.
    void ReloadModel();
    void Save();

    // Null when the type has no entry.
    ScoreDAO* scoreForTournament(int type);
    Tournament& TournamentForType(Tournaments type);
    static std::string NameForPosition(int position);
    static std::string tournamentName(Tournaments tournament);

    TournamentScoreDAO scores;
    std::map<Tournaments, std::unique_ptr<Tournament>> tournaments;

private:
    // Loads the medals and gives every type an entry.
    void LoadScores();

    SaveFile scoresFile{ScoresFilename};
};
