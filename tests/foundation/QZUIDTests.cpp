#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZUID.h"
#include "tests/support/TestSupport.h"

namespace {

// 8-4-4-4-12 lower-case hex digits.
bool IsGuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = s[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

class QZUIDTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        QZUID::uid.reset();
        // Debug on, so that storage errors reach the log.
        testsupport::UseConfig([](ConfigBase& c) { c.debug = true; });
    }
    void TearDown() override {
        QZUID::uid.reset();
        engine::Engine::Reset();
    }
    testsupport::TempDataDir dir;
};

TEST_F(QZUIDTest, NewGuidsAreRandomLowerCaseGuids) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string g = QZUID::NewGuid();
        EXPECT_TRUE(IsGuid(g)) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST_F(QZUIDTest, CreatedOnceAndReusedByTheNextStart) {
    EXPECT_FALSE(std::filesystem::exists(dir.File("qzuid.txt")));
    std::string id = QZUID::InstallId();
    EXPECT_TRUE(IsGuid(id)) << id;
    EXPECT_EQ(dir.ReadFile("qzuid.txt"), id);  // exactly the text, no line end
    EXPECT_EQ(QZUID::InstallId(), id);

    QZUID::uid.reset();  // a new process
    EXPECT_EQ(QZUID::InstallId(), id);
    EXPECT_EQ(dir.ReadFile("qzuid.txt"), id);
}

TEST_F(QZUIDTest, StoredTextIsTakenAsItIs) {
    dir.WriteFile("qzuid.txt", "Some-Old-Id \n");
    EXPECT_EQ(QZUID::InstallId(), "Some-Old-Id \n");
    EXPECT_EQ(dir.ReadFile("qzuid.txt"), "Some-Old-Id \n");
}

TEST_F(QZUIDTest, EmptyFileGetsANewIdentifier) {
    dir.WriteFile("qzuid.txt", "");
    std::string id = QZUID::InstallId();
    EXPECT_TRUE(IsGuid(id)) << id;
    EXPECT_EQ(dir.ReadFile("qzuid.txt"), id);
    QZUID::uid.reset();
    EXPECT_EQ(QZUID::InstallId(), id);
}

TEST_F(QZUIDTest, StorageFailuresAreLoggedNotRaised) {
    // A folder in the file's place: it cannot be read as the file nor replaced by one.
    std::filesystem::create_directory(dir.File("qzuid.txt"));
    engine::Log::Capture capture;
    std::string id;
    EXPECT_NO_THROW(id = QZUID::InstallId());
    EXPECT_TRUE(IsGuid(id)) << id;  // held in memory for this process
    EXPECT_TRUE(capture.ContainsSubstring("Can't write the install id"));
    EXPECT_EQ(QZUID::InstallId(), id);
}

TEST_F(QZUIDTest, UnreadableFileIsLeftAlone) {
    // Permission bits don't stop root, so this case only runs for other users.
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: an unreadable file is readable";
    dir.WriteFile("qzuid.txt", "known-to-the-backend");
    std::filesystem::permissions(dir.File("qzuid.txt"), std::filesystem::perms::none);
    engine::Log::Capture capture;
    EXPECT_EQ(QZUID::InstallId(), "");
    EXPECT_TRUE(capture.ContainsSubstring("Can't read the install id"));
    std::filesystem::permissions(dir.File("qzuid.txt"), std::filesystem::perms::owner_all);
    EXPECT_EQ(dir.ReadFile("qzuid.txt"), "known-to-the-backend");
    EXPECT_EQ(QZUID::InstallId(), "known-to-the-backend");  // read again on the next call
}

}  // namespace
