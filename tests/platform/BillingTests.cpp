/*
 * Plays the store's side of a purchase against the billing bridge and checks what reaches the
 * profile, the analytics and the purchase screen. The fixture fills the catalogue with three
 * packs, scripts the plugin's answers by method name and sends the store's messages to the
 * bridge's scene object by name. A completed purchase asks the plugin for its product ids, credits
 * the first pack found in the catalogue, remembers the token and consumes the purchase. The save
 * directory outlives an engine reset, so a restart within a test shows what was really written to
 * disk.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "platform/Analytics.h"
#include "platform/InAppPurchase.h"
#include "platform/QZInAppPurchase.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "tests/support/ScriptedPluginHost.h"
#include "tests/support/TestSupport.h"

namespace {

using Pack = InAppPurchase::InAppObject;
using Type = InAppPurchase::ItemType;

// The consumable flag decides whether the pack's id is listed in the setup call, so a pack that
// may be bought once has to pass false.
Pack MakePack(const std::string& id, Type type, int coins, int dollars, bool consumable = true) {
    Pack pack;
    pack.productId = id;
    pack.type = type;
    pack.getsCoins = coins;
    pack.getsDollars = dollars;
    pack.isConsumable = consumable;
    return pack;
}

// The billing bridge over a scripted billing plugin, with a catalogue of the test's own.
class BillingTest : public ::testing::Test {
protected:
    // The reset has to come first: it drops the Android runtime and the state of the last run, so
    // a host installed before it would be lost.
    void SetUp() override {
        engine::Engine::Reset();
        testsupport::UseConfig([](ConfigBase& c) {
            c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly;
            // The caps sit low enough for one combo pack to run over both of them from a nearly
            // full balance.
            c.coinsCap = 10000;
            c.qzDollarsCap = 500;
        });
        host = testsupport::ScriptedPluginHost::Install();
        catalogue = InAppPurchase::instance();
        ASSERT_NE(catalogue, nullptr);
        catalogue->inAppProducts = {MakePack("coins", Type::Coins, 1000, 0),
                                    MakePack("owned", Type::OrvaneDollars, 0, 10, false),
                                    MakePack("combo", Type::CoinDollarCombo, 3000, 20)};
        Analytics::instance()->onDesignEvent.Add(
            [this](const std::string& name, std::optional<float>) { events.push_back(name); });
        QZInAppPurchase::instance()->onPurchaseDialogComplete.Add(
            [this](const QZInAppPurchase::PurchaseResponse& r) { responses.push_back(r); });
    }
    void TearDown() override { engine::Engine::Reset(); }

    // The store's message to the bridge's object, as the plugin sends it.
    static void StoreSays(const std::string& method, const std::string& text) {
        // A fatal assertion inside a helper ends just the helper, so the calling test goes on
        // after an undelivered message; the method name in the output tells which one it was.
        ASSERT_TRUE(engine::SendMessageTo("QZInAppPurchase", method, text)) << method;
    }
    // Fetch the model again after Restart instead of keeping the reference, because the reset in
    // between discards the engine's state.
    static PlayerModel& Profile() { return QZPlayerSettings::instance().Model(); }
    // A new run of the game over the same save files, with the same catalogue and a new plugin host.
    void Restart() {
        // SetUp does not clear the events and responses gathered so far, so they cover both runs,
        // while the new host begins with an empty call log.
        engine::Engine::Reset();
        SetUp();
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the save files are
    // still there after each reset inside a test.
    testsupport::TempDataDir dataDir;
    std::shared_ptr<testsupport::ScriptedPluginHost> host;
    InAppPurchase* catalogue = nullptr;
    std::vector<std::string> events;
    std::vector<QZInAppPurchase::PurchaseResponse> responses;
};

TEST_F(BillingTest, InventoryAsksForTheConsumablesAndSucceedsOnlyForTrue) {
    catalogue->QueryInventory();
    ASSERT_FALSE(host->CallsOf("startSetup").empty());
    // The ids travel as one comma-separated string in catalogue order; "owned" is missing from it
    // because that pack is not consumable.
    EXPECT_EQ(host->CallsOf("startSetup").back(), (AndroidArgs{std::string("coins,combo"), false}));

    std::vector<bool> finished;
    QZInAppPurchase::instance()->onInventory.Add([&finished](bool ok) { finished.push_back(ok); });
    // Case does not matter, but the word does: "yes" and the empty text count as failure just as
    // "false" does.
    for (const char* text : {"TRUE", "True", "true", "yes", "", "false"})
        StoreSays("OnQueryInventoryFinished", text);
    EXPECT_EQ(finished, (std::vector<bool>{true, true, true, false, false, false}));

    // Prices come from the store; none off the device reads as "".
    host->answers["getFormatedPrice"] = std::string("0,99 €");
    EXPECT_EQ(catalogue->GetFormatedPrice("coins"), "0,99 €");
}

TEST_F(BillingTest, OnlyCataloguePacksAreBought) {
    // An id outside the catalogue has to stop before the plugin; the log is still empty
    // afterwards, so the later comparison sees the combo call alone.
    catalogue->buyProduct("free-money");
    EXPECT_TRUE(host->CallsOf("startPurchaseFlow").empty());
    catalogue->buyProduct("combo");
    EXPECT_EQ(host->CallsOf("startPurchaseFlow"), (std::vector<AndroidArgs>{{std::string("combo")}}));
}

TEST_F(BillingTest, APurchaseCreditsItsFirstKnownPackOnceAndIsConsumed) {
    Profile().coins = 100;
    // The ids are tried in order: "gone" is not in the catalogue, "coins" is and pays 1000 on top
    // of 100, and "combo" is then passed over, which leaves the dollars at 0.
    host->answers["getPurchaseSkus"] = std::string("gone,coins,combo");
    StoreSays("OnPurchaseComplete", "token-1");
    EXPECT_EQ(Profile().coins, 1100);
    EXPECT_EQ(Profile().orvaneDollars, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"Coins:1000"}));
    EXPECT_EQ(host->CallsOf("consumePurchaseWithToken"),
              (std::vector<AndroidArgs>{{std::string("token-1")}}));
    // The screen hears of the purchase's first id.
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].success);
    EXPECT_EQ(responses[0].productId, "gone");

    // The store delivers the same purchase again: consumed again, not credited again.
    StoreSays("OnPurchaseComplete", "token-1");
    EXPECT_EQ(Profile().coins, 1100);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(host->CallsOf("consumePurchaseWithToken").size(), 2u);

    // A combo pack pays both currencies, each up to its cap.
    Profile().coins = 9000;
    // 9000 + 3000 is cut to 10000 and 490 + 20 to 500, yet the event reports the pack's full 3000
    // and 20, not the amounts that fitted.
    Profile().orvaneDollars = 490;
    host->answers["getPurchaseSkus"] = std::string("combo");
    StoreSays("OnPurchaseComplete", "token-2");
    EXPECT_EQ(Profile().coins, 10000);
    EXPECT_EQ(Profile().orvaneDollars, 500);
    EXPECT_EQ(events.back(), "CoinsDollarsCombo:3000:20");

    // Nothing known: nothing credited, consumed all the same.
    host->answers["getPurchaseSkus"] = std::string("gone");
    StoreSays("OnPurchaseComplete", "token-3");
    EXPECT_EQ(Profile().coins, 10000);
    EXPECT_EQ(host->CallsOf("consumePurchaseWithToken").back(), (AndroidArgs{std::string("token-3")}));
}

TEST_F(BillingTest, APurchaseDeliveredAgainAfterARestartIsOnlyConsumed) {
    host->answers["getPurchaseSkus"] = std::string("coins");
    StoreSays("OnPurchaseComplete", "token-1");
    ASSERT_EQ(Profile().coins, 1000);

    Restart();
    // The balance comes back from the save files, so the credit was written during the first run.
    ASSERT_EQ(Profile().coins, 1000);
    host->answers["getPurchaseSkus"] = std::string("coins");
    StoreSays("OnPurchaseComplete", "token-1");
    EXPECT_EQ(Profile().coins, 1000);
    // One event over both runs means that the second delivery credited nothing. The single consume
    // call below belongs to the new host, whose log began empty at the restart.
    EXPECT_EQ(events, (std::vector<std::string>{"Coins:1000"}));
    EXPECT_EQ(host->CallsOf("consumePurchaseWithToken"),
              (std::vector<AndroidArgs>{{std::string("token-1")}}));
    // Another purchase of the same pack is credited.
    StoreSays("OnPurchaseComplete", "token-2");
    EXPECT_EQ(Profile().coins, 2000);
}

TEST_F(BillingTest, OnlyTheLastCreditedTokensAreKeptTheOldestDroppedFirst) {
    const size_t bound = InAppPurchase::kMaxCreditedTokens;
    // No pack matches "gone", yet the tokens are still recorded, so the list can be filled without
    // changing the balance.
    host->answers["getPurchaseSkus"] = std::string("gone");
    // The loop includes the bound itself and so sends one token more than fits: token-0 up to the
    // bound, with token-0 pushed out by the last one.
    for (size_t i = 0; i <= bound; ++i) StoreSays("OnPurchaseComplete", "token-" + std::to_string(i));
    Restart();
    ASSERT_TRUE(Profile().creditedPurchaseTokens);
    EXPECT_EQ(Profile().creditedPurchaseTokens->size(), bound);
    EXPECT_EQ(Profile().creditedPurchaseTokens->front(), "token-1");
    EXPECT_EQ(Profile().creditedPurchaseTokens->back(), "token-" + std::to_string(bound));

    host->answers["getPurchaseSkus"] = std::string("coins");
    // token-1 is the oldest one still remembered, so it pays nothing. token-0 has been forgotten,
    // so it passes for a new purchase and pays 1000; this is the limit of the protection against
    // repeated deliveries.
    StoreSays("OnPurchaseComplete", "token-1");
    EXPECT_EQ(Profile().coins, 0);
    StoreSays("OnPurchaseComplete", "token-0");
    EXPECT_EQ(Profile().coins, 1000);
}

TEST_F(BillingTest, EveryFailureReachesTheScreenWithoutAProduct) {
    for (const char* message :
         {"OnPurchaseUnknownError", "OnPurchaseAlreadyOwned", "OnPurchaseFailed", "OnPurchaseCanceled"})
        StoreSays(message, "");
    // These two messages are accepted by the bridge but are no outcome of a purchase for the
    // screen: six messages go in and four responses come out.
    StoreSays("OnPurchaseConsumeFailed", "");
    StoreSays("OnSetupFinished", "");
    ASSERT_EQ(responses.size(), 4u);
    for (const auto& response : responses) {
        EXPECT_FALSE(response.success);
        EXPECT_EQ(response.productId, std::nullopt);
    }
}

TEST(BillingOffDeviceTest, WithoutThePluginTheStoreGivesNothing) {
    engine::Engine::Reset();
    // The connector is used directly with no host installed, so the bridge's empty values must
    // turn into empty lists and strings; starting a purchase merely has to return.
    QZInAppPurchaseAndroid connector;
    EXPECT_TRUE(connector.GetPurchaseSkus("t").empty());
    EXPECT_EQ(connector.GetFormatedPrice("coins"), "");
    EXPECT_EQ(connector.GetPriceCurrencyCode("coins"), "");
    EXPECT_EQ(connector.GetPriceAmountMicros("coins"), "");
    connector.StartPurchaseFlow("coins");
}

}  // namespace
