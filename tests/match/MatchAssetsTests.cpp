/*
 * Loads the match's data assets and checks what their lookups return, for the shipped files, for
 * small JSON texts written in the tests and for a temporary directory. Parsed reads a text
 * straight into an asset object, so its errors reach the test as exceptions, while instance() goes
 * through the shared copy and answers null when loading fails. The fixture resets the engine
 * around each of its tests and clears the assets directory, since one of them redirects it.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "foundation/AssetReader.h"
#include "match/ArenaPrefabs.h"
#include "match/services/ArenaType.h"
#include "match/BallOutsideBounds.h"
#include "match/services/PlayerDeffinition.h"
#include "match/SeaTrigger.h"
#include "match/services/SinglePlayerBocceConfig.h"
#include "match/services/SinglePlayerRewards.h"
#include "match/StageConfig.h"
#include "tests/support/TestSupport.h"

namespace {

// The asset starts from its default values, so a field absent from the JSON keeps its default.
// Malformed content throws out of this function.
template <class T>
T Parsed(const char* json) {
    T asset;
    asset.ReadJson(AssetReader(nlohmann::json::parse(json), "test"));
    return asset;
}

class MatchAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        // Runs even when a test stops at a failed ASSERT, so a temporary directory set there does
        // not carry over to the next test.
        engine::Resources::SetAssetsDir({});
        engine::Engine::Reset();
    }
};

// Every arena type has its arena, each a court of engine objects with its out-of-bounds volume.
TEST_F(MatchAssetsTest, TheShippedAssetsGiveAnArenaPerTypeRewardsAndPresets) {
    const StageConfig* stages = StageConfig::instance();
    ASSERT_TRUE(stages);
    EXPECT_EQ(StageConfig::instance(), stages) << "cached";
    for (ArenaType type : {ArenaType::OldArena, ArenaType::DockArena, ArenaType::ParkArena}) {
        const engine::Prefab* prefab = stages->GetArena(static_cast<int>(type));
        ASSERT_TRUE(prefab);
        engine::SceneObject* arena = prefab->Instantiate();
        EXPECT_TRUE(arena->activeSelf());
        // The floor and boards must be solid for balls to rest on and bounce off, while the
        // out-of-bounds volume below must be a trigger, which reports a ball and lets it through.
        for (const char* solid : {"Floor", "BoardLeft", "BoardRight", "BoardBack"}) {
            engine::SceneObject* part = arena->FindChild(std::string("Court/") + solid);
            ASSERT_TRUE(part) << solid;
            EXPECT_FALSE(part->GetComponent<engine::BoxCollider>()->isTrigger());
        }
        auto* outside = arena->GetComponentInChildren<BallOutsideBounds>();
        ASSERT_TRUE(outside);
        EXPECT_TRUE(outside->GetComponent<engine::BoxCollider>()->isTrigger());
        // SeaTrigger derives from BallOutsideBounds, so the search by base type finds either kind.
        // The dock is the one arena that must have the sea variant.
        EXPECT_EQ(dynamic_cast<SeaTrigger*>(outside) != nullptr, type == ArenaType::DockArena);
    }

    const SinglePlayerRewards* rewards = SinglePlayerRewards::instance();
    ASSERT_TRUE(rewards);
    EXPECT_GT(rewards->ScoreLookUp(0), 0);
    EXPECT_GT(rewards->CoinsLookUp(0), 0);
    const SinglePlayerBocceConfig* presets = SinglePlayerBocceConfig::instance();
    ASSERT_TRUE(presets);
    EXPECT_GE(presets->bocce.size(), 2u);
}

TEST(MatchAssetLookupsTest, FirstMatchingEntryOrNothing) {
    // Mode 0 appears twice and the first entry wins, giving 1.5 and 20 rather than 9 and 90. A
    // mode without an entry gives zero for both values.
    const auto rewards = Parsed<SinglePlayerRewards>(
        R"({"roomRewards": [{"mode": 0, "Score": 1.5, "coins": 20}, {"mode": 0, "Score": 9, "coins": 90},
                            {"mode": 2, "Score": 2, "coins": 40}]})");
    EXPECT_FLOAT_EQ(rewards.ScoreLookUp(0), 1.5f);
    EXPECT_EQ(rewards.CoinsLookUp(0), 20);
    EXPECT_EQ(rewards.CoinsLookUp(2), 40);
    EXPECT_FLOAT_EQ(rewards.ScoreLookUp(3), 0);
    EXPECT_EQ(rewards.CoinsLookUp(3), 0);

    const auto stages = Parsed<StageConfig>(
        R"({"arenas": [{"type": 1, "obj": "DockArena"}, {"type": 1, "obj": "ParkArena"}]})");
    EXPECT_EQ(stages.GetArena(1), ArenaPrefabs::Find("DockArena"));
    EXPECT_EQ(stages.GetArena(0), nullptr) << "the scene's default arena then";
    // Arena names are resolved while the JSON is read, so an unknown name fails at load time and
    // not when a match asks for the arena.
    EXPECT_THROW(Parsed<StageConfig>(R"({"arenas": [{"type": 0, "obj": "Moon"}]})"), AssetReader::Error);

    // A preset index is taken modulo the presets; without presets there is none to apply.
    const auto presets = Parsed<SinglePlayerBocceConfig>(
        R"({"bocce": [{"parts": [{"lookIndex": 1, "type": 0}]}, {"parts": [{"lookIndex": 3, "type": 0}]}]})");
    // Index 3 with two presets gives 3 % 2 = 1, the second preset, whose lookIndex also happens to
    // be 3. The empty list further down has to be caught before the modulo, which would divide by
    // zero.
    EXPECT_EQ(presets.GetPreset(3), &presets.bocce[1]);
    EXPECT_EQ(presets.GetPreset(3)->parts[0].lookIndex, 3);
    EXPECT_EQ(Parsed<SinglePlayerBocceConfig>(R"({"bocce": []})").GetPreset(0), nullptr);
}

// Nothing is cached while the asset is missing, so a later use finds it once it is there.
TEST_F(MatchAssetsTest, AMissingAssetIsNullAndTriedAgain) {
    testsupport::TempDataDir assets;
    engine::Resources::SetAssetsDir(assets.Path());
    // This first lookup must fail before the file is written; the same call succeeding afterwards
    // shows that the null was not remembered.
    EXPECT_EQ(SinglePlayerRewards::instance(), nullptr);
    assets.WriteFile("SinglePlayerRewards.json", R"({"roomRewards": [{"mode": 1, "coins": 5}]})");
    ASSERT_TRUE(SinglePlayerRewards::instance());
    EXPECT_EQ(SinglePlayerRewards::instance()->CoinsLookUp(1), 5);

    // The capture has to exist before the load that fails. Through instance() the unknown arena
    // name becomes a log entry and a null result, not the exception seen when parsing directly.
    engine::Log::Capture log;
    assets.WriteFile("StageConfig.json", R"({"arenas": [{"type": 0, "obj": "Moon"}]})");
    EXPECT_EQ(StageConfig::instance(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("no arena named 'Moon'"));
}

// The opponent definitions nothing reads: set up as they load (the largest shown value of three skills),
// looked up with the index clamped; without the asset there are none.
TEST_F(MatchAssetsTest, OpponentDefinitionsKeepTheirLargestShownSkills) {
    EXPECT_EQ(PlayerDeffinition::instance(), nullptr);
    // Timing gives 1 / 0.5 = 2 for Ada and 1 / 0.1 = 10 for Bea, so 10 is kept. Reaction time
    // gives 4 and 1; the sign of -0.25 is dropped. Bea's horizontal 0.001 is raised to 0.01, which
    // limits the result to 100.
    auto players = Parsed<PlayerDeffinition>(R"({"players": [
        {"name": "Ada", "timing": {"median": 0.5}, "reactionTime": {"median": -0.25},
         "horizontalPosition": {"median": 0.2}},
        {"name": "Bea", "timing": {"median": 0.1}, "reactionTime": {"median": 1},
         "horizontalPosition": {"median": 0.001}, "powerFactor": 3}]})");
    // Each 1 / max(|median|, 0.01).
    EXPECT_FLOAT_EQ(players.maxTiming, 10);
    EXPECT_FLOAT_EQ(players.maxReactionTime, 4);
    EXPECT_FLOAT_EQ(players.maxHorizontalPosition, 100);
    // An index below the range gives the first player and one above it the last. Ada's JSON has no
    // speedFactor, so the default of 1 remains, and with no players at all there is nothing to
    // clamp to and the lookup gives null.
    EXPECT_EQ(players.definitionForIndex(-3)->name, "Ada");
    EXPECT_EQ(players.definitionForIndex(9)->name, "Bea");
    EXPECT_FLOAT_EQ(players.definitionForIndex(1)->powerFactor, 3);
    EXPECT_FLOAT_EQ(players.definitionForIndex(0)->speedFactor, 1);
    EXPECT_EQ(PlayerDeffinition().definitionForIndex(0), nullptr);
}

}  // namespace
