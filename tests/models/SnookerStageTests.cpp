// Cue-sports challenges, their goals and spreads, and the local stages, through the game's serializer.
#include <gtest/gtest.h>

#include "models/SnookerLocalStages.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace testsupport;
using namespace Snooker;

// Checks how the cue-sports records turn into protobuf bytes and back. Each test first lists
// values beside the exact bytes they must produce, then byte strings beside the form they take
// after being read and written again. Where bytes alone can't show the result, the test decodes a
// record itself or deserializes onto one that already holds data. Together the rows pin down which
// defaults are left out, what happens to repeated fields, and where fields that arrive out of
// order end up.
TEST(SnookerStages, ChallengeEncodings) {
    testsupport::ExpectEncodings({
        RegisteredRow("fresh challenge", Challenge{}, ""),
        // Compared with its default 1.0, not with 0.0.
        RegisteredRow("top aim length 0.0", Challenge{.topAimLengthMult = 0.0f}, "A5 04 00 00 00 00"),
        RegisteredRow("top aim length 2.0", Challenge{.topAimLengthMult = 2.0f}, "A5 04 00 00 00 40"),
        RegisteredRow("a default cue ball is written", Challenge{.cueBall = Challenge::BallSetting{}},
                      "CA 02 00"),
        RegisteredRow("name empty", Challenge{.name = ""}, ""),
    });
    // Field 75 arrives ahead of field 1 and must come back after it: D8 04 is tag 600, which is 75
    // * 8 + 0, and 0A is field 1 with its one-byte text.
    testsupport::ExpectReencodings({
        Reencoded<Challenge>("field 75 after field 74", "D8 04 01 0A 01 61", "0A 01 61 D8 04 01"),
        Reencoded<Challenge::TableState>("kept inside a ball", "0A 02 28 01", "0A 02 28 01"),
    });

    const ProtoSerializer s;
    auto fresh = s.Decode<Challenge>("");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->topAimLengthMult, 1.0f);
    // CA 02 is tag 330, field 41 with wire type 2, and 00 is its length. An empty message still
    // makes the optional cue ball present, with nothing set inside it.
    auto ball = s.Decode<Challenge>(FromHex("CA 02 00"));
    ASSERT_TRUE(ball && ball->cueBall);
    EXPECT_FALSE(ball->cueBall->position);

    // Field 42 three times appends three balls, after those already held.
    const std::string threeBalls = FromHex("D2 02 00 D2 02 02 10 01 D2 02 00");
    // The same bytes are read onto a challenge that already holds their three balls, so the
    // repeated field must grow to six instead of being replaced.
    std::any twice = s.Deserialize(s.GetKeyImpl<Challenge>(), *s.Decode<Challenge>(threeBalls), threeBalls);
    ASSERT_TRUE(twice.has_value());
    // This reference points into the std::any, which therefore has to outlive the checks below.
    const auto& balls = std::any_cast<const Challenge&>(twice).balls;
    ASSERT_EQ(balls.size(), 6u);
    // Index 4 is the second appended ball, 3 + 1. Its body 10 01 sets field 2 to 1, while its two
    // neighbours arrive empty.
    EXPECT_EQ(balls[4].type, 1);
}

TEST(SnookerStages, SetupAndSpreadEncodings) {
    using Setup = StageChallengeSetup;
    // Zero is dropped for a plain field but not for a list element: classifiers {0, 5} give 18 00
    // 18 05, one tag per element, because leaving out the 0 would change the list's length.
    testsupport::ExpectEncodings({
        RegisteredRow("classifiers 0 5", Setup{.classifiers = {0, 5}}, "18 00 18 05"),
        RegisteredRow("ok ball -1", Setup{.okBallsToPotWithReds = {-1}}, "20 " + kMinusOne),
        RegisteredRow("fresh setup", Setup{}, ""),
        RegisteredRow("zero range stays present",
                      SpreadDefinition::RangedPoint{.value = SpreadDefinition::FloatRange{}}, "0A 00"),
        RegisteredRow("range without its switch",
                      SpreadDefinition{.topSpreadRange = SpreadDefinition::LengthSpreadRange{}}, "2A 00"),
        RegisteredRow("fresh opponent", StageOpponent{}, ""),
    });
    // Lists are accepted packed (tag 1A, then a byte length) or one by one (tag 18), and are
    // written one by one. The packed -1 has length 0A because a negative varint takes ten bytes.
    testsupport::ExpectReencodings({
        Reencoded<Setup>("packed classifiers", "1A 02 00 05", "18 00 18 05"),
        Reencoded<Setup>("packed then plain", "1A 01 00 18 05", "18 00 18 05"),
        // Refused by the letter of the rule, but valid protobuf that loses nothing: read in arrival order.
        Reencoded<Setup>("plain then packed", "18 00 1A 01 05", "18 00 18 05"),
        Reencoded<Setup>("packed negative ok ball", "22 0A " + kMinusOne, "20 " + kMinusOne),
        Reencoded<SpreadDefinition>("kept four levels down", "1A 08 0A 06 0A 04 0A 02 18 01",
                                    "1A 08 0A 06 0A 04 0A 02 18 01"),
    });
}

TEST(SnookerStages, LocalStageEncodings) {
    using Stage = LocalStages::LocalStage;
    // An optional message that is present but empty is written as 0A 00, so that a reader can tell
    // it from a stage without a challenge.
    testsupport::ExpectEncodings({
        RegisteredRow("fresh stage list", LocalStages{}, ""),
        RegisteredRow("fresh challenge in a stage", Stage{.challenge = Challenge{}}, "0A 00"),
        RegisteredRow("creation ticks -1", Stage{.stageCreationTimeTicks = -1}, "38 " + kMinusOne),
        RegisteredRow("fresh definition", StageDefinition{}, ""),
    });
    testsupport::ExpectReencodings({
        Reencoded<StageDefinition::GameParameters>("field 11 kept", "58 01 08 02", "08 02 58 01"),
    });

    const ProtoSerializer s;
    // Decoding the empty nested challenge must still give it the non-zero default multiplier,
    // since no byte on the wire carries it.
    auto stage = s.Decode<Stage>(FromHex("0A 00"));
    ASSERT_TRUE(stage && stage->challenge);
    EXPECT_EQ(stage->challenge->topAimLengthMult, 1.0f);

    // A score already held is updated field by field.
    std::any merged =
        s.Deserialize(s.GetKeyImpl<Stage>(), Stage{.maxScore = LocalStages::LocalScore{1, 2, 3.0f}},
                      FromHex("52 02 10 07"));
    ASSERT_TRUE(merged.has_value());
    // 52 02 opens field 10 with two bytes, and 10 07 inside it sets field 2 to 7. Points therefore
    // go from 2 to 7, while the potted balls and the time keep the values held before.
    const auto& score = *std::any_cast<const Stage&>(merged).maxScore;
    EXPECT_EQ(score.pottedBalls, 1);
    EXPECT_EQ(score.points, 7);
    EXPECT_EQ(score.time, 3.0f);
}

}  // namespace
