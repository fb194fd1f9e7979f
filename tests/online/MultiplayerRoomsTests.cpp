// The room table: its JSON form, the rooms' matching ids and the scroll flag, and the coins a room match
// books at its start and end.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "online/MultiplayerRooms.h"
#include "online/RoomMatchBooking.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/Base64.h"
#include "savedata/records/PlayerModel.h"
#include "tests/support/TestSupport.h"

namespace {

using Room = MultiplayerRooms::RoomInfo;

// Takes plain JSON so that the tests can show it readably, and encodes it first because the loader
// used here accepts only Base64 text. The caller has to keep the returned pointer while it uses
// rooms from the list, since those are references into the table.
std::shared_ptr<MultiplayerRooms> FromJson(const std::string& json) {
    return MultiplayerRooms::ConvertFromBase64Json(Base64::Encode(json));
}

// Each test starts from a reset engine with saving set to local only, and the reset in TearDown
// keeps its settings from reaching the next test. The data directory is a member, so it exists
// before SetUp runs and outlives TearDown.
class MultiplayerRoomsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
    }
    void TearDown() override { engine::Engine::Reset(); }

    testsupport::TempDataDir dir;
};

// The parts are joined with no separator: type name, version in decimal, arena name, token. A
// version of 0 is still written, as in "Ninja0OldArenax7", while an empty token adds nothing.
TEST_F(MultiplayerRoomsTest, TheMatchingIdJoinsTypeVersionArenaAndToken) {
    struct Case {
        MultiplayerRoomType type;
        int version;
        ArenaType arena;
        std::string token;
        std::string id;
    };
    for (const Case& c :
         {Case{MultiplayerRoomType::Pro, 3, ArenaType::DockArena, "T", "Pro3DockArenaT"},
          Case{MultiplayerRoomType::Rookie, 1, ArenaType::ParkArena, "", "Rookie1ParkArena"},
          Case{MultiplayerRoomType::Ninja, 0, ArenaType::OldArena, "x7", "Ninja0OldArenax7"}}) {
        Room room;
        room.room = c.type;
        room.roomVersion = c.version;
        room.arenaType = c.arena;
        room.gameConfigToken = c.token;
        EXPECT_EQ(room.matchingId(), c.id);
    }
}

// Enums arrive as numbers: room 2 reads as Rookie and arenaType 2 as ParkArena, which with version
// 1 and no token gives "Rookie1ParkArena". The unknown key does not stop the load, and a missing
// gameType becomes "bocceBalls".
TEST_F(MultiplayerRoomsTest, AJsonRoomTakesItsKeysAndDefaultsTheRest) {
    auto table = FromJson(R"({"minVersion": 2, "unknown": 1, "rooms": [
        {"roomSprite": "rookie", "fee": 100, "prize": 180, "room": 2, "score": 0.5, "arenaType": 2,
         "roomVersion": 1, "hideOnAndroid": true},
        {"roomSprite": "site", "openLink": "  https://example.org/  ", "gameType": "other"}]})");
    // An assertion rather than an expectation, because the indexing below would run past a shorter
    // list.
    ASSERT_EQ(table->roomList().size(), 2u);
    EXPECT_EQ(table->minVersion, 2);
    const Room& rookie = table->roomList()[0];
    EXPECT_EQ(rookie.gameType, "bocceBalls");
    EXPECT_EQ(rookie.matchingId(), "Rookie1ParkArena");
    EXPECT_FLOAT_EQ(rookie.score, 0.5f);
    EXPECT_TRUE(rookie.isHidden());
    EXPECT_FALSE(rookie.isLink());
    EXPECT_EQ(rookie.rooms, table.get());
    EXPECT_TRUE(table->roomList()[1].isLink());
    EXPECT_EQ(table->roomList()[1].gameType, "other");
}

// One negative value drops its own room and leaves the others: a falls to its fee, c to its prize,
// d to its score, so only b stays. A missing fee or prize does not count as negative. The capture
// has to exist before the load, which logs one "left out" line per refused room.
TEST_F(MultiplayerRoomsTest, RoomsWithANegativeFeePrizeOrScoreAreLeftOutOneByOne) {
    engine::Log::Capture capture;
    auto table = FromJson(R"({"rooms": [
        {"roomSprite": "a", "fee": -100, "prize": 100},
        {"roomSprite": "b", "fee": 100, "prize": 180},
        {"roomSprite": "c", "prize": -1},
        {"roomSprite": "d", "score": -0.5}]})");
    ASSERT_EQ(table->roomList().size(), 1u);
    EXPECT_EQ(table->roomList()[0].roomSprite, "b");
    int refused = 0;
    for (const std::string& line : capture.Texts())
        if (line.find("left out") != std::string::npos) ++refused;
    EXPECT_EQ(refused, 3);
}

// Both conditions are needed: the flag is set and the play count is zero. The count goes back to 0
// for the last check so that the cleared flag alone decides it.
TEST_F(MultiplayerRoomsTest, ARoomForcesTheScrollUntilItWasPlayedOnce) {
    Room room;
    room.roomSprite = "pro";
    room.forceScrollToUntilClick = true;
    EXPECT_TRUE(room.isForcingScroll());
    room.data().timesPlayed = 1;
    EXPECT_FALSE(room.isForcingScroll());
    room.forceScrollToUntilClick = false;
    room.data().timesPlayed = 0;
    EXPECT_FALSE(room.isForcingScroll());
}

// The address is read from the config at each call, so a change made after the first call shows in
// the second.
TEST_F(MultiplayerRoomsTest, TheMatchmakingAddressIsASettingWithTheLocalServerAsDefault) {
    EXPECT_EQ(MultiplayerRooms::MatchmakingAddress(), "ws://127.0.0.1:7400/");
    testsupport::ChangeConfig([](ConfigBase& c) { c.matchServerUrl = "ws://match.example:9000/"; });
    EXPECT_EQ(MultiplayerRooms::MatchmakingAddress(), "ws://match.example:9000/");
}

// ---- the coins of a room match ----

class RoomMatchBookingTest : public MultiplayerRoomsTest {
protected:
    // The base SetUp comes first because it resets the engine, and the balances must be set on the
    // model that exists after that. The expected totals in the tests below all derive from these
    // numbers.
    void SetUp() override {
        MultiplayerRoomsTest::SetUp();
        room.fee = 100;
        room.prize = 180;
        room.score = 0.5f;
        PlayerModel& model = QZPlayerSettings::instance().Model();
        model.coins = 1000;
        model.multiplayerWins = 4;
        model.multiplayerLoses = 3;
        model.gamesWon = 2;
    }
    PlayerModel& Model() { return QZPlayerSettings::instance().Model(); }
    // The record as saved, read back.
    PlayerModel Saved() {
        // Reloading replaces the values in memory, so a booking that changed the model without
        // saving it would fail the checks.
        QZPlayerSettings::instance().ReloadModel();
        return Model();
    }

    Room room;
};

// The repeated Start must do nothing: 1000 - 100 = 900 coins and 3 + 1 = 4 losses, where a second
// booking would give 800 and 5.
TEST_F(RoomMatchBookingTest, TheStartTakesTheFeeAndBooksALoss) {
    RoomMatchBooking booking(room);
    booking.Start();
    booking.Start();
    const PlayerModel saved = Saved();
    EXPECT_EQ(saved.coins, 900);
    EXPECT_EQ(saved.multiplayerLoses, 4);
    EXPECT_EQ(booking.feeTaken(), 100);
}

// Start leaves 900 coins and 4 losses. Won adds the prize of 180, a win and the room's score of
// 0.5, and takes the loss back: 1080, 5, 3 and 2.5. Lost keeps what Start booked. Cancel returns
// the fee and removes the loss.
TEST_F(RoomMatchBookingTest, EachEndSettlesTheBookedLossOnce) {
    struct Case {
        RoomMatchBooking::End end;
        int coins, wins, loses;
        float gamesWon;
    };
    for (const Case& c :
         {Case{RoomMatchBooking::End::Won, 1080, 5, 3, 2.5f}, Case{RoomMatchBooking::End::Lost, 900, 4, 4, 2},
          Case{RoomMatchBooking::End::Cancel, 1000, 4, 3, 2}}) {
        // GoogleTest calls SetUp once per test, not per loop pass, so it is called here to give
        // each case the same starting balances.
        SetUp();
        RoomMatchBooking booking(room);
        booking.Start();
        booking.Finish(c.end);
        // A second end (a cancel after a result, a result after a cancel) changes nothing.
        booking.Finish(RoomMatchBooking::End::Cancel);
        booking.Finish(RoomMatchBooking::End::Won);
        const PlayerModel saved = Saved();
        EXPECT_EQ(saved.coins, c.coins) << int(c.end);
        EXPECT_EQ(saved.multiplayerWins, c.wins) << int(c.end);
        EXPECT_EQ(saved.multiplayerLoses, c.loses) << int(c.end);
        EXPECT_FLOAT_EQ(saved.gamesWon, c.gamesWon) << int(c.end);
    }
}

// With 60 coins and a fee of 100, Start takes only 60 and the balance stops at 0. The cancel
// returns those 60, not the nominal fee, which would leave the player 40 coins richer.
TEST_F(RoomMatchBookingTest, ACancelGivesBackWhatTheStartTookAndNothingWithoutAStart) {
    Model().coins = 60;
    RoomMatchBooking short_(room);
    short_.Start();
    EXPECT_EQ(Model().coins, 0);
    short_.Finish(RoomMatchBooking::End::Cancel);
    EXPECT_EQ(Saved().coins, 60);

    // With no Start there is nothing to settle, so the coins stay at 60. The losses are 3 because
    // the first booking added one and its cancel removed it.
    RoomMatchBooking never(room);
    never.Finish(RoomMatchBooking::End::Cancel);
    EXPECT_EQ(Saved().coins, 60);
    EXPECT_EQ(Model().multiplayerLoses, 3);
}

}  // namespace
