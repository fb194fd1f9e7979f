// The cue-sports match recording with its actions, settings and vectors, through the game's
// serializer: a table per family. Every record here keeps undeclared fields at its own level.
#include <gtest/gtest.h>

#include <limits>

#include "models/SnookerRecMatch.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace testsupport;
using namespace Snooker;

TEST(SnookerRecording, MatchRecordEncodings) {
    // An empty table config is written as 12 00 because its presence matters, but an empty rank
    // name is a default and vanishes. Each pot ball type gets its own tag 70, the 0 included,
    // since leaving it out would shift the values after it.
    testsupport::ExpectEncodings({
        RegisteredRow("fresh recording", RecMatch{}, ""),
        RegisteredRow("new table config", RecMatch{.tableConfig = RecMatch::TableConfig{}}, "12 00"),
        RegisteredRow("rank name empty", RecMatch{.playerRankName = ""}, ""),
        RegisteredRow("a default ball keeps its place",
                      RecMatch::TableConfig{.ballsOnTable = std::vector<RecMatch::RecBall>(2)},
                      "12 00 12 00"),
        RegisteredRow("pot ball types 1 0 -1", RecMatch::RecPlayerTurn{.potBallTypes = {1, 0, -1}},
                      "70 01 70 00 70 " + kMinusOne),
    });
    // Field 14 is read in both forms, tag 72 for packed and 70 for plain, and always written
    // plain. The packed length 0C is 12: one byte each for 1 and 0, and ten for -1. In the last
    // row 18 05 stays inside the transform and does not rise into the ball around it.
    testsupport::ExpectReencodings({
        Reencoded<RecMatch::RecPlayerTurn>("packed pot ball types", "72 0C 01 00 " + kMinusOne,
                                           "70 01 70 00 70 " + kMinusOne),
        Reencoded<RecMatch::RecPlayerTurn>("packed then plain", "72 01 01 70 00", "70 01 70 00"),
        // Refused by the letter of the rule, but valid protobuf that loses nothing: read in arrival order.
        Reencoded<RecMatch::RecPlayerTurn>("plain then packed", "70 01 72 01 00", "70 01 70 00"),
        Reencoded<RecMatch>("field 10 after field 9", "50 01 48 01", "48 01 50 01"),
        Reencoded<RecMatch::RecPlayerTurn>("field 16 after field 15", "80 01 01 78 02", "78 02 80 01 01"),
        Reencoded<QZPhyTransform>("field 3 after field 2", "18 05 12 00", "12 00 18 05"),
        Reencoded<RecMatch::BallState>("kept inside the transform", "1A 02 18 05 08 01", "08 01 1A 02 18 05"),
    });
}

TEST(SnookerRecording, ActionEncodings) {
    using Actions = RecMatch::PlayerActions;
    // CD 0C is 1613, or 201 * 8 + 5, a float; CA 0C is 1610, or 201 * 8 + 2, a nested record. The
    // same number thus holds an angle in one action and a vector in another, so the record type
    // decides how it is read.
    testsupport::ExpectEncodings({
        RegisteredRow("fresh actions", Actions{}, ""),
        // Own fields from 201 take two-byte tags.
        RegisteredRow("aim angle 1.5", RecMatch::ChangeAimAction{.aimAngle = 1.5f}, "CD 0C 00 00 C0 3F"),
        RegisteredRow("sprite shown", RecMatch::ChangeReboundShowAction{.directionSpriteShow = true},
                      "E0 0C 01"),
        RegisteredRow("cue hidden at 0.5", RecMatch::ChangeCueShowAction{.timeOfAction = 0.5f},
                      "0D 00 00 00 3F"),
        RegisteredRow("a default action is an element",
                      Actions{.changeAimActions = std::vector<RecMatch::ChangeAimAction>(1)}, "0A 00"),
        RegisteredRow("cue aim is a vector", RecMatch::ChangeCueAimAction{.aimAngle = InternalVector4{}},
                      "CA 0C 00"),
    });
    // Order is kept within each list but not between lists: the input's aim, spin, aim comes back
    // as aim, aim, spin. In the last row field 203 arrives before field 202 and is written after
    // it, because 202 is declared and 203 is merely kept.
    testsupport::ExpectReencodings({
        Reencoded<Actions>("interleaved lists come back grouped", "0A 00 12 00 0A 00", "0A 00 0A 00 12 00"),
        Reencoded<RecMatch::ChangeSpinAction>("field 3 kept last", "18 05 10 01", "10 01 18 05"),
        Reencoded<RecMatch::ChangeSpinAction>("field past the last own kept", "D8 0C 01 D5 0C 00 00 80 3F",
                                              "D5 0C 00 00 80 3F D8 0C 01"),
    });
    // The grouped bytes above do not say which member took which element, so the counts are read
    // from the members here.
    auto actions = ProtoSerializer().Decode<Actions>(FromHex("0A 00 12 00 0A 00"));
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->changeAimActions.size(), 2u);
    EXPECT_EQ(actions->changeSpinAction.size(), 1u);
}

TEST(SnookerRecording, SettingsAndVectorEncodings) {
    // Components at zero are skipped one by one: x and z use tags 0D and 1D, with no 15 for y
    // between them. A negative zero compares equal to 0.0 and is skipped too, while NaN equals
    // nothing and is written.
    testsupport::ExpectEncodings({
        RegisteredRow("fresh game params", RecMatch::PoolGameParams{}, ""),
        RegisteredRow("multiplier at 0.0", RecMatch::PoolGameParams{.aimLengthMult = 0.0f}, ""),
        RegisteredRow("event id empty", RecMatch::MatchConfig{.eventId = ""}, ""),
        RegisteredRow("vector 1 0 -2.5", InternalVector3{.x = 1.0f, .z = -2.5f},
                      "0D 00 00 80 3F 1D 00 00 20 C0"),
        RegisteredRow("zero vector stays present", QZPhyTransform{.position = InternalVector3{}}, "0A 00"),
        RegisteredRow("component -0.0", InternalVector2{.y = -0.0f}, "", false),
        RegisteredRow("component NaN", InternalVector4{.w = std::numeric_limits<float>::quiet_NaN()},
                      "25 00 00 C0 7F", false),
    });
    // The declared fields 3 and 33 come first, then the others in the order they arrived. 88 01 is
    // 136, or 17 * 8 + 0, and 8A 02 is 266, or 33 * 8 + 2.
    testsupport::ExpectReencodings({
        // Numbers 1, 2, 5 and 17 belong to no field: kept after field 33.
        Reencoded<RecMatch::PoolGameParams>("unnumbered fields kept after 33",
                                            "08 01 10 02 18 03 28 05 88 01 07 8A 02 01 61",
                                            "18 03 8A 02 01 61 08 01 10 02 28 05 88 01 07"),
        Reencoded<InternalVector4>("field 5 after the components", "2D 00 00 80 3F 0D 00 00 80 3F",
                                   "0D 00 00 80 3F 2D 00 00 80 3F"),
    });
}

}  // namespace
