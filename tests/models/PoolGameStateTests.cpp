// The online pool game state of a sibling title, through the game's serializer: the non-zero defaults
// both ways, the one list of numbers, and the rest of the family's rules.
#include <gtest/gtest.h>

#include "models/PoolGameState.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

namespace {

namespace pool = PoolGameTypeOnlineSerialization;
using namespace testsupport;

TEST(PoolGameState, Encodings) {
    // A field is left out when it equals its own default, which need not be 0. With a default of
    // -1, player 0 has to be written as 08 00, or the reader would take it for no player. List
    // elements have no default to compare with, so the 0 in 3 0 7 gets its own 50 00. A fresh
    // rotation is all zeros, so the identity must write its w of 1.
    testsupport::ExpectEncodings({
        RegisteredRow("fresh state", pool::PoolGameState{}, ""),
        // The defaults -1 and 2 are left out; 0 in those fields is written.
        RegisteredRow("player 0 and reposition 0",
                      pool::StartTurnParams{.activePlayerServerId = 0, .repositionType = 0}, "08 00 30 00"),
        RegisteredRow("hit by player 0", pool::HitBallParams{.playerThatHitServerId = 0}, "08 00"),
        RegisteredRow("state players 0",
                      pool::PoolGameState{.playerTagThatWonServerId = 0,
                                          .playerIndexThatHasStripesServerId = 0,
                                          .playerTagThatWonByScoreServerId = 0},
                      "28 00 30 00 50 00"),
        // This player field defaults to 0 like any other number.
        RegisteredRow("shot by player -1", pool::GameScore::PlayerShot{.playerIndexServerId = -1},
                      "08 " + kMinusOne),
        RegisteredRow("shot by player 0", pool::GameScore::PlayerShot{}, ""),
        RegisteredRow("touching 3 0 7", pool::StartTurnParams{.touchingBallsIndexes = {3, 0, 7}},
                      "50 03 50 00 50 07"),
        RegisteredRow("identity rotation", pool::Quaternion{.w = 1.0f}, "25 00 00 80 3F"),
        RegisteredRow("fresh rotation", pool::Quaternion{}, ""),
        RegisteredRow("empty board in a turn",
                      pool::StartTurnParams{.stateAtTurnStart = pool::BoardState{}, .foulReason = ""},
                      "12 00"),
    });
    // 52 is field 10 as one block, here three bytes for 3, 0 and 7. The reader takes that form
    // too, but the writer gives each number its own tag, so the bytes change and the values do
    // not.
    testsupport::ExpectReencodings({
        Reencoded<pool::StartTurnParams>("packed touching balls", "52 03 03 00 07", "50 03 50 00 50 07"),
        Reencoded<pool::BoardState>("undeclared field kept in its ball", "0A 05 28 01 A0 01 07",
                                    "0A 05 28 01 A0 01 07"),
    });
}

// The other half of leaving defaults out: a field missing from the bytes must come back as -1 or
// 2, or an omitted value would turn into 0, which is a real player number here.
TEST(PoolGameState, DefaultsSurviveDecoding) {
    const ProtoSerializer s;
    auto state = s.Decode<pool::PoolGameState>("");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->playerTagThatWonServerId, -1);
    EXPECT_EQ(state->playerIndexThatHasStripesServerId, -1);
    EXPECT_EQ(state->playerTagThatWonByScoreServerId, -1);
    EXPECT_EQ(state->turnNumber, 0);
    EXPECT_TRUE(state->commands.empty());
    EXPECT_FALSE(state->startTurnParams);

    // Only field 3 is present, so the two fields checked below get their values from the defaults
    // even though the message is not empty.
    auto turn = s.Decode<pool::StartTurnParams>(FromHex("18 04"));
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->activePlayerServerId, -1);
    EXPECT_EQ(turn->repositionType, 2);
    EXPECT_EQ(s.Decode<pool::HitBallParams>("")->playerThatHitServerId, -1);

    // Decoded values are appended after those the list holds.
    std::any merged =
        s.Deserialize(s.GetKeyImpl<pool::StartTurnParams>(),
                      pool::StartTurnParams{.touchingBallsIndexes = {9}}, FromHex("52 02 03 00 50 07"));
    ASSERT_TRUE(merged.has_value());
    // One message may mix both forms: the block 52 02 gives 3 and 0, then 50 07 gives 7, all
    // behind the held 9.
    EXPECT_EQ(std::any_cast<const pool::StartTurnParams&>(merged).touchingBallsIndexes,
              (std::vector<int32_t>{9, 3, 0, 7}));
}

}  // namespace
