/*
 * Checks what the platform services do off Android and, with scripted plugins, which plugin calls
 * and analytics events they produce. The fixture pins the clock to a fixed morning with no local
 * offset, so reminder times and promotion dates can be compared exactly. Advertising depends on
 * the player's promoted flag and on what the plugins say is ready. Analytics builds event names
 * that a listener collects in order. Reminders are handed to a recording bridge, whose list shows
 * what is pending after the game is left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/GameNetwork.h"
#include "platform/Notifications.h"
#include "platform/QZFacebook.h"
#include "platform/QZMoPub.h"
#include "platform/QZNotifications.h"
#include "platform/QZScreenMetrics.h"
#include "platform/QZSupportMenu.h"
#include "profile/GenericAchivement.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "tests/support/ScriptedPluginHost.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Clock;

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Clock::SetUtcNow(Clock::FromCalendar(2026, 6, 1, 9, 0, 0));
        // Reminders are kept out of the night by local time; with a zero offset the local hour
        // equals the hour given in UTC.
        Clock::SetLocalOffset(std::chrono::minutes(0));
        testsupport::UseConfig([](ConfigBase& c) {
            c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly;
            c.noAdsOnPromotionDay = true;
            c.promotionStart = "2026-12-24 10:00";
            // The end has no time of day and is read as midnight at the start of the 26th, so that
            // day is already outside the promotion.
            c.promotionEnd = "12/26/2026";
        });
    }
    void TearDown() override {
        engine::Engine::Reset();
        // The clock is shared by the whole test program, so a pinned time left behind would carry
        // over into other tests.
        Clock::UseSystemClock();
    }

    // The scripted plugins, and ads for a player who is not promoted, with what `set` changes.
    static std::shared_ptr<testsupport::ScriptedPluginHost> AdsForAnUnpromotedPlayer(
        const std::function<void(ConfigBase&)>& set) {
        auto host = testsupport::ScriptedPluginHost::Install();
        testsupport::ChangeConfig([&set](ConfigBase& c) {
            // Set before the test's own change is applied, so that `set` has the last word and may
            // switch the promotion back on.
            c.noAdsOnPromotionDay = false;
            set(c);
        });
        // A fresh profile can be marked as promoted off Android, which would suppress the very
        // calls these tests count.
        QZPlayerSettings::instance().Model().isPromotedUser = false;
        return host;
    }

    testsupport::TempDataDir dataDir;
};

TEST_F(PlatformTest, BridgesOffAndroidGiveTheirBaseAnswers) {
    QZSupportMenu& menu = QZSupportMenu::instance();
    EXPECT_EQ(menu.appUrl("google", true), "");
    EXPECT_TRUE(menu.isNetworkConnected());
    // Without a plugin the answer follows the engine's own reachability, so changing that is
    // enough to flip it.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(menu.isNetworkConnected());
    // This call, like the score report and the share dialog below, gives nothing to compare; it
    // has to return without a plugin.
    menu.showRateApp("google");
    EXPECT_FLOAT_EQ(QZScreenMetrics::instance().YDPI(), 80.0f);
    EXPECT_FLOAT_EQ(QZScreenMetrics::instance().XDPI(), 80.0f);
    GameNetwork::instance().reportScore(1200);

    QZFacebook* facebook = QZFacebook::instance();
    ASSERT_NE(facebook, nullptr);
    EXPECT_EQ(facebook, QZFacebook::instance());
    // The Android class is in use here as well; it reports itself unavailable because no runtime
    // answers it.
    EXPECT_NE(dynamic_cast<QZFacebookAndroid*>(facebook), nullptr);
    EXPECT_EQ(facebook->gameObject()->name(), "QZFacebook");
    EXPECT_FALSE(facebook->IsAvailable());
    EXPECT_FALSE(facebook->IsConnected());
    facebook->showShareDialog("Bocce", "I won", "", "", "");
}

TEST_F(PlatformTest, PromotionDatesParseInBothFormsAndRejectTheRest) {
    // Parts of the time that are left out count as zero: a bare date is midnight and "18:30" has
    // no seconds. A space or a T may stand between date and time, and the form with slashes puts
    // the month first.
    EXPECT_EQ(Ads::ParseDate("2026-12-24"), Clock::FromCalendar(2026, 12, 24));
    EXPECT_EQ(Ads::ParseDate("2026-12-24 18:30:05"), Clock::FromCalendar(2026, 12, 24, 18, 30, 5));
    EXPECT_EQ(Ads::ParseDate("2026-12-24T18:30"), Clock::FromCalendar(2026, 12, 24, 18, 30));
    EXPECT_EQ(Ads::ParseDate("12/24/2026 07:15"), Clock::FromCalendar(2026, 12, 24, 7, 15));
    // Being well formed is not enough: February 30 and hour 25 are refused, and so are a stray
    // character after a good date and the form with dots.
    for (const char* bad : {"", "tomorrow", "2026-02-30", "2026-12-24 25:00", "2026-12-24x", "24.12.2026"})
        EXPECT_FALSE(Ads::ParseDate(bad).has_value()) << bad;
}

TEST_F(PlatformTest, TimePromotionIsStrictlyInsideThePeriod) {
    PlayerModel profile;
    Ads& ads = Ads::instance();
    const auto start = Clock::FromCalendar(2026, 12, 24, 10, 0);
    // Both ends are excluded: exactly 10:00:00 on the 24th does not count, one second later does,
    // and midnight on the 26th does not.
    profile.creationTime = Clock::ToTicks(start);
    EXPECT_FALSE(ads.IsPromotedUser(profile));
    profile.creationTime = Clock::ToTicks(start + std::chrono::seconds(1));
    EXPECT_TRUE(ads.IsPromotedUser(profile));
    profile.creationTime = Clock::ToTicks(Clock::FromCalendar(2026, 12, 26));
    EXPECT_FALSE(ads.IsPromotedUser(profile));

    // An end that can't be parsed leaves no period at all, so a profile created an hour after the
    // start is not promoted either.
    testsupport::ChangeConfig([](ConfigBase& c) { c.promotionEnd = "soon"; });
    profile.creationTime = Clock::ToTicks(start + std::chrono::hours(1));
    EXPECT_FALSE(ads.IsPromotedUser(profile));
    // Off Android the free-app promotion applies to every fresh profile.
    ads.OnFirstStart(profile);
    EXPECT_TRUE(profile.isPromotedUser);
    // The period is still unusable here, so the stored flag is enough by itself, whatever the
    // creation time says.
    EXPECT_TRUE(ads.IsPromotedUser(profile));
}

TEST_F(PlatformTest, AnalyticsComposesEventNames) {
    Analytics* analytics = Analytics::instance();
    ASSERT_NE(analytics, nullptr);
    std::vector<std::pair<std::string, std::optional<float>>> events;
    analytics->onDesignEvent.Add(
        [&events](const std::string& name, std::optional<float> value) { events.emplace_back(name, value); });
    analytics->ReportArcadeGameEnd("Hard");
    analytics->ReportMessageSent("Hi", true);
    analytics->ReportMessageSent("Hi", false);
    analytics->ReportMultiplayerRematch("Rome", false);
    // Lobby times are sent rounded to steps of five, so 12.5 becomes 10 and 17.5 below becomes 20,
    // while the duration of 179 is sent as 2.
    analytics->ReportMultiplayerLobbyMatchFound("Rome", 12.5f);
    analytics->ReportMultiplayerLobbyQuit("Rome", 17.5f);
    analytics->ReportMultiplayerDuration("Rome", 179.0f);
    analytics->ReportLobbyComplete(true, "Rome");
    // Raises no design event: the expected list goes straight from the lobby result to the two
    // events of the new level.
    analytics->ReportPassAndPlayGameEnd();
    QZPlayerSettings::instance().Model().arcadeGamesPlayed = 4;
    analytics->PlayerReachedNewLevel();
    using E = std::pair<std::string, std::optional<float>>;
    EXPECT_EQ(events, (std::vector<E>{{"GameEnd:Arcade:Hard", std::nullopt},
                                      {"Multiplayer:MessageSent:Hi:rematch", std::nullopt},
                                      {"Multiplayer:MessageSent:Hi:ingame", std::nullopt},
                                      {"GameEnd:OnlineMultiplayer:Rematch:Rome:sent", std::nullopt},
                                      {"Multiplayer:Lobby2:Rome:success:", 10.0f},
                                      {"Multiplayer:Lobby2:Rome:fail:", 20.0f},
                                      {"Multiplayer:Durations:Rome", 2.0f},
                                      {"Multiplayer:Lobby2:Rome:success", std::nullopt},
                                      {"User:Share:Level:0", std::nullopt},
                                      {"User:Share:gamesPlayed:4", std::nullopt}}));
    // The time is divided by five and a tie goes to the even step: 7.5 is 1.5 steps and goes up to
    // 2, giving 10, while 12.5 is 2.5 steps and goes down to 2, also giving 10. 13 is 2.6 steps,
    // no tie, and gives 15.
    const std::pair<float, int> rounded[] = {{2.5f, 0}, {7.5f, 10}, {12.5f, 10}, {13.0f, 15}, {17.5f, 20}};
    for (const auto& [time, expected] : rounded) EXPECT_EQ(Analytics::RoundTime(time), expected) << time;
}

TEST_F(PlatformTest, AnalyticsComposesPurchaseStoryAndRewardEvents) {
    Analytics* analytics = Analytics::instance();
    std::vector<std::string> events;
    analytics->onDesignEvent.Add(
        [&events](const std::string& name, std::optional<float>) { events.push_back(name); });
    InAppPurchase::InAppObject pack;
    // Both amounts are set for all three types, so the expected names show that the type decides
    // which of them is reported: coins, dollars or both.
    pack.getsCoins = 1000;
    pack.getsDollars = 20;
    for (auto type : {InAppPurchase::ItemType::Coins, InAppPurchase::ItemType::OrvaneDollars,
                      InAppPurchase::ItemType::CoinDollarCombo}) {
        pack.type = type;
        analytics->ReportPurchase(pack);
    }
    GenericAchivement mission;
    mission.index = 4;
    // The last number is used just for a skipped story: the 3 is dropped from the "watched" event,
    // while the 2 below ends the "skipped" one.
    analytics->ReportStoryShow(mission, false, 3);
    analytics->ReportStoryShow(mission, true, 2);
    analytics->ReportCollectDailyCoins(25);
    analytics->loginToLeaderboard(false);
    analytics->shareFromWinDialog(1, true);  // not a league match: nothing
    // Reports the games played after the rank, so this one call accounts for the last two entries.
    analytics->PlayerReachedNewRank();
    EXPECT_EQ(events, (std::vector<std::string>{"Coins:1000", "Dollars:20", "CoinsDollarsCombo:1000:20",
                                                "Story2:Show:4:watched", "Story2:Show:4:skipped:2",
                                                "User:Rewards:DailyCoins:25", "User:Leaderboard:Login:Fail",
                                                "User:Share:Rank:0", "User:Share:gamesPlayed:0"}));
}

TEST_F(PlatformTest, InterstitialsLoadWhenNoneIsReadyAndNeverReachAPromotedUser) {
    auto host = AdsForAnUnpromotedPlayer([](ConfigBase& c) { c.interstitialAdId = "ad-7"; });
    Ads& ads = Ads::instance();
    ads.CreateInterstitial();
    // The repeated call must not reach the plugin again; a single creation is expected below.
    ads.CreateInterstitial();
    EXPECT_EQ(host->CallsOf("CreateInterstitial"), (std::vector<AndroidArgs>{{std::string("ad-7")}}));
    // "IsReady" has no scripted answer yet, which counts as not ready, so this call loads an ad
    // and shows nothing. Once the answer is true, the same call shows it.
    ads.ShowInterstitial();
    EXPECT_EQ(host->CallsOf("Load").size(), 1u);
    EXPECT_TRUE(host->CallsOf("Show").empty());
    host->answers["IsReady"] = true;
    ads.ShowInterstitial();
    EXPECT_EQ(host->CallsOf("Show").size(), 1u);

    QZPlayerSettings::instance().Model().isPromotedUser = true;
    // The earlier calls are cleared so that an empty log proves that neither showing nor loading
    // gets as far as the plugin.
    host->calls.clear();
    EXPECT_FALSE(ads.shouldShowAds());
    ads.ShowInterstitial();
    ads.LoadInterstitial();
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(PlatformTest, WithAnAmazonKeyTheAmazonInterstitialLoadsAndShowsFirst) {
    auto host = AdsForAnUnpromotedPlayer([](ConfigBase& c) { c.amazonAppKey = "amazon-1"; });
    Ads& ads = Ads::instance();
    ads.ShowInterstitial();
    EXPECT_EQ(host->CallsOf("loadInterstitial"), (std::vector<AndroidArgs>{{std::string("amazon-1")}}));
    // The other network loads alongside, so an ad may still come from there if the Amazon one is
    // not ready.
    EXPECT_EQ(host->CallsOf("Load").size(), 1u);
    // Answers are looked up by exact method name, and "isReady" with a small i is not the
    // "IsReady" of the other network, which therefore stays unready here.
    host->answers["isReady"] = true;
    ads.ShowInterstitial();
    EXPECT_EQ(host->CallsOf("showInterstitial").size(), 1u);
    EXPECT_TRUE(host->CallsOf("Show").empty());
}

TEST_F(PlatformTest, RemindersMoveOutOfTheNight) {
    struct Case {
        int hour, minute, expectDay, expectHour;
    };
    // 23:40 moves to 07:40 on the next day and 03:15 to 07:15 on the same day: the hour is
    // replaced and the minute kept. 22:59 and 07:00 lie just outside the night and stay as they
    // are.
    for (const Case& c : {Case{23, 40, 2, 7}, Case{3, 15, 1, 7}, Case{22, 59, 1, 22}, Case{7, 0, 1, 7}}) {
        Clock::SetUtcNow(Clock::FromCalendar(2026, 6, 1, c.hour, c.minute));
        EXPECT_EQ(Notifications::getTime(0),
                  Clock::FromCalendar(2026, 6, c.expectDay, c.expectHour, c.minute))
            << c.hour << ":" << c.minute;
    }
}

// Keeps scheduled reminders in a list in place of the device. Since cancelling empties the list,
// it holds what is still pending and not a history of all requests.
class RecordingNotifications : public QZNotifications {
public:
    void CancelAllLocalNotifications() override { scheduled->clear(); }
    void ScheduleLocalNotification(const Notification& n) override { scheduled->push_back(n); }
    // Shared so that a test can go on reading the list after the bridge itself has been handed
    // over.
    std::shared_ptr<std::vector<Notification>> scheduled = std::make_shared<std::vector<Notification>>();
};

TEST_F(PlatformTest, ExitSchedulesTheComeBackRemindersAndNoGiftReadyAlready) {
    auto bridge = std::make_unique<RecordingNotifications>();
    // Must be taken before the move below, after which `bridge` is null.
    auto scheduled = bridge->scheduled;
    QZNotifications::SetInstanceForTests(std::move(bridge));
    Clock::SetUtcNow(Clock::FromCalendar(2026, 6, 1, 10, 0));
    Notifications* notifications = Notifications::instance();
    ASSERT_NE(notifications, nullptr);
    EXPECT_TRUE(scheduled->empty());
    // Leaving cancels the old reminders before it plans new ones, so the sizes checked in this
    // test do not add up from one exit to the next.
    notifications->OnExitApp();
    // Both gifts are ready: only the two come-back reminders, from 300 s + 12 h.
    ASSERT_EQ(scheduled->size(), 2u);
    EXPECT_EQ(scheduled->at(0).alertAction, "Your Bocce Team needs you!");
    EXPECT_EQ(scheduled->at(0).repeat, QZNotifications::RepeatInterval::Week);
    // 10:00 plus 5 minutes and 12 hours is 22:05, still early enough not to be moved out of the
    // night. The second reminder follows three days later at the same time.
    EXPECT_EQ(scheduled->at(0).fireDate, Clock::FromCalendar(2026, 6, 1, 22, 5));
    EXPECT_EQ(scheduled->at(1).fireDate, Clock::FromCalendar(2026, 6, 4, 22, 5));

    // Collecting starts the wait of 240 minutes, so the coins are due at 14:00 and their reminder
    // is planned ahead of the two others. The daily gift is still ready and gets none.
    QZPlayerSettings::instance().CollectFreeCoins();
    notifications->OnExitApp();
    ASSERT_EQ(scheduled->size(), 3u);
    EXPECT_EQ(scheduled->at(0).alertAction, "$50 Coins Available!");
    EXPECT_EQ(scheduled->at(0).fireDate, Clock::FromCalendar(2026, 6, 1, 14, 0));

    // Free coins due in 20 s: the reminder waits for the 300 s floor.
    QZPlayerSettings::instance().Model().timeWhenLastCollectedFreeCoins =
        Clock::ToTicks(Clock::UtcNow() - std::chrono::minutes(240) + std::chrono::seconds(20));
    notifications->OnExitApp();
    ASSERT_EQ(scheduled->size(), 3u);
    EXPECT_EQ(scheduled->at(0).fireDate, Clock::FromCalendar(2026, 6, 1, 10, 5));
    // Zero stands for a reminder that fires once; the weekly one repeats after 7 * 24 * 3600 =
    // 604800 seconds.
    EXPECT_EQ(scheduled->at(0).secondsRepeat(), 0);
    EXPECT_EQ(scheduled->at(1).secondsRepeat(), 604800);

    QZPlayerSettings::instance().Model().notificationsOff = true;
    // Three reminders are pending from the last exit, so the empty list shows that they are still
    // cancelled when the player has switched notifications off, not just that no new ones are
    // added.
    notifications->OnExitApp();
    EXPECT_TRUE(scheduled->empty());
}

}  // namespace
