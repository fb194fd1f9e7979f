// Whole record trees of the sibling titles against protobuf's own reading of the printed schema: every
// field set at every depth, decoded into the right members, written back byte for byte; and the
// look-alike names kept apart.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "models/PoolGameState.h"
#include "models/SnookerGameState.h"
#include "models/SnookerLocalStages.h"
#include "models/SnookerMultiplayerRooms.h"
#include "models/SnookerPromotionState.h"
#include "savedata/records/ProtoSchemaText.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/ProtoOracle.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace testsupport;

// A length-delimited field: the tag, the varint length, the content.
std::string Framed(const std::string& tagHex, const std::string& content) {
    // The caller supplies the tag bytes, which must carry wire type 2, since a reader takes the
    // varint after them as a length. Tag 0A with the content "hi" gives 0A 02 68 69.
    std::string out = FromHex(tagHex);
    // The end test stands after the append, so empty content still gets its length byte 00. Seven
    // bits go out per turn, lowest first, with the high bit set while more follow: 300 becomes AC
    // 02.
    for (uint64_t n = content.size();; n >>= 7) {
        out += static_cast<char>(n < 0x80 ? n : (n & 0x7F) | 0x80);
        if (n < 0x80) break;
    }
    return out + content;
}

// A null result makes the caller skip. With protoc present the reason is recorded as a failure
// first, so an oracle that could not be built is not mistaken for a missing tool. The skip itself
// stays in the test body, because GTEST_SKIP returns only from the function it stands in.
const ProtoOracle* OracleOrSkip() {
    std::string why;
    const ProtoOracle* oracle = ProtoOracle::Game(&why);
    if (!oracle && testsupport::HasProtoc()) ADD_FAILURE() << why;
    return oracle;
}

// R appears only in the return type, so the caller has to name it. The result is an optional and
// is tested before its members are read.
template <class R>
std::optional<R> Decoded(const std::string& bytes) {
    return ProtoSerializer().Decode<R>(bytes);
}

// Each tree is checked in two ways because a round trip alone is not enough: if two members were
// swapped in both reading and writing, the bytes would still match. The spot checks look at named
// members, deep ones above all, and the byte comparison covers the rest of the tree.
TEST(SiblingFixtures, FullyPopulatedTreesDecodeIntoTheirMembersAndComeBackUnchanged) {
    const ProtoOracle* oracle = OracleOrSkip();
    if (!oracle) GTEST_SKIP() << "protoc is not installed";
    // One name serves both the oracle, which fills a tree of that type, and the registry, which
    // reads it back. The check returns void because the fatal ASSERT macros need a void function;
    // the type to decode is fixed inside each lambda.
    struct Fixture {
        const char* fullName;
        std::function<void(const std::string&)> spotCheck;
    };
    const Fixture fixtures[] = {
        {"Snooker::LocalStages",
         [](const std::string& bytes) {
             auto stages = Decoded<Snooker::LocalStages>(bytes);
             ASSERT_TRUE(stages);
             ASSERT_EQ(stages->localStages.size(), 2u);
             const auto& stage = stages->localStages[1];
             // These members are followed through pointers or optionals below, so their presence
             // is asserted first. A failure here leaves only this lambda.
             ASSERT_TRUE(stage.challenge && stage.highestScoreRecording && stage.maxScore && stage.stage);
             EXPECT_NE(stage.challenge->topAimLengthMult, 1.0f);
             EXPECT_NE(stage.challenge->spread->topSpreadRange->max->alphaBottom->range->max, 0.0f);
             EXPECT_NE(stage.challenge->tableStates.at(0).angleVelocity->z, 0.0f);
             const auto& recording = *stage.highestScoreRecording;
             EXPECT_FALSE(recording.playerRanking->rank2.empty());
             EXPECT_FALSE(recording.matchConfig->gameParams->roomLookName.empty());
             const auto& turn = recording.playerBreaks.at(0).playerTurns.at(0);
             EXPECT_NE(turn.hitBallParams->cueMotion->angularVelocity->z, 0.0f);
             // The element count depends on the list: localStages above holds two, while this one
             // holds a single element.
             EXPECT_EQ(turn.potBallTypes.size(), 1u);
             const auto& actions = *turn.playerActions;
             EXPECT_NE(actions.changeCueAimActions.at(0).aimAngle->w, 0.0f);
             EXPECT_TRUE(actions.changeReboundShowActions.at(0).directionSpriteShow);
             EXPECT_NE(stage.stage->gameParameters->aiPlayer->name, "");
         }},
        {"Snooker::Challenge",
         [](const std::string& bytes) {
             auto challenge = Decoded<Snooker::Challenge>(bytes);
             ASSERT_TRUE(challenge);
             EXPECT_EQ(challenge->balls.size(), 2u);
             EXPECT_NE(challenge->cameraBehaviourDBOverride, "");
             EXPECT_TRUE(challenge->useTotalChallengeTimeout);
         }},
        {"PoolGameTypeOnlineSerialization::PoolGameState",
         [](const std::string& bytes) {
             auto state = Decoded<PoolGameTypeOnlineSerialization::PoolGameState>(bytes);
             // The order matters: the optional is tested before its members are reached, and &&
             // stops at the first empty one.
             ASSERT_TRUE(state && state->putBallsBackState && state->gameScore);
             EXPECT_NE(state->playerTagThatWonByScoreServerId, -1);
             EXPECT_NE(state->putBallsBackState->startTurnParams->aimingCuePosition->z, 0.0f);
             EXPECT_EQ(state->gameScore->playerShots.at(1).potted.size(), 1u);
         }},
        {"Snooker::State",
         [](const std::string& bytes) {
             auto state = Decoded<Snooker::State>(bytes);
             ASSERT_TRUE(state && state->currentHit && state->scores);
             const auto& hit = *state->currentHit;
             EXPECT_NE(hit.breakMissed->turns->at(0).playerTurnPosition->z, 0.0f);
             // Presence is what counts here: the id is optional, so an empty text and no text are
             // different states.
             EXPECT_TRUE(hit.commands->commands->at(0).id.has_value());
             EXPECT_NE(hit.hitBallParams->cueBallRotation->w, 0.0f);
         }},
        {"Snooker::InAppPromotionDB",
         [](const std::string& bytes) {
             auto catalogue = Decoded<Snooker::InAppPromotionDB>(bytes);
             ASSERT_TRUE(catalogue);
             ASSERT_EQ(catalogue->promotionList.size(), 2u);
             const auto& promotion = catalogue->promotionList[1];
             EXPECT_NE(promotion.filterInfo->OrFilters.at(0).conditions.at(0).parameter, "");
             EXPECT_NE(promotion.uiWidgets.at(0).color->g, 0.0f);
             EXPECT_TRUE(promotion.PromotionBundle->freeItem);
         }},
        {"Snooker::InAppPromotionDAO",
         [](const std::string& bytes) {
             auto state = Decoded<Snooker::InAppPromotionDAO>(bytes);
             ASSERT_TRUE(state);
             ASSERT_EQ(state->promotions.size(), 2u);
             EXPECT_NE(state->promotions[0].promotionObject->timer->endTime, "");
             EXPECT_NE(state->abBuckets.at(1).bucketIndex, 0);
         }},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.fullName);
        const std::string bytes = oracle->Populated(f.fullName);
        // A fatal failure inside the check returns to this loop, so the round trip below still
        // runs for the same tree.
        f.spotCheck(bytes);
        auto ours = testsupport::RegistryRoundTrip(f.fullName, bytes);
        // Unlike a failure in the spot check, this one ends the whole test, and the remaining
        // fixtures are not tried.
        ASSERT_TRUE(ours);
        EXPECT_EQ(ToHex(*ours), ToHex(bytes));
    }
}

// A catalogue of two rooms with every field set and data under the undeclared numbers 89 and 73: kept in
// each room, written after field 101 in the order read, as protobuf does too.
TEST(SiblingFixtures, RoomsKeepUndeclaredNumbersAfterTheirLastField) {
    const ProtoOracle* oracle = OracleOrSkip();
    if (!oracle) GTEST_SKIP() << "protoc is not installed";
    const std::string room = oracle->Populated("Snooker::MultiplayerRooms::RoomInfo");
    // The tag CA 05 is 714, or 89 * 8 + 2, and C8 04 is 584, or 73 * 8 + 0. The higher number
    // comes first on purpose of the check: a writer that sorted the kept fields by number would
    // put 73 ahead of 89 and fail.
    const std::string undeclared = FromHex("CA 05 01 7A C8 04 05");  // 89 as text, then 73 as a varint
    // The first room meets the undeclared fields before its declared ones, the second after them,
    // so both positions are covered. The closing 10 03 is field 2 of the catalogue itself.
    const std::string in =
        Framed("0A", undeclared + room) + Framed("0A", room + undeclared) + FromHex("10 03");
    // Only the first room changes, and just in order: its frame keeps the same length because
    // nothing is added or lost.
    const std::string expected =
        Framed("0A", room + undeclared) + Framed("0A", room + undeclared) + FromHex("10 03");

    auto ours = testsupport::RegistryRoundTrip("Snooker::MultiplayerRooms", in);
    ASSERT_TRUE(ours);
    EXPECT_EQ(ToHex(*ours), ToHex(expected));
    // The same input goes through protobuf, so the expected order is confirmed by a second reader.
    // An empty optional turns into empty text here and shows up as a mismatch instead of an
    // invalid access.
    EXPECT_EQ(ToHex(oracle->Reserialized("Snooker::MultiplayerRooms", in).value_or("")), ToHex(expected));

    auto catalogue = Decoded<Snooker::MultiplayerRooms>(in);
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->rooms.size(), 2u);
    // This is the room whose undeclared fields came first, so its members also show that reading
    // carries on properly past unknown numbers.
    const auto& first = catalogue->rooms[0];
    // Narrowing to 32 bits and widening again changes any value outside the int32 range; 1 << 40,
    // for example, would come back as 0. The inequality below thus proves that the filled value
    // tests the full width.
    const int64_t interval = first.timeIntervalForUpdateSponsorshipsInSeconds;
    EXPECT_NE(interval, int64_t(int32_t(interval)));  // needs more than 32 bits
    EXPECT_NE(first.connectionProtocolExtended, 0);
    EXPECT_NE(first.spreadDef->spreadRange->lengthRange->max, 0.0f);
    EXPECT_EQ(first.lockCondition->achievementsToUnlock.size(), 2u);
}

// Records that share a short name are different types under different names, in the registry and in
// the printed schema.
TEST(SiblingFixtures, LookAlikeNamesStayApart) {
    const std::vector<std::vector<std::string>> families = {
        {"Snooker::Vector3", "Snooker::InternalVector3", "PoolGameTypeOnlineSerialization::Vector3",
         "PlayerSkillDataDB::Vector3"},
        {"Snooker::BoardState", "PoolGameTypeOnlineSerialization::BoardState"},
        {"Snooker::BoardState::BallState", "PoolGameTypeOnlineSerialization::BoardState::BallState",
         "Snooker::RecMatch::BallState"},
        {"Snooker::HitBallParams", "PoolGameTypeOnlineSerialization::HitBallParams",
         "Snooker::RecMatch::HitBallParams"},
        {"Snooker::StartTurnParams", "PoolGameTypeOnlineSerialization::StartTurnParams"},
        {"Snooker::RoomFormats", "Snooker::MultiplayerRooms::RoomFormats"},
        {"Snooker::RoomFormats::RoomFormatRange", "Snooker::MultiplayerRooms::RoomFormats::RoomFormatRange"},
        {"userchallengeleaderboard", "UserChallengeDetails::userchallengeleaderboard"},
        {"Lead::Leaderboard::Ranking", "UpdateLeadResponse::LeaderboardUpdate::Ranking"},
    };
    const proto::Registry& registry = ProtoSerializer::GameRegistry();
    const auto schemaNames = proto::ProtoSchemaNames(registry);
    for (const auto& family : families) {
        // Sets drop duplicates, so their sizes match the family's only if every member differs. If
        // two of three records shared a schema name, the set would hold 2 against 3.
        std::set<std::string> names;
        std::set<const std::type_info*> types;
        for (const std::string& fullName : family) {
            SCOPED_TRACE(fullName);
            const proto::Registry::Entry* entry = GameEntry(fullName);
            ASSERT_TRUE(entry);
            types.insert(entry->type);
            // The lookup below uses at(), which throws for a missing key. Asserting the count
            // first gives a plain failure with the record's name from the trace.
            ASSERT_TRUE(schemaNames.count(fullName));
            names.insert(schemaNames.at(fullName));
        }
        EXPECT_EQ(types.size(), family.size());
        EXPECT_EQ(names.size(), family.size());
    }
}

}  // namespace
