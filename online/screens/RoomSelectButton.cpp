/*
 * Fills one entry of the room list and takes its tap through to a match. OnClick checks version,
 * link and coins in that order, and the first check that applies ends the tap. Otherwise it opens
 * the find-match screen with a callback that leads to OnMatchFound, which swaps that screen for
 * the game screen. Init must run first, since a tap without a room does nothing.
 */
#include "online/screens/RoomSelectButton.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/AppVersioning.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZFormat.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "online/RoomServer.h"
#include "online/screens/FindMatchScreen.h"
#include "online/screens/RoomMatch.h"
#include "platform/QZSupportMenu.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "screens/CurrencyPurchaseLayer.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"
#include "ui/UIRemoteImage.h"

void RoomSelectButton::Init(const MultiplayerRooms::RoomInfo& info,
                            std::shared_ptr<const MultiplayerRooms> rooms) {
    room = info;
    table = std::move(rooms);
    // Runs on the button's own copy and passes a bare pointer to the table, which the shared
    // pointer stored just above keeps alive.
    room.Init(table.get());
    hasRoom = true;
    coinsNeeded = info.fee;
    ChangeSprites(info);
    if (engine::Label* fee = feeLabel.get()) fee->SetText("Entry fee: " + QZFormat::FormatPrice(info.fee));
    if (engine::Label* win = winLabel.get())
        win->SetText("Win " + QZFormat::FormatWinnings(info.prize, 1000000, 1000));
    if (engine::Label* bottom = linkBottomLabel.get()) bottom->SetText(info.linkBottomLabelText);
    if (UIRemoteImage* image = remoteImage.get()) {
        const bool hasPicture = !info.textureUrl.empty();
        // The image object is switched both ways, so a button filled again with a room without a
        // picture does not show the old one.
        image->gameObject()->SetActive(hasPicture);
        if (hasPicture) image->Init(info.textureUrl, nullptr);
    }
    const bool link = info.isLink();
    if (engine::SceneObject* roomPart = roomContainer.get()) roomPart->SetActive(!link);
    if (engine::SceneObject* linkPart = linkContainer.get()) linkPart->SetActive(link);
}

void RoomSelectButton::ChangeSprites(const MultiplayerRooms::RoomInfo& info) {
    if (engine::Sprite* logo = logoSprite.get()) logo->SetSpriteName(info.roomSprite);
    // With "red" as ribbonSprite, the centre, left and right parts get "ribbon red 1", "ribbon red
    // 2" and "ribbon red 3".
    const std::string ribbon = "ribbon " + info.ribbonSprite;
    if (engine::Sprite* s = ribbonCentre.get()) s->SetSpriteName(ribbon + " 1");
    if (engine::Sprite* s = ribbonLeft.get()) s->SetSpriteName(ribbon + " 2");
    if (engine::Sprite* s = ribbonRight.get()) s->SetSpriteName(ribbon + " 3");
    if (engine::Sprite* s = coinSprite.get()) s->SetSpriteName(info.coinSprite);
}

bool RoomSelectButton::IsPlayerHavingEnoughMoneyForFee() const {
    // Coins equal to the fee are enough: 500 coins enter a room that costs 500.
    return hasRoom && QZPlayerSettings::instance().Model().coins >= coinsNeeded;
}

void RoomSelectButton::OnClick() {
    if (!hasRoom) return;
    NavigationManager* navigation = NavigationManager::instance.get();
    const int minVersion = table ? table->minVersion : 0;
    const AppVersioning* versioning = AppVersioning::instance();
    // A missing table asks for version 0 and a missing versioning object counts as version 0, so
    // the tap passes when both are absent. The check stands before the link branch and therefore
    // covers link rooms too.
    if ((versioning ? versioning->MultiplayerRoomVersion : 0) < minVersion) {
        if (UIDialog* dialog = UIDialog::instance.get())
            dialog->ShowYesNo(
                "This room contains new features!",
                "You need to download a new version to play in this room!", "Download", "Later",
                UIDialog::Callback([](bool download) {
                    // The answer comes later, so the navigation is looked up again here. The pop
                    // happens for both answers, before the download choice is read.
                    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(true, true);
                    if (!download) return;
                    const ConfigBase* config = ConfigBase::TryInstance();
                    QZSupportMenu::instance().showRateApp(config ? config->rateProvider : std::string());
                }));
        return;
    }
    if (room.isLink()) {
        RoomMatch::OpenLink(room);
        return;
    }
    // The coins are only compared here; the fee is taken when the match starts.
    if (!IsPlayerHavingEnoughMoneyForFee()) {
        if (CurrencyPurchaseLayer* store =
                navigation ? navigation->GetObject<CurrencyPurchaseLayer>() : nullptr)
            store->Show(CurrencyType::coins, nullptr);
        return;
    }
    FindMatchScreen* screen = navigation ? navigation->GetObject<FindMatchScreen>() : nullptr;
    if (!screen) {
        engine::Log::Error("No find-match screen to start the room's match");
        return;
    }
    FindMatchScreen::InitArgs args = RoomMatch::NewFindMatchArguments(room);
    args.ui = navigation->GetObject<GameMechanicsUI>();
    // The search can outlast this button, so the callback holds a Ref and not a bare this.
    engine::Ref<RoomSelectButton> self = this;
    args.onComplete = [self](RoomServer* server, FindMatchScreen* found) {
        if (RoomSelectButton* button = self.get()) {
            button->OnMatchFound(server, found);
        } else if (server) {
            // With the button gone nobody takes over the room client, so it is disconnected and
            // its object destroyed here.
            server->StopConnection();
            engine::Object::Destroy(server->gameObject());
        }
    };
    screen->Show(std::move(args), navigation);
}

void RoomSelectButton::OnMatchFound(RoomServer* server, FindMatchScreen* screen) {
    if (!screen) return;
    // A copy of the room the search ran with, taken before the pop below; the button's own room
    // may have been replaced by another Init meanwhile.
    const MultiplayerRooms::RoomInfo found = screen->initArgs().room;
    // The arguments are built while the find-match screen is still up, because they read the
    // player ids and the opponent's profile from it.
    std::shared_ptr<GameArguments> ga = RoomMatch::CreateGameArguments(found, server, *screen);
    RoomMatch::ConnectHandlersToGameArguments(found, *ga);
    NavigationManager* navigation = NavigationManager::instance.get();
    if (navigation) navigation->Pop(false, false);
    GameScreen* game = navigation ? navigation->GetObject<GameScreen>() : nullptr;
    if (!game) {
        // No match to play it in: the room client goes with the arguments, and nothing was booked.
        engine::Log::Error("No game screen to play the room's match");
        if (server) server->StopConnection();
        // The find-match screen is already popped at this point, so the layer now on top is
        // reloaded.
        if (navigation) navigation->ReloadActiveLayer();
        return;
    }
    game->Show(std::move(ga), navigation);
}

// Closes the top layer whatever the result, then opens Shop if the purchase succeeded and Shop is
// set.
void RoomSelectButton::OnPurchase(bool success) {
    NavigationManager* navigation = NavigationManager::instance.get();
    if (!navigation) return;
    navigation->Pop(false, true);
    if (success && Shop) navigation->Push(Shop.get(), true);
}
