/*
 * Checks what the player owns and whom the player met lately, both kept in small files in the
 * test's data directory. Purchases go through the inventory to a list of owned names, and the
 * tests read the file back, or delete it and see whether it returns, to tell when a write took
 * place. Recent opponents are kept with a time and a room, and the tests move the engine clock to
 * let them expire. The managers are shared instances, so a file a test prepares must be in place
 * before the first call to instance().
 */
#include <gtest/gtest.h>

#include "foundation/QZFileIO.h"
#include "platform/Analytics.h"
#include "profile/PlayedGamesManager.h"
#include "profile/PlayerInventory.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ProtoIO.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using std::chrono::hours;

class InventoryTest : public ProfileFixture {
protected:
    // Asks the game's own file layer, so the name is relative to the data directory, as in the
    // stores.
    static bool Exists(const std::string& name) { return QZFileIO::instance().FileExists(name); }
    static void Remove(const testsupport::TempDataDir& dir, const std::string& name) {
        // Removing a file that is not there is no error, so this can be called without checking
        // first.
        std::filesystem::remove(dir.File(name));
    }
};

TEST_F(InventoryTest, MissingOrCorruptStoreStartsEmptyAndIsWritten) {
    // These bytes cannot be read as a store. They are written before the first use of the
    // inventory because that is when the file is loaded.
    dataDir.WriteFile("playerInventory.bytes", testsupport::FromHex("0A 05 41"));
    PlayerInventory& inventory = PlayerInventory::instance();
    EXPECT_TRUE(inventory.owned.ownedItems.ownedItems.has_value());
    EXPECT_TRUE(inventory.owned.ownedItems.ownedItems->empty());
    // The unreadable bytes are kept unchanged under a second name, while a new, readable store
    // takes the old one.
    EXPECT_EQ(dataDir.ReadFile("playerInventory.bytes.bad"), testsupport::FromHex("0A 05 41"));
    std::optional<OwnedItemsDAO> stored;
    EXPECT_TRUE(ProtoIO::LoadFromFile("playerInventory.bytes", stored));
}

TEST_F(InventoryTest, OwningANameTwiceKeepsOneEntryAndWritesOnce) {
    OwnedItems store("test.bytes");
    store.addToOwned("Tournament1");
    EXPECT_TRUE(store.isOwned("Tournament1"));
    // Names are compared with case.
    EXPECT_FALSE(store.isOwned("tournament1"));
    // With the file gone, a write would bring it back, so its absence after the second call proves
    // that a known name is not saved again.
    Remove(dataDir, "test.bytes");
    store.addToOwned("Tournament1");
    EXPECT_FALSE(Exists("test.bytes"));
    EXPECT_EQ(store.ownedItems.ownedItems->size(), 1u);

    // Built while the file is missing, so it knows nothing of what the first store holds in
    // memory. Adding a new name then writes the first store's whole list, and the reload finds
    // both names.
    OwnedItems reloaded("test.bytes");
    EXPECT_FALSE(reloaded.isOwned("Tournament1"));
    store.addToOwned("Tournament2");
    reloaded.ReloadModel();
    EXPECT_TRUE(reloaded.isOwned("Tournament1"));
    EXPECT_TRUE(reloaded.isOwned("Tournament2"));
}

TEST_F(InventoryTest, PartLooksAlwaysWriteAndAreReported) {
    PlayerInventory& inventory = PlayerInventory::instance();
    std::vector<std::string> events;
    // The handler holds the local list by reference, so purchases may be reported only while that
    // list is alive.
    Analytics::instance()->onDesignEvent.Add(
        [&events](const std::string& name, std::optional<float>) { events.push_back(name); });
    EXPECT_EQ(PlayerInventory::keyForBoccePart(BoccePropertyType::BocceBall, 3), "dartpart:BocceBall:look:3");
    inventory.buyItem(BoccePropertyType::BocceBall, 3);
    EXPECT_TRUE(inventory.isOwned(BoccePropertyType::BocceBall, 3));
    EXPECT_FALSE(inventory.isOwned(BoccePropertyType::BocceBall, 4));
    // The same trick as above with the opposite result: buying a look already owned writes the
    // file again and sends a second event, though the list still has one entry.
    Remove(dataDir, "playerInventory.bytes");
    inventory.buyItem(BoccePropertyType::BocceBall, 3);
    EXPECT_TRUE(Exists("playerInventory.bytes"));
    EXPECT_EQ(inventory.owned.ownedItems.ownedItems->size(), 1u);
    EXPECT_EQ(events,
              (std::vector<std::string>{"User:Buy:DartPart:BocceBall:3", "User:Buy:DartPart:BocceBall:3"}));
}

TEST_F(InventoryTest, TournamentPricesNamesAndKeys) {
    PlayerInventory& inventory = PlayerInventory::instance();
    EXPECT_EQ(PlayerInventory::priceForTournament(0), 2);
    EXPECT_EQ(PlayerInventory::priceForTournament(1), 15);
    EXPECT_EQ(PlayerInventory::priceForTournament(2), 30);
    // Indexes above 2 keep the price of the last tournament.
    EXPECT_EQ(PlayerInventory::priceForTournament(7), 30);
    EXPECT_EQ(PlayerInventory::keyForTournament(2), "Tournament2");
    EXPECT_EQ(PlayerInventory::tournamentName(2), "All Star");
    EXPECT_EQ(PlayerInventory::tournamentName(1), "World Championship");
    EXPECT_EQ(PlayerInventory::tournamentName(0), "Friendly Tournament");
    // One coin short of the price of 15 is refused, and exactly 15 is enough.
    QZPlayerSettings::instance().Model().coins = 14;
    EXPECT_FALSE(inventory.canPlayerBuyTournament(1));
    QZPlayerSettings::instance().Model().coins = 15;
    EXPECT_TRUE(inventory.canPlayerBuyTournament(1));
    inventory.buyTournament(1);
    EXPECT_TRUE(inventory.owned.isOwned("Tournament1"));
    EXPECT_TRUE(inventory.isTournamentOwned(2));
}

TEST_F(InventoryTest, RecentOpponentsCountForOneDay) {
    PlayedGamesManager& games = PlayedGamesManager::instance();
    ASSERT_TRUE(Exists("mp.bytes"));
    // An empty id is dropped before the list is even created, so the optional stays unset.
    games.OnGamePlayed("", 1);
    EXPECT_FALSE(games.model.playedGames.has_value());
    games.OnGamePlayed("rival", 2);
    engine::Clock::Advance(hours(23));
    EXPECT_TRUE(games.IsGamePlayed("rival"));
    EXPECT_FALSE(games.IsGamePlayed("stranger"));
    // This brings the total to exactly 24 hours, at which the game no longer counts; at 23 it
    // still did.
    engine::Clock::Advance(hours(1));
    EXPECT_FALSE(games.IsGamePlayed("rival"));
    // Recording a new game also drops the expired ones, so only this one is left.
    games.OnGamePlayed("other", 1);
    ASSERT_EQ(games.model.playedGames->size(), 1u);
    EXPECT_EQ(games.model.playedGames->front().opponentId, "other");
}

TEST_F(InventoryTest, KnownOpponentPlayedAgainMovesItsTime) {
    PlayedGamesManager& games = PlayedGamesManager::instance();
    games.OnGamePlayed("rival", 2);
    games.OnGamePlayed("friend", 0);
    engine::Clock::Advance(hours(5));
    // A known opponent's entry is updated with the new time and room instead of being added again,
    // so the count stays at two.
    games.OnGamePlayed("rival", 3);
    ASSERT_EQ(games.model.playedGames->size(), 2u);
    const PlayedGamesTracker::PlayedGame* rival = games.GetGameForOpponentId("rival");
    ASSERT_NE(rival, nullptr);
    // The exact match works because the clock moves only when the test moves it.
    EXPECT_EQ(rival->timePlayed, engine::Clock::UtcNowTicks());
    EXPECT_EQ(rival->room, 3);
    EXPECT_EQ(games.GetGameForOpponentId(""), nullptr);

    std::optional<PlayedGamesTracker> stored;
    ASSERT_TRUE(ProtoIO::LoadFromFile("mp.bytes", stored));
    EXPECT_EQ(*stored, games.model);
}

}  // namespace
