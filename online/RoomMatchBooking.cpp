/*
 * Applies one room match to the wallet and the player's statistics, and saves the profile after
 * each change.
 */
#include "online/RoomMatchBooking.h"

#include "profile/QZPlayerSettings.h"
#include "profile/WalletManager.h"
#include "savedata/records/PlayerModel.h"

void RoomMatchBooking::Start() {
    if (started_) return;
    started_ = true;
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    WalletManager& wallet = profile.walletManager();
    // The fee taken is measured from the balance rather than assumed: 500 coins before and 400
    // after give 100, which is what a cancel pays back.
    const int before = wallet.CurrencyCount(CurrencyType::coins);
    wallet.BuyItemCoins(fee_);
    feeTaken_ = before - wallet.CurrencyCount(CurrencyType::coins);
    if (feeTaken_ < 0) feeTaken_ = 0;
    profile.Model().multiplayerLoses += 1;
    // Saved at once, so the advance loss stands even if the game closes before Finish.
    profile.Save();
}

void RoomMatchBooking::Finish(End end) {
    if (!started_ || finished_) return;
    finished_ = true;
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    PlayerModel& model = profile.Model();
    switch (end) {
        case End::Cancel:
            // What the start took comes back, no more: a balance that was short of the fee gains nothing.
            profile.walletManager().AddCurrency(CurrencyType::coins, feeTaken_);
            model.multiplayerLoses -= 1;
            break;
        case End::Won:
            profile.walletManager().AddCurrency(CurrencyType::coins, prize_);
            model.gamesWon += score_;
            model.multiplayerWins += 1;
            model.multiplayerLoses -= 1;
            break;
        case End::Lost:
            // Nothing changed here, so there is nothing to save.
            return;
    }
    profile.Save();
}
