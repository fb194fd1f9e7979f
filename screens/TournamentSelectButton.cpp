/*
 * Runs one entry of the tournament selection: its medals, tag and price, and what a tap does. An
 * open tournament loads at once; a locked one asks through the shared dialog, which offers the
 * purchase if the coins suffice and the shop if not. The answer comes back later through a
 * callback, and a purchase ends in the same LoadTournament as a tap on an open entry.
 */
#include "screens/TournamentSelectButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "profile/PlayerInventory.h"
#include "profile/QZPlayerSettings.h"
#include "profile/Tournament.h"
#include "profile/WalletManager.h"
#include "savedata/records/TournamentScoreDAO.h"
#include "screens/CurrencyControllerBase.h"
#include "screens/TournamentLayer.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

namespace {
void PopDialog() {
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}
}  // namespace

bool TournamentSelectButton::IsTypeOwned() const {
    return PlayerInventory::instance().isTournamentOwned(Type());
}

// An entry without a prerequisite is open whatever the inventory says.
bool TournamentSelectButton::IsOpen() const {
    return !usePrerequisit || IsTypeOwned();
}

void TournamentSelectButton::OnEnable() {
    // There may be no score for the type yet; the counts then read 0.
    const ScoreDAO* score = TournamentController::instance().scoreForTournament(Type());
    UITools::ChangeText(gold.get(), score ? score->gold : 0);
    UITools::ChangeText(silver.get(), score ? score->silver : 0);
    UITools::ChangeText(bronze.get(), score ? score->bronze : 0);
    for (size_t i = 0; i < tags.size(); ++i)
        if (engine::Sprite* tag = tags[i].get()) tag->gameObject()->SetActive(static_cast<int>(i) == Type());
    // The look is worked out only when the button is enabled, so a change of ownership shows the
    // next time that happens.
    const bool open = IsOpen();
    if (!open)
        UITools::ChangeText(message.get(),
                            "Coins: " + std::to_string(PlayerInventory::priceForTournament(Type())));
    if (engine::SceneObject* object = messageObject.get()) object->SetActive(!open);
    if (engine::Sprite* sprite = background.get()) sprite->SetSpriteName(open ? "btn-green" : "btn-red");
}

void TournamentSelectButton::OnClick() {
    if (IsOpen()) {
        LoadTournament();
        return;
    }
    UIDialog* dialog = UIDialog::instance.get();
    if (!dialog) return;
    const int price = PlayerInventory::priceForTournament(Type());
    const std::string text = "You need " + std::to_string(price) + " coins to buy this Tournament";
    // The dialog may answer after this button is gone. The callbacks hold a Ref instead of `this`
    // and do nothing if it has become empty.
    engine::Ref<TournamentSelectButton> self(this);
    if (PlayerInventory::instance().canPlayerBuyTournament(Type())) {
        dialog->ShowYesNo("Buy tournament!", text, "Buy", "Cancel", UIDialog::Callback([self](bool yes) {
                              if (TournamentSelectButton* live = self.get()) live->OnTournamentPurchase(yes);
                          }));
    } else {
        dialog->ShowYesNo("Not enough coins!", text, "Shop", "Cancel", UIDialog::Callback([self](bool yes) {
                              if (TournamentSelectButton* live = self.get()) live->OnPurchase(yes);
                          }));
    }
}

void TournamentSelectButton::OnTournamentPurchase(bool yes) {
    // The dialog is popped for either answer, and before LoadTournament pushes the bracket, so the
    // pop removes the dialog and not the new screen.
    PopDialog();
    if (!yes) return;
    QZPlayerSettings::instance().walletManager().BuyItemCoins(PlayerInventory::priceForTournament(Type()));
    // Refreshed after the coins are taken, so the counter reads the new balance.
    if (CoinsController* coins = coinsController.get()) coins->UpdateCurrency(false);
    PlayerInventory::instance().buyTournament(Type());
    LoadTournament();
}

void TournamentSelectButton::OnPurchase(bool yes) {
    // Here too the dialog goes first, so that the shop is pushed onto the selection and not onto
    // the dialog.
    PopDialog();
    if (!yes) return;
    if (NavigationManager* nav = NavigationManager::instance.get())
        if (engine::SceneObject* shop = Shop.get()) nav->Push(shop, true);
}

void TournamentSelectButton::LoadTournament() {
    Tournament& tournament = TournamentController::instance().TournamentForType(tournamentType);
    // A bracket is created only if none exists, so a tournament in progress is resumed. The
    // controller hands out a reference, and the layer keeps the address after this call.
    if (!tournament.IsTournamentCreated()) tournament.CreateTournament();
    if (TournamentLayer* layer = tournamentLayer.get()) layer->Load(&tournament, true);
}
