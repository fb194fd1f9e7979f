/*
 * Tests the menu's competition button against a local backend. The caption changes only when an
 * answer has arrived, so the tests alternate game frames with short real waits, and move the game
 * clock by hand to reach the end of the competition.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "screens/CompetitionButton.h"
#include "tests/screens/MenuScreensFixture.h"
#include "tests/support/LocalBackend.h"

namespace {

using namespace std::chrono_literals;
using testsupport::LocalBackend;

class CompetitionButtonTest : public MenuScreensFixture {
protected:
    void SetUp() override {
        MenuScreensFixture::SetUp();
        server.WriteSecrets(dataDir);
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    std::string Caption() { return Text("MainMenu/Competition/Label"); }
    // The server works in real time while the game moves by frames, so each round steps once and
    // sleeps 2 ms. The 2500 rounds allow at least 5 seconds before giving up.
    bool StepUntilServed(const std::function<bool()>& done) {
        for (int i = 0; i < 2500; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }

    LocalBackend server;
};

TEST_F(CompetitionButtonTest, ItCountsDownTheCompetitionAndSaysLeagueOnceItIsOver) {
    // The backend's clock is the game's frozen one.
    server.SetClock(engine::Clock::UtcNow());
    server.SetCompetition(4, 59);
    OpenMenu();
    ASSERT_TRUE(StepUntilServed([&] { return Caption() != "Competition"; }));
    EXPECT_EQ(Caption(), "League:\n00:59");
    // Sixty seconds pass the 59 that were left, and the steps after it let the caption catch up.
    engine::Clock::Advance(std::chrono::seconds(60));
    Step(40);
    EXPECT_EQ(Caption(), "League");
    Tap("MainMenu/Competition");
    Step();
    EXPECT_EQ(Top(), "Leaderboards");
}

TEST_F(CompetitionButtonTest, AFailedRequestLeavesTheCaptionAndEachVisitAsksAgain) {
    LocalBackend::Answer failed;
    failed.status = 500;
    server.Script("comp/active", failed);
    OpenMenu();
    ASSERT_TRUE(StepUntilServed([&] { return server.RequestsTo("comp/active").size() == 1; }));
    // Extra frames after the request arrived give the failed answer time to be handled; the
    // caption must still be the initial one.
    Step(60);
    EXPECT_EQ(Caption(), "Competition");
    // Opening another screen and popping it makes a new visit to the menu, which must send a
    // second request.
    Tap("MainMenu/Coupons");
    Step();
    Nav()->Pop(false, true);
    EXPECT_TRUE(StepUntilServed([&] { return server.RequestsTo("comp/active").size() == 2; }));
    EXPECT_EQ(Caption(), "Competition");
}

}  // namespace
