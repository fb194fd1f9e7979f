#include "screens/TournamentLayer.h"

#include "platform/Ads.h"
#include "profile/Tournament.h"
#include "profile/TournamentController.h"
#include "ui/MainNavigationManager.h"
#include "ui/NavigationManager.h"
#include "ui/ScreenNavigation.h"
#include "ui/UITools.h"

void TournamentLayer::Load(Tournament* t, bool push) {
    tournament = t;
    UpdateLayout();
    if (push && tournament)
        if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(this, true);
}

void TournamentLayer::OnEnable() {
    Ads::instance().hideBanner(true);
}

void TournamentLayer::UpdateLayout() {
    if (!tournament) return;
    if (tournament->isTournamentComplete()) {
        UITools::ChangeText(title.get(), "Tournament Done: " + TournamentController::NameForPosition(
                                                                   tournament->humanRanking()));
        UITools::ChangeText(playButtonLabel.get(), "New Tournament");
        return;
    }
    const LeagueMemberDAO* opponent = tournament->NextOpponent();
    if (!opponent) return;
    UITools::ChangeText(finalName.get(),
                        tournament->CurrentRound() >= 2 ? tournament->NameForCurrentRound() : "Finals");
    UITools::ChangeText(title.get(),
                        tournament->NameForCurrentRound() + " VS " + opponent->name.value_or(""));
    UITools::ChangeText(playButtonLabel.get(), "Play");
}

void TournamentLayer::OnPlay() {
    if (!tournament) return;
    if (!tournament->isTournamentComplete()) {
        // The menu comes back on this bracket after the match.
        MainNavigationManager::InitParameters.loadTournament = tournament;
        if (ScreenNavigation* navigation = ScreenNavigation::instance.get())
            navigation->LoadTournamentMatch(tournament);
        return;
    }
    tournament->CreateTournament();
    UpdateLayout();
}
