/*
 * Tests the two ways CachedAsset treats a missing asset: trying again at the next Get, or staying
 * absent until the engine is reset. The asset file is written between calls, so one test sees both
 * states. The fixture resets the engine around each test, because a cached asset would otherwise
 * carry over into the next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/AssetReader.h"
#include "foundation/CachedAsset.h"
#include "tests/support/TestSupport.h"

namespace {

class Tally : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "Tally";
    void ReadJson(const AssetReader& reader) override { reader.Read("count", count); }
    // Counts per object, so a value of 1 shows that this very object was prepared once, however
    // often Get returned it.
    void Prepare() { ++prepared; }
    int count = 0;
    int prepared = 0;
};

using Retried = CachedAsset<Tally, MissingAsset::TryAgain, &Tally::Prepare>;
using TriedOnce = CachedAsset<Tally, MissingAsset::StaysAbsent, &Tally::Prepare>;

class CachedAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::SetAssetsDir(assets.Path());
    }
    void TearDown() override {
        engine::Resources::SetAssetsDir({});
        engine::Engine::Reset();
    }
    testsupport::TempDataDir assets;
};

TEST_F(CachedAssetTest, AMissingAssetIsTriedAgainUntilItLoadsThenKeptPrepared) {
    engine::Log::Capture log;
    EXPECT_EQ(Retried::Get(), nullptr);
    assets.WriteFile("Tally.json", R"({"count": 3})");
    Tally* loaded = Retried::Get();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->count, 3);
    EXPECT_EQ(Retried::Get(), loaded);
    EXPECT_EQ(loaded->prepared, 1);
    EXPECT_FALSE(log.ContainsSubstring("Missing configuration asset"));

    Retried::Replace(nullptr);  // counts as missing: loaded again at the next use
    ASSERT_NE(Retried::Get(), nullptr);
    EXPECT_EQ(Retried::Get()->prepared, 1);
}

TEST_F(CachedAssetTest, AMissingAssetStaysAbsentUntilTheEngineIsReset) {
    engine::Log::Capture log;
    EXPECT_EQ(TriedOnce::Get(), nullptr);
    assets.WriteFile("Tally.json", R"({"count": 3})");
    EXPECT_EQ(TriedOnce::Get(), nullptr);
    EXPECT_EQ(log.Count("Missing configuration asset \"Tally\""), 1u);

    auto set = std::make_unique<Tally>();
    set->count = 7;
    TriedOnce::Replace(std::move(set));
    ASSERT_NE(TriedOnce::Get(), nullptr);
    EXPECT_EQ(TriedOnce::Get()->count, 7);
    EXPECT_EQ(TriedOnce::Get()->prepared, 1);
    // Tally.json exists by now, yet a null replacement does not cause a load under this policy.
    TriedOnce::Replace(nullptr);
    EXPECT_EQ(TriedOnce::Get(), nullptr);

    engine::Engine::Reset();
    ASSERT_NE(TriedOnce::Get(), nullptr);
    // The count is 3 from the file, not the replaced 7, so the reset dropped the cached state but
    // kept the assets folder.
    EXPECT_EQ(TriedOnce::Get()->count, 3);
    EXPECT_EQ(log.Count("Missing configuration asset \"Tally\""), 1u);
}

}  // namespace
