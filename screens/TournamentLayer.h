#pragma once
#include "ui/UILayer.h"

class Tournament;

// The bracket of one tournament.
class TournamentLayer : public UILayer {
public:
    // Not owned: the tournament controller keeps its brackets for the process.
    Tournament* tournament = nullptr;

    // Shows that tournament's bracket; opens the screen only when asked and there is a tournament.
    void Load(Tournament* tournament, bool push);
};
