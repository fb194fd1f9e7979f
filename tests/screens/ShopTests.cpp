/*
 * Exercises the shop from the main menu down to the saved profile: shelf rows against the ball
 * catalogue, level locks, purchases, the detour to the currency store, the tabs, the free gift and
 * the texts on packs. The starting wallet is set on the fixture's player before OpenShop, while
 * later changes go to the live profile model. A change to the games won on an open shop is
 * followed by a Refresh of the shelf, so that the rows show the new level. Row clicks then act on
 * the profile and the inventory, which the tests read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/QZFormat.h"
#include "profile/BocceShopConfig.h"
#include "profile/PlayerInventory.h"
#include "screens/BocceShop.h"
#include "screens/BocceShopItem.h"
#include "screens/CurrencyPurchaseLayer.h"
#include "screens/PurchaseBallsTab.h"
#include "screens/ShopLayer.h"
#include "tests/screens/MenuScreensFixture.h"
#include "ui/UITabController.h"

namespace {

using engine::SceneObject;

class ShopTest : public MenuScreensFixture {
protected:
    static constexpr const char* kShelf = "Shop/Pages/Balls/Shelf";

    void OpenShop() {
        OpenMenu();
        Tap("MainMenu/Shop");
        Step(2);
        // A fatal assertion inside a helper returns from the helper only, so the calling test
        // still runs on after a failure here.
        ASSERT_EQ(Top(), "Shop");
    }
    // The games won that give the star level, found on the level table.
    static float GamesForLevel(int level) {
        // Searches by trial: each count from 0 to 999 is written into the live model and Level is
        // asked again, so the first count that reaches the level is returned. The model is left
        // changed by the search, which is why callers assign the result to gamesWon themselves.
        PlayerModel& model = QZPlayerSettings::instance().Model();
        for (float games = 0; games < 1000; games += 1) {
            model.gamesWon = games;
            if (QZPlayerSettings::instance().Level() == level) return games;
        }
        ADD_FAILURE() << "no games count gives level " << level;
        return 0;
    }
    static BocceShopTab& Shelf() { return *Find(kShelf)->GetComponent<BocceShopTab>(); }
    static BocceShopItem& Row(int index) { return *Shelf().shopItems[static_cast<size_t>(index)]; }
    // The row of the catalogue ball of that name, while it is listed.
    static BocceShopItem* RowOf(const std::string& name) {
        // Hidden rows and rows without a ball are passed over before the name is compared, so a
        // ball that the current filter leaves out gives null even if a row showed it earlier.
        for (auto& item : Shelf().shopItems)
            if (item && item->gameObject()->activeSelf() && item->bocce && item->bocce->name == name)
                return item.get();
        return nullptr;
    }
    static std::string Button(const BocceShopItem& row) {
        // The button is the label's parent, and its own active flag decides. A hidden button reads
        // as "(hidden)", so one string comparison covers both the wording and the visibility.
        return row.buttonLabel->gameObject()->parent()->activeSelf() ? row.buttonLabel->text() : "(hidden)";
    }
    // Returns the catalogue's own element, so its address can be compared with GetUsedBocce. An
    // unknown name throws instead of giving back some other ball.
    static const BocceShopConfig::BocceConfig& Ball(const std::string& name) {
        for (const auto& ball : BocceShopConfig::instance()->configs)
            if (ball.name == name) return ball;
        throw std::runtime_error("no ball " + name);
    }
    static int Coins() { return QZPlayerSettings::instance().Model().coins; }
};

TEST_F(ShopTest, RowsFollowTheCatalogueWithTheirStates) {
    OpenShop();
    const auto& catalogue = BocceShopConfig::instance()->configs;
    ASSERT_EQ(Shelf().shopItems.size(), catalogue.size());
    // Rows keep the catalogue's order and point at its elements, so both the index name and the
    // address have to match; an equal copy of the ball would fail.
    for (size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(Row(static_cast<int>(i)).gameObject()->name(), QZFormat::IndexName(static_cast<int>(i)));
        EXPECT_EQ(Row(static_cast<int>(i)).bocce, &catalogue[i]);
    }
    // No ball in use recorded: the first is in use.
    EXPECT_EQ(Button(Row(0)), "Using");
    EXPECT_FALSE(Row(0).priceObject->activeSelf());
    EXPECT_EQ(Button(Row(1)), "Buy");
    EXPECT_EQ(Row(1).priceLabel->text(), catalogue[1].price.ToPriceString());
    EXPECT_TRUE(Row(1).priceObject->activeSelf());
    // The bars are the catalogue's visual performance.
    for (const auto& bar : Row(1).categories)
        EXPECT_FLOAT_EQ(bar.fillSprite->fillAmount(), catalogue[1].VisualPerformance(bar.category));
}

// A ball of minimum level 5 is locked at level 4 and for sale at level 5; a tap on a locked ball only says
// how to unlock it.
TEST_F(ShopTest, ALevelLockOpensAtItsLevel) {
    OpenShop();
    ASSERT_EQ(Ball("Striped").lockCondition.minLevel, 5);
    QZPlayerSettings::instance().Model().coins = 5000;
    QZPlayerSettings::instance().Model().gamesWon = GamesForLevel(4);
    Shelf().Refresh(false);
    // This pointer is used again after the second Refresh, so the test also relies on a refresh
    // updating the row in place and leaving Striped on it.
    BocceShopItem* striped = RowOf("Striped");
    ASSERT_NE(striped, nullptr);
    EXPECT_EQ(striped->lockedLabel->text(), "Level 5");
    EXPECT_TRUE(striped->lockedLabel->gameObject()->activeSelf());
    EXPECT_EQ(Button(*striped), "(hidden)");
    striped->OnClick();
    ASSERT_EQ(DialogHeader(), "Play To Unlock");
    EXPECT_EQ(DialogText(), "Play Multiplayer to unlock at star level 5");
    // The tap on a locked ball must stop at the dialog: 5000 coins stay 5000, and the ball stays
    // unowned.
    EXPECT_EQ(Coins(), 5000);
    EXPECT_FALSE(Ball("Striped").isOwned());
    UIDialog::instance->OnOk();
    Step();

    QZPlayerSettings::instance().Model().gamesWon = GamesForLevel(5);
    Shelf().Refresh(false);
    EXPECT_EQ(Button(*striped), "Buy");
    EXPECT_FALSE(striped->lockedLabel->gameObject()->activeSelf());
}

// A purchase: owned, paid once, in use, shown in the pop-up, which closes by itself; a second tap during the
// pop-up pays nothing. The ball in use is what the next match takes.
TEST_F(ShopTest, BuyingABallPaysOnceAndUsesIt) {
    player.coins = 600;
    OpenShop();
    BocceShopItem* marble = RowOf("Marble");
    ASSERT_NE(marble, nullptr);
    Tap(std::string(kShelf) + "/List/Table/" + marble->gameObject()->name() + "/Button");
    EXPECT_EQ(Top(), "BallBought");
    // Called on the row directly, because the pop-up is now the top screen. From 600 coins one
    // payment leaves 100, so a second charge or a refund would show in the next check.
    marble->OnClick();
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Ball("Marble").isOwned());
    EXPECT_EQ(BocceShopConfig::instance()->GetUsedBocce(), &Ball("Marble"));
    EXPECT_EQ(Button(*marble), "Using");
    EXPECT_EQ(Button(*RowOf("Classic")), "Use");
    ASSERT_TRUE(StepUntil([] { return Top() == "Shop"; }, 5));

    // Stored: the inventory and the profile.
    PlayerInventory::instance().ReloadModel();
    EXPECT_TRUE(Ball("Marble").isOwned());
    // The file is loaded into a model of its own, so a balance that changed only in the live
    // profile cannot pass for a saved one.
    std::optional<PlayerModel> stored;
    ASSERT_TRUE(ProtoIO::LoadFromFile(QZPlayerSettings::PlayerFilename, stored));
    EXPECT_EQ(stored->coins, 100);

    // Back to the first ball: no payment.
    RowOf("Classic")->OnClick();
    EXPECT_EQ(BocceShopConfig::instance()->GetUsedBocce(), &Ball("Classic"));
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Top(), "Shop");
}

// Too dear: the currency store opens on the price's currency and nothing is paid or owned.
TEST_F(ShopTest, AnUnaffordableBallOpensTheStoreOnItsCurrency) {
    player.coins = 100;
    player.orvaneDollars = 10;
    OpenShop();
    // A high level takes the level locks out of the way. Otherwise a tap could end in the unlock
    // dialog before the price matters.
    QZPlayerSettings::instance().Model().gamesWon = GamesForLevel(20);
    Shelf().Refresh(false);
    auto* store = Find("Store")->GetComponent<CurrencyPurchaseLayer>();
    const std::pair<const char*, CurrencyType> cases[] = {{"Marble", CurrencyType::coins},
                                                          {"Champion", CurrencyType::qzdollars}};
    // Marble is priced in coins and Champion in dollars, and the player has too little of either,
    // so each pass must preselect a different currency in the store.
    for (const auto& [name, currency] : cases) {
        SCOPED_TRACE(name);
        RowOf(name)->OnClick();
        EXPECT_EQ(Top(), "Store");
        EXPECT_EQ(store->selectedCurrency, currency);
        EXPECT_FALSE(Ball(name).isOwned());
        // Closes the store, so that the next ball is tapped with the shop on top again.
        NavigationManager::instance->Pop(false, true);
        Step();
    }
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(QZPlayerSettings::instance().Model().orvaneDollars, 10);
}

TEST_F(ShopTest, BuyingTheLastBallOfANotOwnedShelfHidesEveryRow) {
    player.coins = 10000;
    OpenShop();
    QZPlayerSettings::instance().Model().gamesWon = GamesForLevel(20);
    // These two go straight into the inventory without a tap in the shop, which leaves Striped as
    // the only ball the filter below still lists.
    for (const char* name : {"Marble", "Steel"}) PlayerInventory::instance().buyItem(Ball(name));
    Shelf().types = {BocceShopConfig::BocceType::Standard};
    Shelf().showType = BocceShopTab::ShowType::OnlyShowNotOwned;
    Shelf().Refresh(true);
    ASSERT_EQ(Shelf().GetList().size(), 1u);
    EXPECT_EQ(Row(0).bocce->name, "Striped");
    EXPECT_FALSE(Row(1).gameObject()->activeSelf());
    // No Refresh follows this click: the purchase itself has to rebuild the list. Striped no
    // longer fits the filter, so the row just clicked must disappear as well.
    Row(0).OnClick();
    EXPECT_TRUE(Ball("Striped").isOwned());
    EXPECT_TRUE(Shelf().GetList().empty());
    for (const auto& row : Shelf().shopItems) EXPECT_FALSE(row->gameObject()->activeSelf());

    Shelf().showType = BocceShopTab::ShowType::OnlyShowOwned;
    Shelf().Refresh(false);
    // With the filter turned round, Striped is listed again, now among the owned balls of the same
    // type.
    EXPECT_EQ(Shelf().GetList().size(), 4u);
}

TEST_F(ShopTest, ShowTabSelectsTheTabOfThatType) {
    OpenShop();
    ShopLayer* shop = ShopLayer::instance.get();
    ASSERT_EQ(shop, Find("Shop")->GetComponent<ShopLayer>());
    // The Shoes value selects the page named Balls; the other two values match their page names
    // more closely.
    const std::pair<ShopLayer::TabEnum, const char*> cases[] = {{ShopLayer::TabEnum::Dollars, "DollarPacks"},
                                                                {ShopLayer::TabEnum::Coins, "CoinPacks"},
                                                                {ShopLayer::TabEnum::Shoes, "Balls"}};
    for (const auto& [tab, page] : cases) {
        shop->ShowTab(tab);
        // The comparison with the expected page is true for one name of the three, so every pass
        // also proves that the other two pages are switched off.
        for (const char* name : {"Balls", "CoinPacks", "DollarPacks"})
            EXPECT_EQ(Find(std::string("Shop/Pages/") + name)->activeSelf(), std::string(name) == page)
                << name;
    }
}

TEST_F(ShopTest, TheFreeGiftIsRefusedUntilDueAndPacksReadWhatTheyGive) {
    player.coins = 0;
    OpenShop();
    const std::string gift = "Shop/Pages/Balls/FreeCoins";
    EXPECT_EQ(Find(gift)->GetComponent<engine::Sprite>()->spriteName(), "btn-red");
    Tap(gift);
    ASSERT_EQ(DialogHeader(), "Free Coins Unavailable");
    EXPECT_EQ(DialogText(), "No free coins available. Check back later");
    UIDialog::instance->OnOk();
    Step();

    // Due: collected once, then the countdown again.
    QZPlayerSettings::instance().Model().timeWhenLastCollectedFreeCoins = 0;
    // With the last collection set to time zero the gift is long overdue, and one step lets the
    // button notice it without a Refresh.
    Step();
    EXPECT_EQ(Text(gift + "/Label"), "+50 Coins");
    EXPECT_EQ(Find(gift)->GetComponent<engine::Sprite>()->spriteName(), "btn-green");
    WalletManager& wallet = QZPlayerSettings::instance().walletManager();
    // The wallet itself names the gift's currency and amount, so the check holds whichever
    // currency the gift is paid in.
    const int before = wallet.CurrencyCount(wallet.FreeCoinsCurrencyType());
    Tap(gift);
    EXPECT_EQ(wallet.CurrencyCount(wallet.FreeCoinsCurrencyType()), before + wallet.FreeCoins());
    // No step lies between the tap and this check, so the button must turn red as part of the
    // collection itself.
    EXPECT_EQ(Find(gift)->GetComponent<engine::Sprite>()->spriteName(), "btn-red");

    // The button is built alone with just its count label. The product carries both amounts in
    // every case, so its type alone picks the number: 25000 reads "+25 000 (Coin)", 40 reads "+40
    // (O$)", and a combination shows a bare plus sign.
    InAppButton pack;
    pack.count = SceneObject::Create("Count")->AddComponent<engine::Label>();
    InAppPurchase::InAppObject product;
    product.getsCoins = 25000;
    product.getsDollars = 40;
    const std::pair<InAppPurchase::ItemType, const char*> cases[] = {
        {InAppPurchase::ItemType::Coins, "+25 000 (Coin)"},
        {InAppPurchase::ItemType::OrvaneDollars, "+40 (O$)"},
        {InAppPurchase::ItemType::CoinDollarCombo, "+"}};
    for (const auto& [type, text] : cases) {
        product.type = type;
        pack.Init(product);
        EXPECT_EQ(pack.count->text(), text);
    }
}

}  // namespace
