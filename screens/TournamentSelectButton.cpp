#include "screens/TournamentSelectButton.h"

#include "profile/Tournament.h"
#include "screens/TournamentLayer.h"

void TournamentSelectButton::LoadTournament() {
    Tournament& tournament = TournamentController::instance().TournamentForType(tournamentType);
    if (!tournament.IsTournamentCreated()) tournament.CreateTournament();
    if (TournamentLayer* layer = tournamentLayer.get()) layer->Load(&tournament, true);
}
