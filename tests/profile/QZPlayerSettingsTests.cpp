/*
 * Exercises the player's profile together with the file it is kept in. The fixture installs a
 * small level table, rank map and configuration; a test then takes the profile singleton, whose
 * first use loads player.bytes or writes a fresh record, changes it, and decodes the file again to
 * see what was really saved. A file meant to be found at load therefore has to be stored before
 * the first instance() call. The tests of ranks, levels and migration instead write straight into
 * the model, since those values are worked out from it when asked for.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/Boot.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/QZFileIO.h"
#include "foundation/QZFormat.h"
#include "platform/QZNotificationCenter.h"
#include "profile/LevelSystem.h"
#include "profile/QZPlayerSettings.h"
#include "profile/RankConversion.h"
#include "savedata/ProtoIO.h"
#include "tests/profile/ProfileFixture.h"

namespace {

class PlayerSettingsTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        auto levels = std::make_unique<LevelSystem>();
        // Level 1 starts at 1 game won and level 5 at 9, which leaves levels 2 to 4 to
        // interpolation: each further level costs (9 - 1) / (5 - 1) = 2 wins, so level 2 starts at
        // 3.
        levels->points = {{1, 1.0f, "One"}, {5, 9.0f, "Five"}};
        LevelSystem::SetInstanceForTests(std::move(levels));
        auto ranks = std::make_unique<RankConversion>();
        // Each entry pairs a legacy rank with the levels it covers: rank 3 holds levels 2 to 5.
        // Migration turns rank 3 into level 2, the first of its list, and OldRankName goes the
        // other way, from level 2 to rank 3.
        ranks->map = {{0, {0}}, {2, {1}}, {3, {2, 3, 4, 5}}};
        RankConversion::SetInstanceForTests(std::move(ranks));
    }

    void Configure(ConfigBase& config) override {
        config.coinsCap = 1000;
        config.coinsForLike = 40;
        config.promotionCoins = 0;
        config.canUseRate = true;
    }

    // Decodes the file anew, so it shows what was saved and not what the profile holds in memory.
    // A failed load fails the test but still returns a default record, because an ASSERT can't be
    // used in a function that returns a value.
    static PlayerModel Stored() {
        std::optional<PlayerModel> stored;
        EXPECT_TRUE(ProtoIO::LoadFromFile(QZPlayerSettings::PlayerFilename, stored));
        return stored.value_or(PlayerModel{});
    }

    static void Store(const PlayerModel& model) {
        ASSERT_TRUE(ProtoIO::SaveToFile(QZPlayerSettings::PlayerFilename, model));
    }
};

TEST_F(PlayerSettingsTest, FreshProfileWhenTheFileIsMissing) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    ASSERT_TRUE(QZFileIO::instance().FileExists("player.bytes"));
    const PlayerModel stored = Stored();
    // Exact equality works because the clock is frozen, and a stamp taken from local time would be
    // two hours off.
    EXPECT_EQ(stored.creationTime, engine::Clock::UtcNowTicks());
    EXPECT_EQ(stored.version, 0);
    EXPECT_EQ(profile.Model(), stored);
    EXPECT_EQ(profile.GetName(), "You");
    EXPECT_EQ(profile.Name(), "Anonymous");
    EXPECT_FALSE(QZFileIO::instance().FileExists("player.bytes.bad"));
    EXPECT_EQ(&QZPlayerSettings::instance(), &profile);
}

TEST_F(PlayerSettingsTest, FreshProfileWhenTheFileDoesNotDecodeKeepsTheBadBytes) {
    // Eleven bytes with the continuation bit set: a protobuf varint has at most ten, so not even
    // the first tag can be read.
    const std::string corrupt = testsupport::FromHex("FF FF FF FF FF FF FF FF FF FF FF");
    dataDir.WriteFile("player.bytes", corrupt);
    engine::Log::Capture log;
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    EXPECT_EQ(dataDir.ReadFile("player.bytes.bad"), corrupt);
    EXPECT_TRUE(log.ContainsSubstring("player.bytes.bad"));
    const PlayerModel stored = Stored();
    EXPECT_EQ(stored.creationTime, engine::Clock::UtcNowTicks());
    EXPECT_EQ(profile.Model(), stored);
    EXPECT_EQ(profile.Model().coins, 0);
}

TEST_F(PlayerSettingsTest, ExistingFileIsLoadedAsItIs) {
    auto saved = std::make_unique<PlayerModel>();
    saved->name = std::string("Ann");
    saved->coins = 77;
    saved->creationTime = 12345;
    Store(*saved);
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    EXPECT_EQ(profile.Model(), *saved);
    EXPECT_EQ(profile.GetName(), "Ann");
}

class PromotedPlayerTest : public PlayerSettingsTest {
protected:
    void Configure(ConfigBase& config) override {
        PlayerSettingsTest::Configure(config);
        config.promotionCoins = 5000;
    }
};

// Off Android every fresh profile counts as the free-app promotion's.
TEST_F(PromotedPlayerTest, PromotionCoinsAreGivenAboveTheCapOnAFreshProfile) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    EXPECT_TRUE(profile.Model().isPromotedUser);
    // The gift goes in whole although coinsCap is 1000, and it is saved with the fresh record
    // rather than at the next change.
    EXPECT_EQ(profile.Model().coins, 5000);
    EXPECT_EQ(Stored().coins, 5000);
}

TEST_F(PlayerSettingsTest, TextsNameThePlayer) {
    app::InstallServices();
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    EXPECT_EQ(QZFormat::FormatText(std::string("Well played, [name]!")), "Well played, You!");
    profile.SetName("lucia");
    EXPECT_EQ(QZFormat::FormatText(std::string("Well played, [name]!")), "Well played, Lucia!");
}

TEST_F(PlayerSettingsTest, MutatorsSaveAtOnce) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.SetName("");
    EXPECT_EQ(profile.GetName(), "You");
    EXPECT_EQ(profile.Name(), "");
    profile.SetName("Bea");
    profile.PickFlag(9);
    profile.SetCanCloudSync(true);
    profile.ReceiveCoins(30);
    profile.BuyItemCoins(10);
    profile.ReceiveQZDollars(4);
    PlayerModel stored = Stored();
    EXPECT_EQ(stored.name, "Bea");
    EXPECT_EQ(stored.flag, 9);
    EXPECT_TRUE(stored.canCloudSync);
    EXPECT_EQ(stored.coins, 20);
    EXPECT_EQ(stored.orvaneDollars, 4);

    // Messages are a list and not a set: of two equal entries one removal takes one, and the match
    // is case-sensitive.
    profile.addMultiplayerMessage("Nice!");
    profile.addMultiplayerMessage("Nice!");
    profile.addMultiplayerMessage("Oops");
    EXPECT_TRUE(profile.isMessageFavourite("Nice!"));
    EXPECT_FALSE(profile.isMessageFavourite("nice!"));
    profile.removeMultiplayerMessage("Nice!");
    EXPECT_EQ(Stored().multiplayerMessages, (std::vector<std::string>{"Nice!", "Oops"}));
}

TEST_F(PlayerSettingsTest, UsedItemsAndLooksKeepOneEntryPerType) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    using Type = QZPlayerSettings::UsedItemType;
    EXPECT_EQ(profile.GetUsedItemId(Type::BocceBall), "");
    profile.SetUsedItem(Type::BocceBall, "BOCCE_BALL_Red");
    profile.SetUsedItem(Type::BocceBall, "BOCCE_BALL_Blue");
    EXPECT_EQ(profile.GetUsedItemId(Type::BocceBall), "BOCCE_BALL_Blue");
    ASSERT_EQ(Stored().usedItems->size(), 1u);

    // Asking for a type with no entry makes one with index 0 and saves it, so this read already
    // changes the file. SaveBocceProperty then updates that same entry.
    EXPECT_EQ(profile.BoccePropertyForType(BoccePropertyType::BocceBall).activeIndex, 0);
    ASSERT_EQ(Stored().look->size(), 1u);
    profile.SaveBocceProperty(3, BoccePropertyType::BocceBall);
    const PlayerModel stored = Stored();
    ASSERT_EQ(stored.look->size(), 1u);
    EXPECT_EQ(stored.look->front().activeIndex, 3);
}

TEST_F(PlayerSettingsTest, RoomEntriesAreMadeOnceAndSaved) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.DataForRoom("Rome").timesPlayed = 2;
    profile.Save();
    EXPECT_EQ(profile.DataForRoom("Rome").timesPlayed, 2);
    // Making the entry saves by itself: the file has both rooms with no further Save() call, and
    // Rome keeps its place and count.
    profile.DataForRoom("Paris");
    const PlayerModel stored = Stored();
    ASSERT_EQ(stored.multiplayerRoomsData->rooms->size(), 2u);
    EXPECT_EQ(stored.multiplayerRoomsData->rooms->front().timesPlayed, 2);
}

TEST_F(PlayerSettingsTest, ReloadPointsTheWalletAtTheNewRecord) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    auto server = std::make_unique<PlayerModel>();
    server->coins = 100;
    server->name = std::string("Cloud");
    Store(*server);
    profile.ReloadModel();
    EXPECT_EQ(profile.GetName(), "Cloud");
    // If the wallet still pointed at the old record, these 5 coins would miss the reloaded 100, so
    // both the model and the file must say 105.
    profile.ReceiveCoins(5);
    EXPECT_EQ(profile.Model().coins, 105);
    EXPECT_EQ(Stored().coins, 105);
}

TEST_F(PlayerSettingsTest, ResetDataLeavesAnEmptyRecord) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.SetName("Dan");
    profile.ResetData();
    // A reset differs from a fresh profile: the record equals a default one, with no creation time
    // stamped in.
    EXPECT_EQ(profile.Model(), PlayerModel{});
    EXPECT_EQ(Stored(), PlayerModel{});
    profile.ReceiveCoins(3);
    EXPECT_EQ(Stored().coins, 3);
}

TEST_F(PlayerSettingsTest, LegacyRankTable) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    struct Case {
        int score;
        int rank;
        float progress;
    };
    // Score 299 is 299/300 of the way through rank 0. At 300 the rank is already 2, with progress
    // measured from 150, the score needed for rank 1, up to 1200: (300 - 150) / (1200 - 150) =
    // 150/1050. Rank 10 starts at 300 * 512 with progress 0, and far beyond 300 * 1024 its
    // progress stays at 1.
    for (const Case& c : {Case{0, 0, 0.0f}, Case{299, 0, 299.0f / 300.0f}, Case{300, 2, 150.0f / 1050.0f},
                          Case{1200, 3, 0.0f}, Case{300 * 512 - 1, 9, (300.0f * 256 - 1) / (300.0f * 256)},
                          Case{300 * 512, 10, 0.0f}, Case{300 * 1024 * 4, 10, 1.0f}}) {
        SCOPED_TRACE(c.score);
        profile.Model().score = c.score;
        EXPECT_EQ(profile.Rank(), c.rank);
        EXPECT_NEAR(profile.RankProgress(), c.progress, 1e-6);
        EXPECT_EQ(profile.isMaxRankReached(), c.rank == 10);
    }
    EXPECT_EQ(QZPlayerSettings::ScoreNeededForRank(-1), 0);
    EXPECT_EQ(QZPlayerSettings::ScoreNeededForRank(1), 150);
    EXPECT_EQ(QZPlayerSettings::ScoreNeededForRank(10), 300 * 1024);
    EXPECT_EQ(profile.NameForRank(-3), "Trainee");
    EXPECT_EQ(profile.NameForRank(3), "Proffesional");
    EXPECT_EQ(profile.NameForRank(10), "Champion");
}

TEST_F(PlayerSettingsTest, LevelAndProgressAtTheTablePoints) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    struct Case {
        float gamesWon;
        int level;
        float progress;
        const char* name;
    };
    // Between the points progress is interpolated: at 2 wins, 1 + (2 - 1) / 8 * 4 = 1.5. Below the
    // first point it runs from 0, so half a win gives 0.5, and past the last it stays at 5. The
    // level is the whole part, while the name belongs to the last point reached: 3 wins give level
    // 2 but still the name One.
    for (const Case& c :
         {Case{0.0f, 0, 0.0f, "First-timer"}, Case{0.5f, 0, 0.5f, "First-timer"}, Case{1.0f, 1, 1.0f, "One"},
          Case{2.0f, 1, 1.5f, "One"}, Case{3.0f, 2, 2.0f, "One"}, Case{4.0f, 2, 2.5f, "One"},
          Case{9.0f, 5, 5.0f, "Five"}, Case{20.0f, 5, 5.0f, "Five"}}) {
        SCOPED_TRACE(c.gamesWon);
        profile.Model().gamesWon = c.gamesWon;
        EXPECT_EQ(profile.Level(), c.level);
        EXPECT_FLOAT_EQ(profile.LevelProgress(), c.progress);
        EXPECT_EQ(profile.LevelName(), c.name);
        EXPECT_EQ(profile.IsMaxLevelReached(), c.gamesWon >= 9.0f);
    }
}

TEST_F(PlayerSettingsTest, BrokenLevelTablesGiveLevelZeroWithoutDividingByZero) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.Model().gamesWon = 2.0f;
    std::vector<std::unique_ptr<LevelSystem>> tables;
    // Three tables in turn: none at all, one with no points, and one whose two points share level
    // 2, with 2 wins falling between them.
    tables.push_back(nullptr);
    tables.push_back(std::make_unique<LevelSystem>());
    tables.push_back(std::make_unique<LevelSystem>());
    tables.back()->points = {{2, 1.0f, "Two"}, {2, 5.0f, "Still two"}};
    for (auto& table : tables) {
        // Read before the move, which leaves the pointer null whatever the table was.
        const bool present = table != nullptr;
        LevelSystem::SetInstanceForTests(std::move(table));
        engine::Log::Capture log;
        const float progress = profile.LevelProgress();
        EXPECT_TRUE(std::isfinite(progress));
        EXPECT_EQ(progress, static_cast<float>(profile.Level()));
        if (present) {
            EXPECT_TRUE(log.ContainsSubstring("progress left at the level"));
        }
    }
    LevelSystem::SetInstanceForTests(nullptr);
    EXPECT_EQ(profile.Level(), 0);
    EXPECT_EQ(profile.LevelName(), "First-timer");
    EXPECT_FALSE(profile.IsMaxLevelReached());
}

TEST_F(PlayerSettingsTest, MigrationFromEachVersion) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // The steps add up from the stored version: below 1 the rating becomes 600, below 2 the wins
    // are worked out from the old score, below 3 the messages are emptied. A negative version runs
    // all of them, and version 5 stays 5, so the number is raised to 3 but not lowered to it.
    struct Case {
        int version;
        float elo;
        float gamesWon;
        bool messagesEmptied;
        int versionAfter;
    };
    // score 1200 is legacy rank 3 with no progress: the table's level 2, which starts at 3 games won.
    for (const Case& c : {Case{0, 600.0f, 3.0f, true, 3}, Case{-2, 600.0f, 3.0f, true, 3},
                          Case{1, 1234.0f, 3.0f, true, 3}, Case{2, 1234.0f, 7.5f, true, 3},
                          Case{3, 1234.0f, 7.5f, false, 3}, Case{5, 1234.0f, 7.5f, false, 5}}) {
        SCOPED_TRACE(c.version);
        PlayerModel& model = profile.Model();
        model = PlayerModel{};
        model.version = c.version;
        model.score = 1200;
        model.eloRating = 1234.0f;
        model.gamesWon = 7.5f;
        model.multiplayerMessages = std::vector<std::string>{"Hi"};
        profile.UpdateModel();
        EXPECT_EQ(model.eloRating, c.elo);
        EXPECT_FLOAT_EQ(model.gamesWon, c.gamesWon);
        const auto expected = c.messagesEmptied ? std::vector<std::string>{} : std::vector<std::string>{"Hi"};
        EXPECT_EQ(model.multiplayerMessages, expected);
        EXPECT_EQ(model.version, c.versionAfter);
        // The save happens even when no step ran: after the row for version 3, only a save by
        // UpdateModel can turn the file's version into 5.
        const PlayerModel stored = Stored();
        EXPECT_EQ(stored.version, c.versionAfter);
        EXPECT_EQ(stored.eloRating, c.elo);
        EXPECT_FLOAT_EQ(stored.gamesWon, c.gamesWon);
        EXPECT_EQ(stored.multiplayerMessages.value_or(std::vector<std::string>{}), expected);
    }
}

TEST_F(PlayerSettingsTest, OldRankNameFollowsTheLevel) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // No wins mean level 0, which the map puts under rank 0; 3 wins mean level 2, listed under
    // rank 3. The legacy score has no part in it.
    profile.Model().gamesWon = 0.0f;
    EXPECT_EQ(profile.OldRankName(), "Trainee");
    profile.Model().gamesWon = 3.0f;
    EXPECT_EQ(profile.OldRankName(), "Proffesional");
}

TEST_F(PlayerSettingsTest, RateAndLikeAreRewardedOnce) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    QZNotificationCenter* center = QZNotificationCenter::instance();
    ASSERT_NE(center, nullptr);
    // Starting at 980, the like's 40 coins are cut at the cap: 1020 becomes 1000. The rating
    // before it adds no coins.
    profile.Model().coins = 980;
    center->Broadcast("Rate.Success");
    EXPECT_TRUE(profile.Model().playerRatedApp);
    EXPECT_EQ(profile.Model().coins, 980);
    center->Broadcast("Like.Success");
    EXPECT_TRUE(profile.Model().playerLikedFacebookPage);
    EXPECT_EQ(profile.Model().coins, 1000);
    // Emptying the wallet makes a second reward visible: at the cap, further coins would be cut
    // off and leave no trace.
    profile.Model().coins = 0;
    center->Broadcast("Like.Success");
    center->Broadcast("Rate.Success");
    center->Broadcast("Something.Else");
    EXPECT_EQ(profile.Model().coins, 0);
    const PlayerModel stored = Stored();
    EXPECT_TRUE(stored.playerRatedApp);
    EXPECT_TRUE(stored.playerLikedFacebookPage);
    EXPECT_EQ(profile.CoinsForLike(), 40);
}

TEST_F(PlayerSettingsTest, RatePromptNeedsNetworkNoRatingTheSettingAndTwoGames) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.Model().arcadeGamesPlayed = 1;
    EXPECT_FALSE(profile.CanUseRate());
    profile.Model().multiplayerLoses = 1;
    EXPECT_EQ(profile.TotalGamesPlayed(), 2);
    EXPECT_TRUE(profile.CanUseRate());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(profile.CanUseRate());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(profile.CanUseRate());
    profile.Model().playerRatedApp = true;
    EXPECT_FALSE(profile.CanUseRate());
}

TEST_F(PlayerSettingsTest, GameCountDoesNotOverflow) {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // The true sum is 10 past the int32 maximum, so the total has to stop at 2147483647 instead of
    // wrapping.
    profile.Model().leagueGamesPlayed = std::numeric_limits<int32_t>::max();
    profile.Model().arcadeGamesPlayed = 10;
    EXPECT_EQ(profile.TotalGamesPlayed(), std::numeric_limits<int32_t>::max());
}

}  // namespace
