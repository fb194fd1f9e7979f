/*
 * Covers the coupon screen and the two daily prize screens, each opened through the real menu.
 * Coupon tests point the layer at a local server, script its reply, tap redeem and step frames
 * until the request ends, then compare the status text and the change in both balances. Daily
 * prize tests make a prize due by setting the profile's remaining time to 0, then start, resume or
 * push a screen and check that the prize is paid once. The screen stack is checked as well,
 * because a finished prize must leave the menu on top.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "screens/CouponLayer.h"
#include "screens/DailyPrizeLayer.h"
#include "tests/screens/MenuScreensFixture.h"
#include "tests/support/LocalBackend.h"

namespace {

using namespace std::chrono_literals;
using testsupport::LocalBackend;

class CouponTest : public MenuScreensFixture {
protected:
    // The URL is replaced after the screen is open and before any redeem, so the requests go to
    // the local server. It ends in "code=" because the layer appends the encoded code.
    void OpenCoupon() {
        OpenMenu();
        Tap("MainMenu/Coupons");
        Step();
        ASSERT_EQ(Top(), "Coupon");
        coupon = Find("Coupon")->GetComponent<CouponLayer>();
        coupon->couponUrl = server.BaseUrl() + "coupon?code=";
    }
    // Replies are plain text without a signature. Call it before redeeming, so that the reply is
    // ready when the request arrives.
    void Answer(const std::string& body, std::chrono::milliseconds delay = 0ms) {
        LocalBackend::Answer answer;
        answer.body = body;
        answer.contentType = "text/plain";
        answer.signatureRequired = false;
        answer.delay = delay;
        server.Script("coupon", answer);
    }
    // Types the code, taps redeem and steps until the answer was taken in.
    void Redeem(const std::string& code) {
        coupon->coupon->SetText(code);
        Tap("Coupon/Redeem");
        // Waits on the layer's own flag, for up to 600 rounds of a frame and 5 ms, so at least 3
        // seconds before the assertion below reports a hang.
        for (int i = 0; i < 600 && coupon->inRequest; ++i) {
            Step();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_FALSE(coupon->inRequest);
    }
    PlayerModel& Profile() { return QZPlayerSettings::instance().Model(); }

    LocalBackend server;
    CouponLayer* coupon = nullptr;
};

TEST_F(CouponTest, RepliesCreditTheirCurrencyAndSayWhatHappened) {
    struct Case {
        const char* code;
        const char* reply;
        const char* sent;
        const char* status;
        int coins;
        int dollars;
    };
    // "od12345" loses its prefix on the way out and pays the premium currency, while the shorter
    // "od123" is sent whole and pays coins. Spaces and a plus sign around the number are accepted,
    // and -5 is credited as 0. 99999999999 doesn't fit a 32-bit integer, so it ends as a request
    // error and not as a credit.
    const Case cases[] = {
        {"od12345", "100", "12345", "Coupon redeemed, added 100 balls!", 0, 100},
        {"od123", " 40 ", "od123", "Coupon redeemed, added 40 balls!", 40, 0},
        {"a&b c", "+5", "a&b c", "Coupon redeemed, added 5 balls!", 5, 0},
        {"minus", "-5", "minus", "Coupon redeemed, added 0 balls!", 0, 0},
        {"old", "redeemed", "old", "Coupon already redeemed", 0, 0},
        {"bad", "no", "bad", "Wrong coupon code, please check and try again", 0, 0},
        {"empty", "", "empty",
         "Error with the request, please check your internet connection or try again later", 0, 0},
        {"odd", "OK", "odd",
         "Error with the request, please check your internet connection or try again later", 0, 0},
        {"big", "99999999999", "big",
         "Error with the request, please check your internet connection or try again later", 0, 0},
    };
    OpenCoupon();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The balances carry over from case to case, so each case is judged by the difference it
        // makes.
        const int coins = Profile().coins, dollars = Profile().orvaneDollars;
        const size_t before = server.RequestsTo("coupon").size();
        Answer(c.reply);
        Redeem(c.code);
        const auto requests = server.RequestsTo("coupon");
        ASSERT_EQ(requests.size(), before + 1);
        const auto& sent = requests.back();
        EXPECT_EQ(sent.method, "GET");
        EXPECT_EQ(sent.Query("code"), c.sent);
        // One encoded value: the code adds no keys of its own.
        EXPECT_EQ(sent.target.find("&b"), std::string::npos);
        const std::optional<std::string> ts = sent.Query("ts");
        ASSERT_TRUE(ts);
        // An exact match holds only because the game clock doesn't move between sending the
        // request and this check.
        EXPECT_EQ(std::stoll(*ts), engine::Clock::LocalNowTicks());
        EXPECT_EQ(Text("Coupon/Status"), c.status);
        EXPECT_EQ(Profile().coins - coins, c.coins);
        EXPECT_EQ(Profile().orvaneDollars - dollars, c.dollars);
    }
}

TEST_F(CouponTest, ARequestLocksTheScreenUntilItEndsAndTimesOutWhenNoAnswerComes) {
    OpenCoupon();
    // The delay is real time while the time-out counts game time, so the long steps below reach
    // the time-out well before this reply could arrive.
    Answer("25", 60s);
    coupon->coupon->SetText("slow");
    Tap("Coupon/Redeem");
    EXPECT_EQ(Text("Coupon/Status"), "Checking coupon...");
    // A second tap during the request only changes the status; the request count at the end of the
    // test confirms that nothing more was sent.
    Tap("Coupon/Redeem");
    EXPECT_EQ(Text("Coupon/Status"), "Currently Checking coupon...");
    Tap("Coupon/Done");
    EXPECT_EQ(DialogHeader(), "In Request");
    EXPECT_EQ(DialogText(), "Please wait till the coupon is checked");
    UIDialog::instance->OnOk();
    ASSERT_EQ(Top(), "Coupon");

    // The service never answers in time: the request ends as failed and credits nothing. The time-out
    // runs once the service has the request, which a loaded machine can take a few frames to deliver.
    for (int i = 0; i < 600 && server.RequestsTo("coupon").empty(); ++i) {
        Step();
        std::this_thread::sleep_for(5ms);
    }
    const int coins = Profile().coins;
    // 80 steps of half a second make 40 seconds of game time.
    Step(80, 0.5f);
    EXPECT_FALSE(coupon->inRequest);
    EXPECT_EQ(Text("Coupon/Status"),
              "Error with the request, please check your internet connection or try again later");
    EXPECT_EQ(Profile().coins, coins);
    EXPECT_EQ(server.RequestsTo("coupon").size(), 1u);
    Tap("Coupon/Done");
    EXPECT_EQ(Top(), "MainMenu");
}

using DailyPrizeTest = MenuScreensFixture;

TEST_F(DailyPrizeTest, APrizeDueAtStartUpIsCollectedOnceAndTheScreenCloses) {
    // Must be set before the menu opens, because the start-up check is what shows the screen.
    player.timeToNextDailyCoins = 0;
    OpenMenu();
    ASSERT_EQ(Top(), "DailyPrize");
    EXPECT_FALSE(Find("TopPanel")->activeSelf());
    const std::optional<DailyPrizesConfig::Prize> prize = QZPlayerSettings::instance().CurrentPrize();
    ASSERT_TRUE(prize);
    EXPECT_EQ(Text("DailyPrize/Prize"), std::to_string(prize->prize) + " (Coin)");
    const int coins = QZPlayerSettings::instance().Model().coins;
    // The second tap comes before any frame has run, so the prize must already count as taken
    // after the first; otherwise it would be paid twice.
    Tap("DailyPrize/Collect");
    Tap("DailyPrize/Collect");
    Step();
    EXPECT_EQ(QZPlayerSettings::instance().Model().coins, coins + prize->prize);
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
    EXPECT_TRUE(Find("TopPanel")->activeSelf());
}

TEST_F(DailyPrizeTest, AResumeWithThePrizeDueShowsItOnceAndNeverTwice) {
    OpenMenu();
    ASSERT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
    // Not due: a resume changes nothing.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    Step();
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});

    QZPlayerSettings::instance().Model().timeToNextDailyCoins = 0;
    // The second resume finds the prize still due and its screen already open, and must not stack
    // another one.
    for (int resume = 0; resume < 2; ++resume) {
        engine::Application::NotifyPause(true);
        engine::Application::NotifyPause(false);
        Step();
    }
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenu", "DailyPrize"}));
}

TEST_F(DailyPrizeTest, TheSecondPresentationPaysOnlyADuePrize) {
    OpenMenu();
    // "DailyPrizes" is a different layer from the "DailyPrize" one shown at start-up and on
    // resume.
    auto* layer = Find("DailyPrizes")->GetComponent<DailyPrizeLayer>();
    // Nothing due: it closes at once, and a tap pays nothing.
    NavigationManager::instance->Push(layer->gameObject(), true);
    Step();
    EXPECT_EQ(Top(), "MainMenu");
    const int coins = QZPlayerSettings::instance().Model().coins;
    // The click handler is called directly on the closed layer, which shows that it checks for
    // itself whether a prize is due.
    layer->OnClick();
    EXPECT_EQ(QZPlayerSettings::instance().Model().coins, coins);

    QZPlayerSettings::instance().Model().timeToNextDailyCoins = 0;
    NavigationManager::instance->Push(layer->gameObject(), true);
    Step();
    ASSERT_EQ(Top(), "DailyPrizes");
    EXPECT_EQ(Text("DailyPrizes/Collect/Label"), "Click to collect");
    // The amount is read from the screen and compared with the dialog, so the test doesn't depend
    // on which prize the config gives.
    const std::string won = Text("DailyPrizes/Prize");
    EXPECT_EQ(won.front(), '$');
    Tap("DailyPrizes/Collect");
    ASSERT_EQ(DialogHeader(), "Won " + won);
    EXPECT_EQ(DialogText(),
              "You won " + won + "! Return tomorrow for " + Text("DailyPrizes/TomorrowPrize") + "!");
    EXPECT_GT(QZPlayerSettings::instance().Model().coins, coins);
    UIDialog::instance->OnOk();
    Step();
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
}

}  // namespace
