#include "engine/core/Application.h"
#include "screens/CurrencyPurchaseLayer.h"
#include "tests/screens/MenuScreensFixture.h"

namespace {

class RateCallerTest : public MenuScreensFixture {};

// Back in the foreground the rate dialog is offered, but not over the store, and not while going to the
// background.
TEST_F(RateCallerTest, TheRateDialogComesOnResumeExceptOverTheStore) {
    testsupport::ChangeConfig([](ConfigBase& c) { c.canUseRate = true; });
    player.arcadeGamesPlayed = 2;
    OpenMenu();
    auto* store = Find("Store")->GetComponent<CurrencyPurchaseLayer>();
    store->Show(CurrencyType::coins, nullptr);
    Step();
    engine::Application::NotifyPause(false);
    Step();
    EXPECT_EQ(Top(), "Store");
    store->GoBack();
    Step();
    engine::Application::NotifyPause(true);
    Step();
    EXPECT_EQ(Top(), "MainMenu");
    engine::Application::NotifyPause(false);
    Step();
    EXPECT_EQ(DialogHeader(), "Your Support Counts!");
}

}  // namespace
