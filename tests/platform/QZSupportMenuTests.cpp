/*
 * Checks the support menu, which passes store pages, ratings, reports and connection questions to
 * an Android plugin object and gives fixed defaults when no runtime is set. The menu fetches that
 * object when it is made, so the runtime has to be set first. PluginRuntime plays the runtime: it
 * hands out one object, records the calls made on it and answers from a table. Feedback and bug
 * reports open web pages whose URLs are built from the config and the player's details.
 */
#include <gtest/gtest.h>

#include "platform/QZSupportMenu.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(QZSupportMenuTest, InternalPathIsTheDataFolderAskedAtEveryCall) {
    EXPECT_NE(dynamic_cast<QZSupportMenuAndroid*>(&QZSupportMenu::instance()), nullptr);
    EXPECT_EQ(&QZSupportMenu::instance(), &QZSupportMenu::instance());
    testsupport::TempDataDir first;
    EXPECT_EQ(QZSupportMenu::instance().GetInternalPath(), first.Path().string());
    // Both folders exist at this point and the newer one counts, so a path remembered from the
    // first call would fail.
    testsupport::TempDataDir second;
    EXPECT_EQ(QZSupportMenu::instance().GetInternalPath(), second.Path().string());
}

}  // namespace

namespace {

// The rows ask for at least two parts joined by dots, none empty, none starting with a digit, and
// nothing but letters, digits and underscores in them. "a.b\nc.d" catches a check that looks only
// at the first line of the text.
TEST(QZSupportMenuTest, OnlyPackageNamesReachTheStore) {
    struct Case {
        const char* text;
        bool packageName;
    } cases[] = {
        {"a.b.c", true},     {"com.orvane_games.Bocce2", true},
        {"bocce", false},    {"", false},
        {"a..b", false},     {".a.b", false},
        {"a.b.", false},     {"a.1b", false},
        {"a.b-c", false},    {"javascript:alert(1)", false},
        {"a.b/../c", false}, {"a.b c", false},
        {"a.b\nc.d", false}, {"https://x.y", false},
    };
    for (const auto& c : cases) EXPECT_EQ(QZSupportMenu::IsPackageName(c.text), c.packageName) << c.text;
}

}  // namespace

#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "platform/AndroidBridge.h"
#include "platform/QZScreenMetrics.h"
#include "tests/support/EngineTest.h"

namespace {

class SupportMenuBridgeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::UseConfig([](ConfigBase& c) {
            c.debug = true;
            // The two addresses differ so that a test can tell which page was opened.
            c.suggestionUrl = "https://support.example/feedback";
            c.bugReportUrl = "https://support.example/bug";
        });
    }
    // As a member, the folder exists before SetUp runs and lasts until after TearDown.
    testsupport::TempDataDir dataDir;
    engine::Log::Capture log;
};

// An Android runtime with the support-menu plugin: records every call and answers from `answers`.
struct PluginRuntime : AndroidRuntime {
    AndroidValue CallStatic(const std::string& className, const std::string& method,
                            const AndroidArgs&) override {
        statics.push_back(className + "." + method);
        // Call expects this same handle back, which shows that the menu talks to the object it
        // fetched.
        return AndroidObject{7};
    }
    AndroidValue Call(AndroidObject object, const std::string& method, const AndroidArgs& args) override {
        EXPECT_EQ(object, AndroidObject{7});
        calls.push_back(method);
        // Only the latest arguments are kept, so a test has to look at them before it makes the
        // next call.
        lastArgs = args;
        auto found = answers.find(method);
        // A method without an entry gets a default value, which is enough for calls whose result
        // is not used.
        return found == answers.end() ? AndroidValue{} : found->second;
    }
    std::vector<std::string> statics, calls;
    AndroidArgs lastArgs;
    std::map<std::string, AndroidValue> answers;
};

TEST_F(SupportMenuBridgeTest, OffAndroidEveryOperationGivesItsDefault) {
    QZSupportMenu& menu = QZSupportMenu::instance();
    EXPECT_EQ(menu.GetInternalPath(), dataDir.Path().string());
    EXPECT_EQ(menu.appUrl("google", true), "");
    EXPECT_FALSE(menu.isAppInstalled("com.example.app"));
    EXPECT_TRUE(menu.isWifiConnected());
    EXPECT_TRUE(menu.isNetworkConnected());
    menu.showRateApp("google");
    menu.OpenStoreUrl("com.example.app", "google");
    menu.OpenPublisherStoreUrl("Publisher", "google");
    menu.showFacebookLike();
    menu.dissableScreenSleep();
    menu.SubmitBugReport("Ann", "Bocce", "p1");
    menu.SubmitFeedback("Ann", "Bocce", "p1");
    // The Android bridge off Android logs the feedback only; its base logs the rating too.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"submit feedback"});
    QZSupportMenu base;
    base.showRateApp("google");
    EXPECT_TRUE(log.Contains("show rate"));

    EXPECT_FLOAT_EQ(DisplayMetricsAndroid().XDPI(), 80.0f);
    EXPECT_FLOAT_EQ(DisplayMetricsAndroid().YDPI(), 80.0f);

    // Without a handler an action runs at once; with one it goes there.
    int ran = 0;
    QZSupportMenu::OpenOnUIThread([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    std::vector<QZSupportMenu::Action> queued;
    // OnUIThread gives access to the stored handler itself, so this assignment redirects later
    // actions. The next action is only queued: ran stays 1 until the test calls it by hand.
    QZSupportMenu::OnUIThread() = [&](QZSupportMenu::Action a) { queued.push_back(std::move(a)); };
    QZSupportMenu::OpenOnUIThread([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(queued.size(), 1u);
    queued[0]();
    EXPECT_EQ(ran, 2);

    // Exit leaves the application marked as quitting, so it comes after the other checks.
    base.Exit();
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(SupportMenuBridgeTest, TheFeedbackPageCarriesEncodedValuesAndThePlayerIdOnlyWhenKnown) {
    // A space becomes %20, & becomes %26 and = becomes %3D. Left as it is, the & in the name would
    // end player_name early.
    EXPECT_EQ(QZSupportMenu::FeedbackPageUrl("https://s.example/f", "Ann & Bo", "Bocce 3D", "p=1"),
              "https://s.example/f?player_name=Ann%20%26%20Bo&game=Bocce%203D&player_id=p%3D1");
    // The letter ë is encoded byte by byte from UTF-8, as C3 AB. An empty id drops the whole
    // parameter instead of leaving a bare player_id= behind.
    EXPECT_EQ(QZSupportMenu::FeedbackPageUrl("https://s.example/f", "Zoë", "Bocce", ""),
              "https://s.example/f?player_name=Zo%C3%AB&game=Bocce");
}

TEST_F(SupportMenuBridgeTest, OnAndroidTheBridgeForwardsToThePlugin) {
    auto runtime = std::make_shared<PluginRuntime>();
    runtime->answers = {{"getInternalPath", std::string("/data/app")},
                        {"getStoreUrl", std::string("https://store/app")},
                        {"isAppInstalled", true},
                        {"isWifiConnected", false},
                        {"isNetworkConnected", true}};
    AndroidBridge::SetRuntime(runtime);
    // Making the menu already asks the runtime for the plugin object, as the next check sees
    // before any operation is called.
    QZSupportMenuAndroid menu;
    EXPECT_EQ(runtime->statics, std::vector<std::string>{"com.orvanegames.kelvoutil.SupportMenu.instance"});
    EXPECT_EQ(menu.GetInternalPath(), "/data/app");
    EXPECT_EQ(menu.appUrl("google", true), "https://store/app");
    EXPECT_EQ(runtime->lastArgs, (AndroidArgs{std::string("google"), true}));
    EXPECT_TRUE(menu.isAppInstalled("com.x.y"));
    // False differs from the default without a runtime, which is true, so this answer must come
    // from the plugin.
    EXPECT_FALSE(menu.isWifiConnected());
    EXPECT_TRUE(menu.isNetworkConnected());
    menu.showRateApp("amazon");
    menu.OpenStoreUrl("com.example.app", "google");
    menu.OpenPublisherStoreUrl("Pub", "google");
    menu.showFacebookLike();
    // Reports and feedback both go to showFeedbackWebPage and differ only in the page address.
    // With an empty id the URL ends after the game.
    menu.SubmitBugReport("Ann", "Bocce", "");
    EXPECT_EQ(runtime->lastArgs,
              AndroidArgs{std::string("https://support.example/bug?player_name=Ann&game=Bocce")});
    menu.SubmitFeedback("Ann", "Bocce", "p1");
    EXPECT_EQ(
        runtime->lastArgs,
        AndroidArgs{std::string("https://support.example/feedback?player_name=Ann&game=Bocce&player_id=p1")});
    EXPECT_EQ(runtime->calls,
              (std::vector<std::string>{"getInternalPath", "getStoreUrl", "isAppInstalled", "isWifiConnected",
                                        "isNetworkConnected", "showRateApp", "openStoreUrl",
                                        "openPublisherStoreUrl", "showFacebookLike", "showFeedbackWebPage",
                                        "showFeedbackWebPage"}));
}

// The program's menu fetches its plugin object when it is made: one made before the Android runtime came
// (here: before an engine reset, as a test program's earlier case does) must not be the one used after.
TEST_F(SupportMenuBridgeTest, TheMenuOfAnEarlierRuntimeIsNotKeptOverAnEngineReset) {
    // This makes the shared menu while there is no runtime, so it has no plugin object and answers
    // with the default.
    EXPECT_FALSE(QZSupportMenu::instance().isAppInstalled("com.x.y"));
    engine::Engine::Reset();
    auto runtime = std::make_shared<PluginRuntime>();
    runtime->answers = {{"isAppInstalled", true}};
    AndroidBridge::SetRuntime(runtime);
    EXPECT_TRUE(QZSupportMenu::instance().isAppInstalled("com.x.y"));
    EXPECT_EQ(runtime->statics, std::vector<std::string>{"com.orvanegames.kelvoutil.SupportMenu.instance"});
    EXPECT_EQ(runtime->calls, std::vector<std::string>{"isAppInstalled"});
}

}  // namespace
