#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "foundation/ConfigBase.h"
#include "tests/support/TestSupport.h"

// A data folder of its own, a frozen clock (local time two hours ahead of UTC, so a test can tell the
// clocks apart) and a configuration that keeps saves local.
class ProfileFixture : public ::testing::Test {
protected:
    static constexpr int kLocalOffsetMinutes = 120;

    void SetUp() override {
        engine::Engine::Reset();
        SetLocalTime(2026, 6, 1, 9, 0);
        engine::Clock::SetLocalOffset(std::chrono::minutes(kLocalOffsetMinutes));
        testsupport::UseConfig([this](ConfigBase& c) {
            c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly;
            Configure(c);
        });
    }

    void TearDown() override {
        engine::Engine::Reset();
        engine::Clock::UseSystemClock();
    }

    virtual void Configure(ConfigBase&) {}

    // Sets the clock so that the device's local time reads the given moment.
    static void SetLocalTime(int year, int month, int day, int hour, int minute = 0) {
        engine::Clock::SetUtcNow(LocalMoment(year, month, day, hour, minute) -
                                 std::chrono::minutes(kLocalOffsetMinutes));
    }
    static engine::Clock::TimePoint LocalMoment(int year, int month, int day, int hour, int minute = 0) {
        return engine::Clock::FromCalendar(year, month, day, hour, minute);
    }
    static int64_t LocalTicks(int year, int month, int day, int hour, int minute = 0) {
        return engine::Clock::ToTicks(LocalMoment(year, month, day, hour, minute));
    }

    testsupport::TempDataDir dataDir;
};
