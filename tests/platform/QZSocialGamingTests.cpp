/*
 * Checks that the configured provider decides which social gaming service is used and which calls
 * reach its Android plugin. Each change of provider keeps one order: reset the engine, install a
 * plugin host if Android is wanted, set the provider, and only then ask for the instance.
 */
#include <gtest/gtest.h>

#include "foundation/ConfigBase.h"
#include "platform/GameNetwork.h"
#include "platform/QZSocialGaming.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedPluginHost.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::ScriptedPluginHost;

class QZSocialGamingTest : public testsupport::EngineTest {
protected:
    static void Provider(ConfigBase::SocialProvider provider) {
        testsupport::UseConfig([provider](ConfigBase& c) { c.socialProvider = provider; });
    }
};

TEST_F(QZSocialGamingTest, OffAndroidEachProviderGivesItsOwnAnswers) {
    struct Case {
        ConfigBase::SocialProvider provider;
        bool gameCircle;
        bool available;
    } cases[] = {{ConfigBase::SocialProvider::GooglePlayServices, false, false},
                 {ConfigBase::SocialProvider::AmazonGameCircle, true, true}};
    for (const Case& c : cases) {
        engine::Engine::Reset();
        Provider(c.provider);
        QZSocialGaming& gaming = QZSocialGaming::instance();
        EXPECT_EQ(dynamic_cast<QZSocialGamingGameCircle*>(&gaming) != nullptr, c.gameCircle);
        EXPECT_FALSE(gaming.isSignedIn());
        // Off Android, Game Circle calls itself available although nobody is signed in, while
        // Google Play denies both.
        EXPECT_EQ(gaming.isAvailable(), c.available);
        gaming.submitScore("board", 5);
        gaming.signIn();
    }
}

TEST_F(QZSocialGamingTest, OnAndroidTheCallsReachTheProvidersPlugin) {
    auto host = ScriptedPluginHost::Install();
    Provider(ConfigBase::SocialProvider::GooglePlayServices);
    QZSocialGaming& play = QZSocialGaming::instance();
    host->answers["isSignedIn"] = true;
    EXPECT_TRUE(play.isSignedIn());
    // 1 << 40 is 1099511627776, too large for 32 bits, so a score narrowed on its way to the
    // plugin would fail the comparison below.
    play.submitScore("board", int64_t{1} << 40);
    play.signIn();
    play.displayLeaderboards("weekly");
    ASSERT_EQ(host->CallsOf("KelvoSubmitScore").size(), 1u);
    EXPECT_EQ(host->CallsOf("KelvoSubmitScore")[0], (AndroidArgs{std::string("board"), int64_t{1} << 40}));
    EXPECT_EQ(host->CallsOf("KelvoBeginUserInitiatedSignIn").size(), 1u);
    EXPECT_EQ(host->CallsOf("KelvoDisplayLeaderboard")[0], (AndroidArgs{std::string("weekly")}));

    engine::Engine::Reset();
    // A new host keeps the sign-in recorded for Google Play out of the empty-list checks below.
    host = ScriptedPluginHost::Install();
    Provider(ConfigBase::SocialProvider::AmazonGameCircle);
    QZSocialGaming& circle = QZSocialGaming::instance();
    host->answers["isGameCircleAvailable"] = false;
    EXPECT_FALSE(circle.isAvailable());
    // Game Circle counts as signed in even while unavailable, and signing in or out sends its
    // plugin nothing.
    EXPECT_TRUE(circle.isSignedIn());
    circle.signIn();
    circle.signOut();
    EXPECT_TRUE(host->CallsOf("KelvoBeginUserInitiatedSignIn").empty());
    EXPECT_TRUE(host->CallsOf("KelvoSignOut").empty());
}

TEST_F(QZSocialGamingTest, AReportedScoreReachesNoPlugin) {
    auto host = ScriptedPluginHost::Install();
    GameNetwork::instance().reportScore(1200);
    GameNetwork::instance().showLeaderboard();
    EXPECT_TRUE(host->calls.empty());
}

}  // namespace
