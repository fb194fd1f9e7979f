/*
 * Checks that the debug log calls print only when the configuration has debug on, and that the
 * timer's report prints even when it is off. One helper makes the gated calls, and the tests run
 * it with debug on, off and without a configuration, comparing the captured lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZDebug.h"
#include "tests/support/TestSupport.h"

namespace {

class QZDebugTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        // The clock and the assets folder are global, so a pinned time or moved folder would
        // otherwise carry over into later tests.
        engine::Clock::UseSystemClock();
        engine::Resources::SetAssetsDir({});
        engine::Engine::Reset();
    }
    static void UseDebug(bool on) {
        testsupport::UseConfig([on](ConfigBase& c) { c.debug = on; });
    }
    // The order of these calls matters: the first test compares it with a fixed list and finds the
    // error line by its index, 6.
    static void CallEveryGatedLog() {
        QZDebug::Log("log");
        QZDebug::DebugLog("text");
        QZDebug::DebugLog(std::string("string"));
        QZDebug::DebugLog(42);
        QZDebug::DebugLog(0.5f);
        QZDebug::DebugLog(engine::Vector3(1, 2.5f, -3));
        QZDebug::DebugLogError("error");
        QZDebug::DebugBreak();
    }
};

TEST_F(QZDebugTest, DebugOnPrintsEveryCall) {
    UseDebug(true);
    engine::Log::Capture capture;
    CallEveryGatedLog();
    std::vector<std::string> expected = {"log", "text",         "string", "42",
                                         "0.5", "(1, 2.5, -3)", "error",  "DebugBreak"};
    EXPECT_EQ(capture.Texts(), expected);
    EXPECT_EQ(capture.Lines()[6].level, engine::LogLevel::Error);
}

TEST_F(QZDebugTest, DebugOffSilencesEveryGatedCall) {
    UseDebug(false);
    engine::Log::Capture capture;
    CallEveryGatedLog();
    EXPECT_TRUE(capture.Texts().empty());
}

TEST_F(QZDebugTest, MissingConfigurationCountsAsDebugOff) {
    // An empty folder holds no configuration to load, so TryInstance gives null.
    testsupport::TempDataDir emptyAssets;
    engine::Resources::SetAssetsDir(emptyAssets.Path());
    engine::Log::Capture capture;
    EXPECT_EQ(ConfigBase::TryInstance(), nullptr);
    CallEveryGatedLog();
    EXPECT_TRUE(capture.Texts().empty());
}

TEST_F(QZDebugTest, EndTimeAlwaysPrintsTenthsOfMilliseconds) {
    UseDebug(false);
    engine::Clock::SetUtcNow(engine::Clock::FromCalendar(2026, 1, 2, 3, 4, 5));
    auto timer = QZDebug::StartTime("load");
    EXPECT_EQ(timer.name, "load");
    EXPECT_EQ(timer.ticks, engine::Clock::UtcNowTicks());
    // 25 ms is 250 tenths of a millisecond, the unit of the report.
    engine::Clock::Advance(std::chrono::milliseconds(25));
    engine::Log::Capture capture;
    QZDebug::EndTime(timer);
    engine::Clock::Advance(std::chrono::microseconds(99));  // 0.099 ms more still counts as 250
    // The total is now 25.099 ms, or 250.99 tenths, cut to 250. The second report still measures
    // from the original start.
    timer.Report();
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Duration load = 250", "Duration load = 250"}));
}

}  // namespace
