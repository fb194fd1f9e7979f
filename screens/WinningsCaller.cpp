/*
 * Collects the result of a finished competition from the prizes backend, shows it and has it paid.
 * Start subscribes and then takes a result that is already waiting, or asks the backend to check;
 * later results arrive through the event in the same DisplayWinnings. That method opens the
 * windows and ends in ApplyWinnings, which pays and asks for the next check.
 */
#include "screens/WinningsCaller.h"

#include "backend/QZPrizesBackend.h"
#include "foundation/QZDebug.h"
#include "profile/QZPlayerSettings.h"
#include "screens/LeaderboardsLayer.h"
#include "screens/PrizesPopUpLayer.h"
#include "ui/NavigationManager.h"

void WinningsCaller::Start() {
    QZPrizesBackend* prizes = QZPrizesBackend::instance();
    if (!prizes) return;
    // Removed before it is added, so that a repeated Start does not leave two subscriptions and
    // handle one result twice.
    prizes->onCompFinished.Remove(this, &WinningsCaller::DisplayWinnings);
    prizes->onCompFinished.Add(this, &WinningsCaller::DisplayWinnings);
    std::optional<LeaderboardsAdapter> result = prizes->GetPrizesIfCompFinished();
    if (!result && test) result = LeaderboardsAdapter::CreateTestSegmentedLeaderboard();
    if (result) {
        DisplayWinnings(*result);
    } else {
        QZDebug::Log("Check Prizes");
        CheckPrizes();
    }
}

// Ends the subscription, so that the backend does not call a component that is gone.
void WinningsCaller::OnDestroy() {
    if (QZPrizesBackend* prizes = QZPrizesBackend::instance())
        prizes->onCompFinished.Remove(this, &WinningsCaller::DisplayWinnings);
}

void WinningsCaller::CheckPrizes() {
    if (QZPrizesBackend* prizes = QZPrizesBackend::instance())
        prizes->CheckPrizes(QZPlayerSettings::instance().Level(), LeaderboardsLayer::PlayerCountry());
}

void WinningsCaller::DisplayWinnings(LeaderboardsAdapter& adapter) {
    // A copy is kept because the leaderboards may be pushed later, when the pop-up reports that it
    // is done.
    winnings = adapter;
    bool placed = false;
    for (const auto& board : adapter.leaderboards)
        if (board && board->isPlayerRanked()) placed = true;
    if (placed) {
        PrizesPopUpLayer::PrizeMap map;
        for (const auto& board : adapter.leaderboards) {
            if (!board) continue;
            std::optional<LeaderboardsAdapter::ClientPrize> prize = board->winnings();
            if (!prize) continue;
            const std::string name = board->name();
            bool known = false;
            // The map is a list of pairs, so duplicates are sorted out by hand and the board order
            // is kept: boards A, B, A give the entries A and B.
            for (const auto& entry : map) known = known || entry.first == name;
            // One entry per league name: the first board of that name.
            if (!known) map.emplace_back(name, *prize);
        }
        if (!map.empty()) {
            if (PrizesPopUpLayer* popUp = prizesLayer.get()) {
                // The pop-up may finish after this component is gone, hence the reference that is
                // tested in the callback.
                engine::Ref<WinningsCaller> self(this);
                popUp->Init(map, [self] {
                    if (WinningsCaller* caller = self.get()) caller->OnDisplayPrizesComplete();
                });
            }
            if (NavigationManager* nav = NavigationManager::instance.get())
                if (prizesWindow) nav->Push(prizesWindow.get(), false, true);
        } else if (displayLeaderboard) {
            // Nothing was won, so no pop-up comes first and the leaderboards open at once.
            PushLeaderboards(adapter);
        }
    }
    // Outside the branches: a result in which the player holds no place opens no window, yet it is
    // still handed in and the next check still starts.
    ApplyWinnings(adapter);
}

void WinningsCaller::ApplyWinnings(LeaderboardsAdapter& adapter) {
    if (QZPrizesBackend* prizes = QZPrizesBackend::instance())
        prizes->ApplyWinnings(adapter, QZPlayerSettings::instance().walletManager());
    CheckPrizes();
}

void WinningsCaller::OnDisplayPrizesComplete() {
    if (displayLeaderboard && winnings) PushLeaderboards(*winnings);
}

void WinningsCaller::PushLeaderboards(const LeaderboardsAdapter& adapter) {
    if (LeaderboardsLayer* layer = displayLayer.get()) layer->LeaderboardSet(adapter);
    if (NavigationManager* nav = NavigationManager::instance.get())
        if (displayWindow) nav->Push(displayWindow.get(), false, true);
}
