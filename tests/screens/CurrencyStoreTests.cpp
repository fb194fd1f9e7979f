/*
 * Drives the currency store and its purchase screen from the menu, with a scripted plugin in place
 * of the billing service. A purchase starts with a tap on a pack, which the host records as a
 * call; the test then plays the service by setting the host's answers and sending a message to the
 * "QZInAppPurchase" object. From there the profile is credited, the purchase screen shows the pack
 * and both screens close. Callbacks given to Show collect the outcome in a vector, so a missing or
 * repeated report shows up as a wrong length.
 */
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "platform/InAppPurchase.h"
#include "platform/QZInAppPurchase.h"
#include "screens/CurrencyPurchaseLayer.h"
#include "screens/PurchaseLayer.h"
#include "tests/screens/MenuScreensFixture.h"
#include "tests/support/ScriptedPluginHost.h"

namespace {

// The currency store of the menu scene, over a scripted billing plugin and the game's pack catalogue.
class CurrencyStoreTest : public MenuScreensFixture {
protected:
    void SetUp() override {
        MenuScreensFixture::SetUp();
        // The host must be in place before the menu opens, so that the store's setup call is
        // recorded. The 50 coins are the base of the totals checked below.
        host = testsupport::ScriptedPluginHost::Install();
        player.coins = 50;
        OpenMenu();
    }
    // Reachability is engine-wide state and one test turns it off, so it is restored here even
    // when that test fails.
    void TearDown() override {
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        MenuScreensFixture::TearDown();
    }

    static CurrencyPurchaseLayer* Store() { return Find("Store")->GetComponent<CurrencyPurchaseLayer>(); }
    // The pack buttons' lines of the page, in list order.
    static std::vector<std::string> Packs(const std::string& page) {
        std::vector<std::string> shown;
        // Pack buttons are named by number from 2 upward without gaps, and the first number not
        // found ends the list. Table/2 is therefore the first pack.
        for (int i = 2; Find("Store/Pages/" + page + "/Packs/Table/" + std::to_string(i)); ++i) {
            const std::string at = page + "/Packs/Table/" + std::to_string(i);
            shown.push_back(Text("Store/Pages/" + at + "/Coins") + " " +
                            Text("Store/Pages/" + at + "/Price"));
        }
        return shown;
    }
    static bool PageShown(const std::string& page) {
        return Find("Store/Pages/" + page)->activeInHierarchy();
    }
    // Delivers a plugin callback by object and method name. A message that finds no receiver fails
    // here instead of being lost without a trace.
    void StoreSays(const std::string& method, const std::string& text) {
        ASSERT_TRUE(engine::SendMessageTo("QZInAppPurchase", method, text)) << method;
    }
    static PlayerModel& Profile() { return QZPlayerSettings::instance().Model(); }

    std::shared_ptr<testsupport::ScriptedPluginHost> host;
};

TEST_F(CurrencyStoreTest, TheCountersOpenTheirTabAndLeavingTellsTheHandlerOnce) {
    Tap("TopPanel/Coins");
    Step(2);
    ASSERT_EQ(Top(), "Store");
    EXPECT_TRUE(PageShown("Coins"));
    EXPECT_FALSE(PageShown("Cash"));
    // Off the device the store has given no price.
    EXPECT_EQ(Packs("Coins"),
              (std::vector<std::string>{"+1 000 (Coin) Buy", "+6 000 (Coin) Buy", "+15 000 (Coin) Buy"}));
    // The store was asked for the consumable packs' prices.
    ASSERT_FALSE(host->CallsOf("startSetup").empty());
    EXPECT_EQ(
        host->CallsOf("startSetup").back().front(),
        AndroidValue{std::string("coins_pile,coins_bag,coins_chest,cash_handful,cash_stack,combo_starter")});
    // The host gives this one price for whatever product is asked about. The captions change only
    // when the inventory message makes the store read its prices again.
    host->answers["getFormatedPrice"] = std::string("0,99 €");
    StoreSays("OnQueryInventoryFinished", "false");
    EXPECT_EQ(Packs("Coins").front(), "+1 000 (Coin) 0,99 €");
    host->answers.erase("getFormatedPrice");

    Tap("Store/Back");
    Step();
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});

    std::vector<bool> told;
    Store()->Show(CurrencyType::qzdollars, [&told](bool bought) { told.push_back(bought); });
    Step(2);
    EXPECT_TRUE(PageShown("Cash"));
    EXPECT_EQ(Text("Store/Pages/Cash/Packs/Table/2/Dollars"), "+10");
    engine::Input::TapKey(engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
    // The store is already closed and its handler told, so going back once more must add no second
    // entry.
    Store()->GoBack();
    EXPECT_EQ(told, std::vector<bool>{false});

    // No tab stands for diamonds: the store opens on the tab it had.
    Store()->Show(CurrencyType::diamonds, nullptr);
    Step(2);
    EXPECT_TRUE(PageShown("Cash"));
}

TEST_F(CurrencyStoreTest, APurchaseWaitsCreditsShowsThePackAndClosesBothScreens) {
    std::vector<bool> told;
    Store()->Show(CurrencyType::coins, [&told](bool bought) { told.push_back(bought); });
    Step(2);
    // The second pack of the page, coins_bag, worth 6 000 coins.
    Tap("Store/Pages/Coins/Packs/Table/3");
    Step();
    EXPECT_EQ(Top(), "Purchase");
    EXPECT_TRUE(Find("Purchase/Waiting")->activeInHierarchy());
    EXPECT_FALSE(Find("Purchase/Pack")->activeInHierarchy());
    EXPECT_EQ(host->CallsOf("startPurchaseFlow"), (std::vector<AndroidArgs>{{std::string("coins_bag")}}));

    // The completion message carries only a token, and this answer tells the game which product
    // was bought. The total becomes 50 + 6 000 = 6 050.
    host->answers["getPurchaseSkus"] = std::string("coins_bag");
    StoreSays("OnPurchaseComplete", "token-9");
    EXPECT_EQ(Profile().coins, 6050);
    Step();
    EXPECT_TRUE(Find("Purchase/Pack")->activeInHierarchy());
    EXPECT_EQ(Text("Purchase/Pack/Coins"), "+6 000 (Coin)");
    EXPECT_FALSE(Find("Purchase/Waiting")->activeInHierarchy());
    ASSERT_TRUE(StepUntil([] { return Top() == "MainMenu"; }, 5));
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(told, std::vector<bool>{true});
    // The store repeats its message: nothing more is credited.
    StoreSays("OnPurchaseComplete", "token-9");
    EXPECT_EQ(Profile().coins, 6050);
}

TEST_F(CurrencyStoreTest, AFailedPurchaseClosesOnlyThePurchaseScreen) {
    Store()->Show(CurrencyType::coins, nullptr);
    Step(2);
    // Each of these messages must close the purchase screen and leave the store ready for the next
    // tap, so the loop goes on without reopening it.
    for (const char* message :
         {"OnPurchaseFailed", "OnPurchaseCanceled", "OnPurchaseAlreadyOwned", "OnPurchaseUnknownError"}) {
        Tap("Store/Pages/Coins/Packs/Table/2");
        Step();
        ASSERT_EQ(Top(), "Purchase") << message;
        StoreSays(message, "");
        Step();
        EXPECT_EQ(Top(), "Store") << message;
        EXPECT_TRUE(PageShown("Coins"));
    }
    EXPECT_EQ(Profile().coins, 50);
    // The purchase screen's own back button also gives up.
    Tap("Store/Pages/Coins/Packs/Table/2");
    Step();
    Tap("Purchase/Back");
    Step();
    EXPECT_EQ(Top(), "Store");
}

TEST_F(CurrencyStoreTest, OfflineTheStoreClosesAndSaysWhy) {
    std::vector<bool> told;
    Store()->Show(CurrencyType::coins, [&told](bool bought) { told.push_back(bought); });
    Step(2);
    // The connection drops after the store is open, so the check has to happen at the tap. No
    // purchase flow may start.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Tap("Store/Pages/Coins/Packs/Table/2");
    Step();
    EXPECT_EQ(DialogHeader(), "Please check your internet connection.");
    EXPECT_EQ(DialogText(), "You need to be connected to internet. Please check your connection.");
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_TRUE(host->CallsOf("startPurchaseFlow").empty());
    EXPECT_FALSE(NavigationManager::instance->ContainsLayer(Find("Store")));
}

TEST_F(CurrencyStoreTest, APurchaseCompletedElsewhereShowsItsSuccessOverThatScreen) {
    // No store was opened here: the message arrives while the menu is on top, and the purchase
    // screen has to come up by itself.
    host->answers["getPurchaseSkus"] = std::string("cash_stack");
    StoreSays("OnPurchaseComplete", "token-1");
    EXPECT_EQ(Profile().orvaneDollars, 60);
    Step();
    ASSERT_EQ(Top(), "Purchase");
    EXPECT_EQ(Text("Purchase/Pack/Dollars"), "+60");
    ASSERT_TRUE(StepUntil([] { return Top() == "MainMenu"; }, 5));

    // A success for a product the catalogue doesn't know still finishes.
    auto* purchase = Find("Purchase")->GetComponent<PurchaseLayer>();
    // With no pack to present it finishes at once, without the wait of a normal success.
    purchase->ShowItemPurchased(nullptr);
    EXPECT_EQ(Top(), "MainMenu");
    Store()->Show(CurrencyType::coins, nullptr);
    Step(2);
    Tap("Store/Pages/Coins/Packs/Table/2");
    Step();
    // The delegate is called directly with a product the catalogue lacks. The screens still close,
    // and the balance stays at 50.
    purchase->PurchaseCompleteDelegate({std::string("retired_pack"), true});
    ASSERT_TRUE(StepUntil([] { return Top() == "MainMenu"; }, 5));
    EXPECT_EQ(Profile().coins, 50);
}

}  // namespace
