#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "profile/TournamentController.h"

class TournamentLayer;

// One tournament type of the selection screen: a tap opens its bracket, making one the first time.
class TournamentSelectButton : public engine::Component {
public:
    TournamentController::Tournaments tournamentType = TournamentController::Tournaments::Friendly;
    engine::Ref<TournamentLayer> tournamentLayer;

    void OnClick() { LoadTournament(); }
    void LoadTournament();
};
