/*
 * Checks the exact bytes that the career records encode to, then decodes and re-encodes a group
 * through ProtoSerializer. The first test compares a table of hand-written hex strings with the
 * encoder's output. The second goes the other way, from bytes to a record and back, so that it
 * also covers looking the types up in the serializer.
 */
#include <gtest/gtest.h>

#include "savedata/records/CareerDAO.h"
#include "savedata/records/CarrerDAO.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"

using testsupport::FromHex;
using testsupport::Row;
using testsupport::ToHex;
using testsupport::With;

TEST(OlderCareerRecordsTest, FieldsEncodeInNumberOrderAndOnlyWhenSet) {
    testsupport::ExpectEncodings({
        Row("isActive alone", With<CareerGroupDAO>([](auto& g) { g.isActive = true; }), "50 01"),
        Row("one empty score", With<CareerGroupDAO>([](auto& g) { g.scores = std::vector<GameScoreDAO>(1); }),
            "3A 00"),
        // Set in the opposite order to the field numbers.
        Row("id and wait time", With<CareerGroupDAO>([](auto& g) {
                g.id = 3;
                g.startWaitTime = 1;
            }),
            "28 01 48 03"),
        Row("empty lists write nothing", With<CareerGroupDAO>([](auto& g) {
                // An engaged but empty list has no elements to write, so its bytes are the same as
                // those of an absent list.
                g.bestScores = std::vector<GameScoreDAO>{};
                g.stages = std::vector<CareerGroupStageDAO>{};
            }),
            "", false),
        Row("stage list career", With<CarrerDAO>([](auto& c) {
                // The stage takes four bytes, 0A 00 for the empty name and 20 02 for timesPlayed,
                // hence the prefix 0A 04.
                c.stages = std::vector<CarrerStageDAO>{With<CarrerStageDAO>([](auto& s) {
                    s.name = "";
                    s.timesPlayed = 2;
                })};
                c.flag = -1;
                c.name = "x";
            }),
            "0A 04 0A 00 20 02 10 " + testsupport::kMinusOne + " 1A 01 78"),
        Row("grouped career", With<CareerDAO>([](auto& c) { c.groups = std::vector<CareerGroupDAO>(2); }),
            "0A 00 0A 00"),
    });
}

TEST(OlderCareerRecordsTest, RegisteredWithTheSerializer) {
    // 3A 00 is one score with no content, and 5A 04 opens a four-byte stage.
    auto group = ProtoSerializer().Decode<CareerGroupDAO>(FromHex("3A 00 5A 04 08 01 10 03"));
    ASSERT_TRUE(group.has_value());
    ASSERT_TRUE(group->scores.has_value());
    EXPECT_EQ(*group->scores, std::vector<GameScoreDAO>(1));
    EXPECT_FALSE(group->bestScores.has_value());
    ASSERT_TRUE(group->stages.has_value());
    EXPECT_EQ((*group->stages)[0], (CareerGroupStageDAO{.timesPlayed = 1, .stars = 3}));
    EXPECT_EQ(ToHex(ProtoSerializer().Encode(*group).value_or("?")), "3A 00 5A 04 08 01 10 03");
    EXPECT_TRUE(ProtoSerializer().Decode<CarrerDAO>("").has_value());
}
