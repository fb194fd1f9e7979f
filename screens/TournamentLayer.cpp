#include "screens/TournamentLayer.h"

#include "ui/NavigationManager.h"

void TournamentLayer::Load(Tournament* t, bool push) {
    tournament = t;
    if (push && tournament)
        if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(this, true);
}
