/*
 * Checks the game's conflict resolver: which files it offers for syncing and what it does once
 * server files have replaced the local ones. After such a write the objects that own the records
 * still hold the old ones in memory, so OnConflict has them load again. One test goes through the
 * real owners and real files. Another swaps in a list of recording callbacks through Service to
 * see the order of the calls alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/QZPrizesBackend.h"
#include "engine/core/Engine.h"
#include "platform/InAppAdLog.h"
#include "profile/LeagueController.h"
#include "profile/PlayerInventory.h"
#include "profile/QZPlayerSettings.h"
#include "profile/QZStoryAchivementsController.h"
#include "profile/TournamentController.h"
#include "savedata/ConflictResolverQZBocce.h"
#include "savedata/ProtoIO.h"
#include "savedata/SyncedRecordOwners.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Files = std::vector<std::string>;

class ConflictResolverQZBocceTest : public ProfileFixture {};

TEST_F(ConflictResolverQZBocceTest, TheShippedResolverNamesTheSavedFilesAndTheTournamentsJoinWhenAsked) {
    // The installed instance is known only by its base type. The cast also proves that it is this
    // resolver, and the assertion stops the test before a null pointer is used.
    auto* shipped = dynamic_cast<ConflictResolverQZBocce*>(ConflictResolverBase::instance());
    ASSERT_NE(shipped, nullptr);
    // The lists are compared as vectors, so the order of the names counts as well as the names.
    const Files saved = {
        "AdLog.bytes",  "winningsDao.bytes", "storyachivements.bytes", "tournamentScores.bytes",
        "player.bytes", "league.bytes",      "playerInventory.bytes"};
    EXPECT_EQ(shipped->filesToSync, saved);
    EXPECT_TRUE(shipped->syncTournaments);
    Files all = saved;
    all.insert(all.end(), {"tournament-0.bytes", "tournament-1.bytes", "tournament-2.bytes"});
    EXPECT_EQ(shipped->FilesToSync(), all);

    // The full list was asked for just before. Getting the short one now shows that the tournament
    // files are put together per call and were not added to filesToSync for good.
    shipped->syncTournaments = false;
    EXPECT_EQ(shipped->FilesToSync(), saved);
}

TEST_F(ConflictResolverQZBocceTest, AfterServerFilesWereWrittenEveryOwnerHoldsThem) {
    // Every owner has its record in memory before the files change under it.
    InAppAdLog& ads = InAppAdLog::instance();
    // Fetching the owners before the saves matters: an owner first created afterwards would read
    // the new files on its own, and the test would pass without any reload.
    QZPrizesBackend& prizes = *QZPrizesBackend::instance();
    QZStoryAchivementsController& story = *QZStoryAchivementsController::instance();
    TournamentController& tournaments = TournamentController::instance();
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    LeagueController& league = LeagueController::instance();
    PlayerInventory& inventory = PlayerInventory::instance();

    // Each record below gets a value that differs from its default, so an owner still holding its
    // earlier record fails its check.
    InAppAdsLogModel adLog;
    adLog.adLog = std::vector<AdLogModel>{AdLogModel{}};
    adLog.adLog->front().adLink = "ad";
    adLog.adLog->front().timesClicked = 2;
    ASSERT_TRUE(ProtoIO::SaveToFile(InAppAdLog::Filename, adLog));
    WinningsDAO winnings;
    winnings.ackReceived = true;
    ASSERT_TRUE(ProtoIO::SaveToFile(QZPrizesBackend::WinningsFilename, winnings));
    AchivementsDAO missions;
    missions.achivements = std::vector<AchivementDAO>{AchivementDAO{}};
    missions.achivements->front().numStepsCompleted = 1;
    ASSERT_TRUE(ProtoIO::SaveToFile(QZStoryAchivementsController::Filename, missions));
    TournamentScoreDAO medals;
    medals.participants = std::vector<ScoreDAO>{ScoreDAO{}};
    medals.participants->front().gold = 3;
    ASSERT_TRUE(ProtoIO::SaveToFile(TournamentController::ScoresFilename, medals));
    // The type is only in the file name here. Type 1 is the one read back below as
    // WorldChampionship, and its 2 played matches come out as round 2.
    TournamentDAO bracket;
    bracket.machesPlayed = 2;
    ASSERT_TRUE(ProtoIO::SaveToFile(Tournament::FilenameForType(1), bracket));
    PlayerModel player;
    player.name = std::string("cloud");
    ASSERT_TRUE(ProtoIO::SaveToFile(QZPlayerSettings::PlayerFilename, player));
    LeagueDAO table;
    table.machesPlayed = 4;
    ASSERT_TRUE(ProtoIO::SaveToFile(LeagueController::Filename, table));
    OwnedItemsDAO owned;
    owned.ownedItems = std::vector<OwnedItemDAO>{OwnedItemDAO{}};
    owned.ownedItems->front().name = "ball";
    ASSERT_TRUE(ProtoIO::SaveToFile(PlayerInventory::InventoryFilename, owned));

    // The saves went straight to the files, past the owners, so this call is what brings the new
    // records into memory.
    ConflictResolverQZBocce().OnConflict();

    // Checked with an assertion because at() below would throw for a missing key.
    ASSERT_EQ(ads.adLogs.count("ad"), 1u);
    EXPECT_EQ(ads.adLogs.at("ad")->timesClicked, 2);
    EXPECT_TRUE(prizes.winningsModel.ackReceived);
    EXPECT_EQ(story.model.achivements->front().numStepsCompleted, 1);
    EXPECT_EQ(tournaments.scoreForTournament(0)->gold, 3);
    EXPECT_EQ(
        tournaments.TournamentForType(TournamentController::Tournaments::WorldChampionship).CurrentRound(),
        2);
    EXPECT_EQ(profile.GetName(), "cloud");
    EXPECT_EQ(league.CurrentMatch(), 4);
    EXPECT_TRUE(inventory.owned.isOwned("ball"));
}

TEST_F(ConflictResolverQZBocceTest, TheOwnersTheGameNamesLoadAgainOnceEachInTheirOrder) {
    // The resolver alone, with owners of the test's own in place of the game's.
    struct RecordingOwners : SyncedRecordOwners {
        Files reloaded;
        std::vector<Reload> OwnersToReload() override {
            // The callbacks hold this object's address, so it has to outlive the list it returns.
            return {[this] { reloaded.push_back("first"); }, [this] { reloaded.push_back("second"); }};
        }
    } owners;
    // The game's owners are remembered and put back before the check. The replacement is a local
    // object, and leaving it installed would let later code reach it after this test has ended.
    SyncedRecordOwners& game = Service<SyncedRecordOwners>::Get();
    Service<SyncedRecordOwners>::Install(owners);
    ConflictResolverQZBocce().OnConflict();
    Service<SyncedRecordOwners>::Install(game);
    EXPECT_EQ(owners.reloaded, (Files{"first", "second"}));
}

}  // namespace
