// The services the game's start-up installs: after Boot no service a lower layer declares is missing,
// and one left out is named in the log and stops the start-up.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "app/Boot.h"
#include "app/MatchSettlement.h"
#include "app/StartupFlow.h"
#include "app/SyncedOwnersFlow.h"
#include "engine/core/Log.h"
#include "foundation/Services.h"
#include "match/MatchSettlementFlow.h"
#include "savedata/SyncedRecordOwners.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/MenuStartupFlow.h"

namespace {

// A kind of service the game does not install.
struct UnwiredService {
    static constexpr const char* kServiceName = "UnwiredService";
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A death test's child runs the test again from the start rather than forking a running engine.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        uitest::ResetWorld();
    }
    void TearDown() override {
        uitest::ResetWorld();
        // The tests after this one keep the game's wiring.
        app::InstallServices();
    }

    testsupport::TempDataDir dataDir;
};

TEST_F(ServicesTest, BootInstallsTheGameFlowOfEveryDeclaredService) {
    Service<MenuStartupFlow>::Uninstall();
    Service<SyncedRecordOwners>::Uninstall();
    Service<MatchSettlementFlow>::Uninstall();
    EXPECT_THAT(services::Missing(),
                ::testing::UnorderedElementsAre("MenuStartupFlow", "SyncedRecordOwners", "MatchSettlementFlow"));

    ASSERT_TRUE(app::Boot());
    EXPECT_THAT(services::Missing(), ::testing::IsEmpty());
    EXPECT_NE(dynamic_cast<app::StartupFlow*>(&Service<MenuStartupFlow>::Get()), nullptr);
    EXPECT_NE(dynamic_cast<app::SyncedOwnersFlow*>(&Service<SyncedRecordOwners>::Get()), nullptr);
    EXPECT_NE(dynamic_cast<app::MatchSettlement*>(&Service<MatchSettlementFlow>::Get()), nullptr);
}

TEST_F(ServicesTest, AServiceLeftOutIsNamedAtTheCheckAndAtItsFirstUse) {
    Service<MatchSettlementFlow>::Uninstall();
    const char* const notInstalled = "Service \"MatchSettlementFlow\" is not installed: start-up must install it";
    const char* const usedMissing = "Service \"MatchSettlementFlow\" is used but not installed";
#ifdef NDEBUG
    engine::Log::Capture log;
    EXPECT_FALSE(services::CheckInstalled());
    EXPECT_TRUE(log.Contains(notInstalled));
    EXPECT_THROW(Service<MatchSettlementFlow>::Get(), std::logic_error);
    EXPECT_TRUE(log.Contains(usedMissing));
#else
    // A debug build stops at the report.
    EXPECT_DEATH(services::CheckInstalled(), notInstalled);
    EXPECT_DEATH(Service<MatchSettlementFlow>::Get(), usedMissing);
#endif
}

TEST_F(ServicesTest, BootFailsWhenADeclaredServiceIsNotInstalled) {
    const char* const notInstalled = "Service \"UnwiredService\" is not installed: start-up must install it";
#ifdef NDEBUG
    services::Declare(UnwiredService::kServiceName, &Service<UnwiredService>::Installed);
    {
        engine::Log::Capture log;
        EXPECT_FALSE(app::Boot());
        EXPECT_TRUE(log.Contains(notInstalled));
    }
    // Declared for the rest of the program: installed, so that the tests after this one boot.
    static UnwiredService unwired;
    Service<UnwiredService>::Install(unwired);
#else
    // Declared in the death test's child only.
    EXPECT_DEATH(
        {
            services::Declare(UnwiredService::kServiceName, &Service<UnwiredService>::Installed);
            (void)app::Boot();
        },
        notInstalled);
#endif
}

}  // namespace
