// Event progress, small save and neural-network records of other titles: a table per family, through
// the game's serializer. All of them are plain records: undeclared fields are dropped.
#include <gtest/gtest.h>

#include <limits>

#include "models/ANNComitee.h"
#include "models/EventProgressRecords.h"
#include "models/SmallSaveRecords.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace testsupport;

TEST(EventProgressRecords, Encodings) {
    using Event = OnlineEventsData::OnlineEventData;
    // Wire type 1 carries a double in eight bytes, lowest first, so 11 is field 2 and 00 00 00 00
    // 00 00 04 40 is 2.5. The score of -0.0 counts as zero and is left out. A best score that is
    // set but empty writes 32 00, while empty lists write nothing and so look the same as absent
    // ones.
    testsupport::ExpectEncodings({
        RegisteredRow("score -0.0 and score2 2.5",
                      OnlineEventsData::OnlineEventScore{.score = -0.0, .score2 = 2.5},
                      "11 00 00 00 00 00 00 04 40"),
        // A plain counter, not the record of that name.
        RegisteredRow("stageStats 7", Event{.stageStats = 7}, "50 07"),
        RegisteredRow("negative rank", Event{.highestKnownRank = -1}, "10 " + kMinusOne),
        RegisteredRow("empty best score", Event{.highestScore = OnlineEventsData::OnlineEventScore{}},
                      "32 00"),
        RegisteredRow("empty lists",
                      Event{.challenges = std::vector<CareerScoreDAO_StageChallenge>{},
                            .likes = std::vector<OnlineEventsData::LikesData>{}},
                      "", false),
        RegisteredRow("PlayerInfoStats p 1", PlayerInfoStats{.playerId = "p", .appVersion = "1"},
                      "0A 01 70 32 01 31"),
        RegisteredRow("both rating flags", AppRateDAO{.isUserEnjoying = true, .userDoesNotLikeApp = true},
                      "20 01 40 01"),
        RegisteredRow("fresh AppRateDAO", AppRateDAO{}, ""),
    });
    // Dropped fields are still read past by their wire type, so a varint, an empty block and a
    // text can all precede the field that is kept.
    testsupport::ExpectReencodings({
        Reencoded<Event>("numbers 8 and 9 dropped", "40 01 4A 00 50 03", "50 03"),
        Reencoded<PlayerInfoStats>("numbers 2 and 3 dropped", "12 01 78 18 05 0A 01 70", "0A 01 70"),
    });
}

TEST(EventProgressRecords, StageStatsTwinsShareBytesNotType) {
    static_assert(!std::is_same_v<OnlineEventsData::StageStats, CareerScoreDAO_StageStats>);
    const ProtoSerializer s;
    // The serializer finds a record's schema by its key, so the twins need separate keys even
    // though their bytes agree.
    EXPECT_NE(s.GetKeyImpl<OnlineEventsData::StageStats>(), s.GetKeyImpl<CareerScoreDAO_StageStats>());
    const std::string bytes = FromHex("08 01 10 02 18 03");
    // The bytes pass through one type, are encoded, and are then read as the other. Field 2 holds
    // 2, which must arrive in timesPlayedSinceScoreIncrease.
    auto event =
        s.Decode<OnlineEventsData::StageStats>(*s.Encode(*s.Decode<CareerScoreDAO_StageStats>(bytes)));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->timesPlayedSinceScoreIncrease, 2);
    EXPECT_EQ(s.Encode(*event), bytes);
}

TEST(SmallSaveRecords, Encodings) {
    using Stage = Match3Stages::Stage;
    using Vector3 = PlayerSkillDataDB::Vector3;
    // Booster lists keep their order and repeats, and the 0 of BombBooster is written as 20 00
    // because it is an element. NaN differs from zero, so it is written, as the four bytes 00 00
    // C0 7F.
    testsupport::ExpectEncodings({
        RegisteredRow("boosters 2 0 2",
                      Stage{.forbittenBoosters =
                                std::vector<BoosterType>{BoosterType::DiscoBooster, BoosterType::BombBooster,
                                                         BoosterType::DiscoBooster}},
                      "20 02 20 00 20 02"),
        RegisteredRow("vector -0.0", Vector3{.x = -0.0f}, "", false),
        RegisteredRow("vector NaN", Vector3{.y = std::numeric_limits<float>::quiet_NaN()}, "15 00 00 C0 7F",
                      false),
        RegisteredRow("review without a shot", UserShotReviews::UserShotReview{.userRating = 3}, "10 03"),
        RegisteredRow("empty mail box", MailMessages{.messages = std::vector<MailMessages::Message>{}}, "",
                      false),
    });
    // An unknown field number is skipped, but an unknown enum value in a declared field rejects
    // the whole record, whether it stands alone or in a packed block.
    testsupport::ExpectReencodings({
        Reencoded<Stage>("packed boosters", "22 03 02 00 02", "20 02 20 00 20 02"),
        Undecodable<Stage>("booster 3", "20 03"),
        Undecodable<Stage>("packed booster 3", "22 01 03"),
        Undecodable<Stage>("booster -1", "20 " + kMinusOne),
        Reencoded<EventLog::Event>("field 9 dropped", "48 01 08 05", "08 05"),
    });
    // Encoding applies the same check, so a value that could not be read back is refused before it
    // is written.
    EXPECT_FALSE(
        ProtoSerializer().Encode(Stage{.forbittenBoosters = std::vector<BoosterType>{BoosterType{3}}}));
    // Field 2 is undeclared here. Decoding succeeds and leaves the list unset, not set and empty.
    auto mail = ProtoSerializer().Decode<MailMessages>(FromHex("10 01"));
    ASSERT_TRUE(mail);
    EXPECT_FALSE(mail->messages);
}

// Decoding into a record that holds a nested record updates it in place.
TEST(SmallSaveRecords, NestedRecordsMergeInPlace) {
    const ProtoSerializer s;
    PlayerSkillDataDB::Shot shot;
    shot.cuePosition = PlayerSkillDataDB::Vector3{.x = 1.0f, .y = 2.0f};
    // The nested bytes 15 00 00 40 40 carry only y, as 3.0. The held x of 1 must remain, which it
    // would not if a new vector replaced the old one.
    std::any merged =
        s.Deserialize(s.GetKeyImpl<PlayerSkillDataDB::Shot>(), shot, FromHex("12 05 15 00 00 40 40"));
    ASSERT_TRUE(merged.has_value());
    const auto& cue = *std::any_cast<const PlayerSkillDataDB::Shot&>(merged).cuePosition;
    EXPECT_EQ(cue.x, 1.0f);
    EXPECT_EQ(cue.y, 3.0f);

    ANNComitee::ANNData network;
    network.trainingParams =
        ANNComitee::ANNData::ANNTrainingParameters{.momentumConstant = 0.5, .deltaStep = 2.0};
    // Field 4 holds nine bytes, of which 19 is field 3 as a double of 0.5. So deltaStep changes
    // from 2.0 to 0.5, while the momentum of 0.5 is the one set above. Assigning to merged
    // destroys the Shot that cue refers to, so the checks on cue have to come first.
    merged = s.Deserialize(s.GetKeyImpl<ANNComitee::ANNData>(), network,
                           FromHex("22 09 19 00 00 00 00 00 00 E0 3F"));
    ASSERT_TRUE(merged.has_value());
    const auto& params = *std::any_cast<const ANNComitee::ANNData&>(merged).trainingParams;
    EXPECT_EQ(params.momentumConstant, 0.5);
    EXPECT_EQ(params.deltaStep, 0.5);
}

TEST(NeuralNetworkRecords, Encodings) {
    using Node = ANNComitee::ANNData::ANNLayerData::ANNNodeData;
    // Each weight takes nine bytes, the tag 09 and a double; the last eight are 1.5. The weight
    // 0.0 is kept, since dropping it would shift the weights after it.
    const std::string weights = "09 00 00 00 00 00 00 00 00 09 00 00 00 00 00 00 F8 3F";
    // Sigmoid is the default node type and leaves no bytes, while Tanh is written as its number 5.
    // Tag 19 marks an eight-byte double and 25 a four-byte float, so the same 0.5 has two
    // encodings in the training row.
    testsupport::ExpectEncodings({
        RegisteredRow("weights 0.0 1.5", Node{.weights = std::vector<double>{0.0, 1.5}}, weights),
        RegisteredRow("Sigmoid not written", Node{.nodeType = Node::ANNNodeType::Sigmoid}, ""),
        RegisteredRow("Tanh", Node{.nodeType = Node::ANNNodeType::Tanh}, "18 05"),
        RegisteredRow(
            "training set 0.5",
            ANNComitee::ANNData::ANNTrainingParameters{.deltaStep = 0.5, .trainingSetPercentage = 0.5f},
            "19 00 00 00 00 00 00 E0 3F 25 00 00 00 3F"),
        RegisteredRow("network without parameters", ANNComitee::ANNData{.inputNum = 2}, "10 02"),
    });
    // The packed form holds both doubles in 16 bytes (10 in hex) behind one tag and comes back out
    // with a tag for each. Type 6 is just past Tanh, and it fails as -1 does.
    testsupport::ExpectReencodings({
        Reencoded<Node>("packed weights", "0A 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F8 3F", weights),
        Undecodable<Node>("node type 6", "18 06"),
        Undecodable<Node>("node type -1", "18 " + kMinusOne),
    });
    EXPECT_FALSE(ProtoSerializer().Encode(Node{.nodeType = Node::ANNNodeType{6}}));
}

}  // namespace
