/*
 * Checks how a device's save record and the server's copy of it become one record. The generic
 * helpers that pick or merge two values are tested directly, with the remote value passed first
 * and the local one second. DefaultConflictResolution is tested per record type: a test encodes a
 * record into ServerCopies under a file name, then passes the local record, that object and the
 * same name, so the server side goes through real bytes. Each test starts from a reset engine with
 * a debug configuration.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "savedata/records/AchivementsDAO.h"
#include "savedata/records/LeagueDAO.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoCodec.h"
#include "savedata/ProtoModelExtensions.h"
#include "savedata/records/TournamentDAO.h"
#include "tests/support/TestSupport.h"

namespace {

using M = ProtoModelExtensions;
using R = QZResolveConflict;

// The server copies of a per-file sync, by file name.
struct ServerCopies : QZCloudSyncServerCopy {
    // A name that was not put in answers nullopt, which stands for a file the server does not
    // have.
    std::optional<std::vector<uint8_t>> GetServerBytes(const std::string& name) override {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return std::vector<uint8_t>(it->second.begin(), it->second.end());
    }
    // A record that cannot be encoded makes value() throw, so a test cannot go on with a missing
    // server copy by mistake.
    template <class T>
    void Put(const std::string& name, const T& record) {
        files[name] = proto::Encode(record).value();
    }
    // Holds encoded bytes, not records, so a test can also store bytes that do not decode.
    std::map<std::string, std::string> files;
};

class ConflictMergeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the configuration is put in place, and TearDown resets again so
        // that no engine state reaches the next test.
        engine::Engine::Reset();
        testsupport::UseConfig([](ConfigBase& c) { c.debug = true; });
    }
    void TearDown() override { engine::Engine::Reset(); }

    ServerCopies server;
};

// The type is what identifies an entry in a merge; gold and silver are the values being merged.
ScoreDAO Score(int type, int gold, int silver = 0) {
    return ScoreDAO{.tournamentType = type, .gold = gold, .silver = silver};
}

using Scores = std::optional<std::vector<ScoreDAO>>;

}  // namespace

// Entries are matched by tournament type, and a matched pair keeps the larger of each medal count:
// gold 1 and silver 9 against gold 2 and silver 0 give 2 and 9.
TEST_F(ConflictMergeTest, MergeCollapsesEveryRepeatedEntryIntoItsFirstPlace) {
    struct Case {
        const char* name;
        Scores remote, local, merged;
    };
    // In the third case the joined list has types 0, 1, 0, 2, 3. The second 0 is folded into the
    // first, raising its gold to 2, and the last entry, type 3, moves into the gap, giving 0, 1,
    // 3, 2. The order is part of the expectation.
    const std::vector<Case> cases = {
        {"one entry on both sides", std::vector{Score(0, 1), Score(1, 1, 9)},
         std::vector{Score(1, 2), Score(2, 2)}, std::vector{Score(0, 1), Score(1, 2, 9), Score(2, 2)}},
        {"three copies of one entry", std::vector{Score(0, 1), Score(0, 2)}, std::vector{Score(0, 3, 1)},
         std::vector{Score(0, 3, 1)}},
        // A removed duplicate's place is taken by the last element.
        {"order of survivors", std::vector{Score(0, 1), Score(1, 1)},
         std::vector{Score(0, 2), Score(2, 2), Score(3, 2)},
         std::vector{Score(0, 2), Score(1, 1), Score(3, 2), Score(2, 2)}},
        {"remote empty", std::vector<ScoreDAO>{}, std::vector{Score(1, 1)}, std::vector{Score(1, 1)}},
        {"local none", std::vector{Score(1, 1)}, std::nullopt, std::vector{Score(1, 1)}},
        {"both none", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The merge gets named copies so that the checks below can prove it leaves both of its
        // inputs unchanged.
        Scores remote = c.remote, local = c.local;
        EXPECT_EQ(R::ResolveConflictMerge(remote, local, M::ScoreDAOMerger()), c.merged);
        EXPECT_EQ(remote, c.remote);
        EXPECT_EQ(local, c.local);
    }

    // With both lists missing only the remote one is reported, so the first call logs one message,
    // not two.
    engine::Log::Capture capture;
    R::ResolveConflictMerge(Scores(), Scores(), M::ScoreDAOMerger());
    R::ResolveConflictMerge(Scores(std::vector{Score(1, 1)}), Scores(), M::ScoreDAOMerger());
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"remote null", "local null"}));
}

TEST_F(ConflictMergeTest, PrimitivesGiveTiesToLocal) {
    // Equal in order but told apart by tag.
    struct Tagged {
        int value;
        char tag;
        bool operator<(const Tagged& o) const { return value < o.value; }
        bool operator>(const Tagged& o) const { return value > o.value; }
    };
    // The tag shows which side was returned; with plain numbers a tie would look the same either
    // way.
    EXPECT_EQ(R::ResolveConflictTakeMax(Tagged{5, 'r'}, Tagged{5, 'l'}).tag, 'l');
    EXPECT_EQ(R::ResolveConflictTakeMin(Tagged{5, 'r'}, Tagged{5, 'l'}).tag, 'l');
    EXPECT_EQ(R::ResolveConflictTakeMin(3, 7), 3);
    // 2 to the power of 40 does not fit in 32 bits, so this also fails if the value is narrowed on
    // its way.
    EXPECT_EQ(R::ResolveConflictTakeMax(int64_t(1) << 40, int64_t(7)), int64_t(1) << 40);

    std::optional<int> none, remote = 1, local = 2;
    EXPECT_EQ(R::ResolveConflictTakeLocalClassIfNotNull(remote, local), 2);
    // The preferred side only wins when it holds a value; otherwise the other side is taken.
    EXPECT_EQ(R::ResolveConflictTakeLocalClassIfNotNull(remote, none), 1);
    EXPECT_EQ(R::ResolveConflictTakeRemoteClassIfNotNull(remote, local), 1);
    EXPECT_EQ(R::ResolveConflictTakeRemoteClassIfNotNull(none, local), 2);

    std::optional<std::vector<int>> empty = std::vector<int>{}, one = std::vector{1}, two = std::vector{2};
    EXPECT_EQ(R::ResolveConflictTakeLocalListIfNotEmpty(one, two), two);
    // For lists, an empty one counts as having nothing, just like a missing one, so it cannot wipe
    // out the other side's entries.
    EXPECT_EQ(R::ResolveConflictTakeLocalListIfNotEmpty(one, empty), one);
    EXPECT_EQ(R::ResolveConflictTakeRemoteListIfNotEmpty(one, two), one);
    EXPECT_EQ(R::ResolveConflictTakeRemoteListIfNotEmpty(std::optional<std::vector<int>>(), two), two);
}

TEST_F(ConflictMergeTest, ElementMergers) {
    // Items match by name alone, whatever their counts. The remote item then wins whole, even with
    // the lower count of 1 against 5, so counts are neither added nor compared.
    OwnedItemDAO remoteItem{.name = "cue", .count = 1}, localItem{.name = "cue", .count = 5};
    EXPECT_TRUE(M::OwnedItemDAOMerger().MyEquals(remoteItem, localItem));
    EXPECT_EQ(M::OwnedItemDAOMerger().MyResolver(remoteItem, localItem), remoteItem);

    // Each number takes its own maximum: stars 3 and 9 plays come from the first, the best score 7
    // from the second, so the result equals neither input.
    CarrerStageDAO a{.name = "s", .stars = 3, .bestScore = 1, .timesPlayed = 9};
    CarrerStageDAO b{.name = "s", .stars = 1, .bestScore = 7, .timesPlayed = 2};
    EXPECT_EQ(M::CarrerStageDAOMerger().MyResolver(a, b),
              (CarrerStageDAO{.name = "s", .stars = 3, .bestScore = 7, .timesPlayed = 9}));
    EXPECT_FALSE(M::CarrerStageDAOMerger().MyEquals(a, CarrerStageDAO{.name = "t"}));

    // Unlike stages, a group is taken whole from the side with more played games.
    CareerGroupDAO first{.playedGames = 4, .wonGames = 1, .id = 2};
    CareerGroupDAO second{.playedGames = 4, .wonGames = 3, .id = 2};
    EXPECT_EQ(M::CareerGroupDAOMerger().MyResolver(first, second), second);  // a tie takes the second
    first.playedGames = 5;
    // With 5 games against 4 the first wins, although it has fewer won games; wins do not decide.
    EXPECT_EQ(M::CareerGroupDAOMerger().MyResolver(first, second), first);
}

// Counters are the server's total plus the device's change since the last sync. The device's own
// totals, 7 coins and 1 dollar here, do not enter the sum.
TEST_F(ConflictMergeTest, PlayerModelAddsWhatWasEarnedSinceTheLastSync) {
    PlayerModel remote;
    remote.coins = 100;
    remote.orvaneDollars = 10;
    remote.gamesWon = 3.5f;
    remote.name = "cloud";
    remote.shownTutorial = true;
    remote.timeToNextFreeCoins = 5;
    remote.look = std::vector<CharacterLookProperty>{CharacterLookProperty{.type = 1}};
    remote.diamonds = 99;
    server.Put("player.bytes", remote);

    PlayerModel local;
    local.coins = 7;
    local.coinsSinceLastSync = -150;
    local.orvaneDollars = 1;
    local.dollarsSinceLastSync = 5;
    local.gamesWonSinceLastSync = -4.0f;
    local.name = "device";
    local.lookChosen = true;
    local.timeToNextFreeCoins = 5;
    local.skills = std::vector<SkillLevel>{SkillLevel{.level = 2}};
    local.look = std::vector<CharacterLookProperty>{CharacterLookProperty{.type = 2}};
    local.purchases = std::vector<InAppPurchaseDAO>(1);
    local.diamonds = 4;

    std::optional<PlayerModel> merged = M::DefaultConflictResolution(local, server, "player.bytes");
    ASSERT_TRUE(merged.has_value());
    // 100 - 150 is -50, and coins stop at 0.
    EXPECT_EQ(merged->coins, 0);
    EXPECT_EQ(merged->orvaneDollars, 15);
    // 3.5 - 4 stays negative: this counter has no floor as coins do.
    EXPECT_FLOAT_EQ(merged->gamesWon, -0.5f);
    EXPECT_EQ(merged->name, "cloud");
    // Each of the two flags is set on one side only, and both come out set.
    EXPECT_TRUE(merged->shownTutorial);
    EXPECT_TRUE(merged->lookChosen);
    EXPECT_EQ(merged->skills, local.skills);  // remote has none
    // Both sides have a look, and the server's wins even though the look was chosen on the device.
    EXPECT_EQ(merged->look, remote.look);
    // The change since the last sync is carried over as it was, so the merge itself does not clear
    // it. Merging the same result again would count the change twice.
    EXPECT_EQ(merged->coinsSinceLastSync, -150);
    EXPECT_EQ(merged->purchases, local.purchases);
    EXPECT_EQ(merged->diamonds, 4);  // named by no rule

    // The sum saturates instead of overflowing.
    local.coinsSinceLastSync = std::numeric_limits<int32_t>::max();
    // 100 + 2147483647 is past the 32-bit range. A wrapped sum would be negative and could end up
    // as 0 coins.
    EXPECT_EQ(M::DefaultConflictResolution(local, server, "player.bytes")->coins,
              std::numeric_limits<int32_t>::max());
    // Without a local record the server's is returned whole.
    EXPECT_EQ(M::DefaultConflictResolution(std::optional<PlayerModel>(), server, "player.bytes"), remote);
}

TEST_F(ConflictMergeTest, AMissingOrUndecodableServerCopyKeepsTheLocalRecord) {
    // Tag 0A announces a field of 5 bytes, and none follow, so decoding fails whatever the record
    // type.
    server.files["bad.bytes"] = "\x0A\x05";  // a length past the end
    // The second name is not stored at all. Both failures must end the same way for each of the
    // four record types.
    for (const char* file : {"bad.bytes", "none.bytes"}) {
        SCOPED_TRACE(file);
        PlayerModel player;
        // Each local record gets something that differs from a default one, so an empty record
        // returned in its place would be noticed.
        player.coins = 3;
        EXPECT_EQ(M::DefaultConflictResolution(player, server, file), player);
        AchivementsDAO missions;
        missions.achivements = std::vector<AchivementDAO>(2);
        EXPECT_EQ(M::DefaultConflictResolution(missions, server, file), missions);
        LeagueDAO league;
        league.leagueLevel = 2;
        EXPECT_EQ(M::DefaultConflictResolution(league, server, file), league);
        CarrerDAO career;
        career.flag = 1;
        EXPECT_EQ(M::DefaultConflictResolution(career, server, file), career);
    }
}

// Achievements are paired by position, not by name: the two sides use different names here and are
// still merged.
TEST_F(ConflictMergeTest, AchievementsMergeIndexByIndex) {
    AchivementsDAO remote;
    // Three remote entries against five local ones leave two positions without a partner.
    remote.achivements = std::vector<AchivementDAO>(3, {.numStepsCompleted = 10, .name = "r"});
    server.Put("storyachivements.bytes", remote);
    std::vector<AchivementDAO> mine;
    for (int i = 0; i < 5; ++i)
        mine.push_back({.numStepsCompleted = i, .numStepsReported = 4, .name = "l", .numTimesCompleted = 1});
    AchivementsDAO local;
    local.achivements = mine;

    auto merged = M::DefaultConflictResolution(local, server, "storyachivements.bytes");
    ASSERT_TRUE(merged && merged->achivements);
    ASSERT_EQ(merged->achivements->size(), 5u);
    // The steps 10 beat the local 0, 1 and 2, and the name is the server's. The reported steps 4
    // and the completion count 1 come from the device, as the server holds 0 for both.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ((*merged->achivements)[i],
                  (AchivementDAO{
                      .numStepsCompleted = 10, .numStepsReported = 4, .name = "r", .numTimesCompleted = 1}));
    // Positions past the end of the server's list keep the local entries, so a shorter server list
    // cannot drop progress.
    EXPECT_EQ((*merged->achivements)[3], (*local.achivements)[3]);
    EXPECT_EQ((*merged->achivements)[4], (*local.achivements)[4]);

    engine::Log::Capture capture;
    // A record without a list encodes and decodes well, so this is not the failed-copy case: the
    // resolver sees a list on one side only and returns that side's whole record, logging which.
    server.Put("empty.bytes", AchivementsDAO{});
    EXPECT_EQ(M::DefaultConflictResolution(local, server, "empty.bytes"), local);
    EXPECT_EQ(M::DefaultConflictResolution(AchivementsDAO{}, server, "storyachivements.bytes"), remote);
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Resolver: returning local achievements",
                                                         "Resolver: returning remote achievements"}));
}

TEST_F(ConflictMergeTest, ListRecordsMergeTheirEntries) {
    // The item b is on both sides with counts 1 and 2; the server's 1 is kept, and c is added at
    // the end from the device.
    OwnedItemsDAO remoteItems;
    remoteItems.ownedItems = std::vector<OwnedItemDAO>{{.name = "a", .count = 1}, {.name = "b", .count = 1}};
    remoteItems.usedItems = std::vector<UsedItemDAO>{{.name = "cloud"}};
    server.Put("items", remoteItems);
    OwnedItemsDAO localItems;
    localItems.ownedItems = std::vector<OwnedItemDAO>{{.name = "b", .count = 2}, {.name = "c", .count = 2}};
    localItems.usedItems = std::vector<UsedItemDAO>{{.name = "device"}};
    auto items = M::DefaultConflictResolution(localItems, server, "items");
    ASSERT_TRUE(items && items->ownedItems);
    EXPECT_EQ(*items->ownedItems,
              (std::vector<OwnedItemDAO>{
                  {.name = "a", .count = 1}, {.name = "b", .count = 1}, {.name = "c", .count = 2}}));
    // Used items are not merged entry by entry: the device's list stands.
    EXPECT_EQ(items->usedItems, localItems.usedItems);
    // With no lists on the device the server's record comes back in full, its used items included.
    EXPECT_EQ(M::DefaultConflictResolution(OwnedItemsDAO{}, server, "items"), remoteItems);

    CareerDAO remoteCareer;
    remoteCareer.groups = std::vector<CareerGroupDAO>{{.playedGames = 9, .id = 1}};
    server.Put("career", remoteCareer);
    CareerDAO localCareer;
    // Group 1 goes to the server with 9 games against 2, while group 2 exists only on the device
    // and is kept.
    localCareer.groups = std::vector<CareerGroupDAO>{{.playedGames = 2, .id = 1}, {.id = 2}};
    auto career = M::DefaultConflictResolution(localCareer, server, "career");
    EXPECT_EQ(career->groups, (std::vector<CareerGroupDAO>{{.playedGames = 9, .id = 1}, {.id = 2}}));

    TournamentScoreDAO remoteMedals;
    remoteMedals.participants = std::vector{Score(0, 3)};
    server.Put("medals", remoteMedals);
    TournamentScoreDAO localMedals;
    // Gold 1 against 3 and silver 2 against 0 give 3 and 2, one value from each side.
    localMedals.participants = std::vector{Score(0, 1, 2)};
    EXPECT_EQ(M::DefaultConflictResolution(localMedals, server, "medals")->participants,
              std::vector{Score(0, 3, 2)});

    // The stage list: remote's flag and name; a list on one side only is taken as it is.
    CarrerDAO remoteStages;
    remoteStages.flag = 4;
    remoteStages.name = "cloud";
    server.Put("stages", remoteStages);
    CarrerDAO localStages;
    localStages.name = "device";
    localStages.stages = std::vector<CarrerStageDAO>{{.name = "s", .stars = 1}};
    auto stages = M::DefaultConflictResolution(localStages, server, "stages");
    EXPECT_EQ(stages->flag, 4);
    EXPECT_EQ(stages->name, "cloud");
    EXPECT_EQ(stages->stages, localStages.stages);
}

// These two records are not merged: one side is taken whole. A league level of 1 on the device
// gives way to the server's 5.
TEST_F(ConflictMergeTest, LeagueTakesTheServerCopyAndATournamentStaysLocal) {
    LeagueDAO remote;
    remote.leagueLevel = 5;
    server.Put("league.bytes", remote);
    LeagueDAO local;
    local.leagueLevel = 1;
    EXPECT_EQ(M::DefaultConflictResolution(local, server, "league.bytes"), remote);

    TournamentDAO cloud;
    cloud.stage = "final";
    server.Put("tournament-0.bytes", cloud);
    TournamentDAO running;
    running.machesPlayed = 2;
    // The server copy exists and decodes, yet a tournament in progress is not mixed with it or
    // replaced by it.
    EXPECT_EQ(M::DefaultConflictResolution(running, server, "tournament-0.bytes"), running);
}
