// The cue-sports in-app promotion catalogue and state, and the online game state, through the game's
// serializer.
#include <gtest/gtest.h>

#include "models/SnookerGameState.h"
#include "models/SnookerPromotionState.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace testsupport;
using namespace Snooker;

TEST(SnookerPromotions, Encodings) {
    using Bundle = InAppPromotionDB::InAppObject;
    using Widget = InAppPromotionDB::UIWidgetSetting;
    using Entry = InAppPromotionDAO::PromotionPersistentObject;
    // Empty text is left out as a single field but written as 32 00 inside a list, where dropping
    // it would change the count. The value 1 << 32 needs five varint bytes: four groups of seven
    // zero bits, then 10, which is 16 << 28.
    testsupport::ExpectEncodings({
        RegisteredRow("fresh promotion with its empty texts", InAppPromotionDB::InAppPromotion{}, ""),
        RegisteredRow("fresh catalogue", InAppPromotionDB{}, ""),
        RegisteredRow("cues a and empty", Bundle{.getsCues = {"a", ""}}, "32 01 61 32 00"),
        // Multipliers default to 0.0, so 1.0 is written.
        RegisteredRow("energy multiplier 1.0", Bundle{.refilEnergyMult = 1.0f}, "B5 01 00 00 80 3F"),
        RegisteredRow("text slant and scale 1.0", Widget{.textSlant = 1.0f, .textScale = 1.0f},
                      "35 00 00 80 3F 3D 00 00 80 3F"),
        RegisteredRow("changing is text", Widget{.isChanging = "1"}, "7A 01 31"),
        RegisteredRow("changing empty", Widget{.isChanging = ""}, ""),
        RegisteredRow("fresh state", InAppPromotionDAO{}, ""),
        RegisteredRow("fresh entry and bucket",
                      InAppPromotionDAO{.promotions = std::vector<Entry>(1),
                                        .abBuckets = std::vector<InAppPromotionDAO::ABBucket>(1)},
                      "0A 00 1A 00"),
        RegisteredRow("purchases beyond 32 bits", Entry{.timesCounterPurchase = int64_t(1) << 32},
                      "60 80 80 80 80 10"),
        RegisteredRow("refresh time -1", InAppPromotionDAO{.lastRefreshTime = -1}, "10 " + kMinusOne),
    });
    // Kept fields move behind the declared ones. In the first row 18 00 also disappears, since it
    // spells out a default: the record is written anew from its members, not copied from the
    // input.
    testsupport::ExpectReencodings({
        Reencoded<Bundle>("field 34 kept last", "90 02 05 0A 01 6E 18 00", "0A 01 6E 90 02 05"),
        Reencoded<Entry>("field 2 kept after 12", "10 07 0A 01 70 60 01", "0A 01 70 60 01 10 07"),
    });

    const ProtoSerializer s;
    // The bytes are applied on top of the value passed in, so a list that already holds "old"
    // grows to three elements.
    std::any cues =
        s.Deserialize(s.GetKeyImpl<Bundle>(), Bundle{.getsCues = {"old"}}, FromHex("32 01 61 32 00"));
    // An empty any means there is no result; casting it would throw, so it is ruled out first.
    ASSERT_TRUE(cues.has_value());
    EXPECT_EQ(std::any_cast<const Bundle&>(cues).getsCues, (std::vector<std::string>{"old", "a", ""}));

    // A second timer updates the first.
    auto promotion = s.Decode<InAppPromotionDB::InAppPromotion>(FromHex("42 03 0A 01 61 42 02 18 02"));
    // The first timer brings only the start time and the second only the duration, 2. Both are
    // present afterwards, so the second occurrence was merged and did not start from a fresh
    // timer.
    ASSERT_TRUE(promotion && promotion->timer);
    EXPECT_EQ(promotion->timer->startTime, "a");
    EXPECT_EQ(promotion->timer->durationHours, 2);
}

TEST(SnookerGameState, Encodings) {
    // The command id tells empty from null: empty text is written as 12 00 and null not at all.
    // The aim direction behaves the same way, while plain ids at 0 count as defaults and are left
    // out.
    testsupport::ExpectEncodings({
        RegisteredRow("fresh state", State{}, ""),
        RegisteredRow("command id empty", GameStateCommand{.id = ""}, "12 00"),
        RegisteredRow("command id null", GameStateCommand{}, ""),
        RegisteredRow("zero aim direction stays present", StartTurnParams{.aimDirection = Vector3{}},
                      "3A 00"),
        RegisteredRow("hit ids at 0", HitInfo{.playerThatHitServerId = 0, .playerThatWonServerId = 0}, ""),
    });
    // These records drop what they do not declare, unlike the promotion records above. In the
    // second row the ball loses field 4, so its length has to be worked out again and falls from 2
    // to 0; the ball itself stays in the list.
    testsupport::ExpectReencodings({
        Reencoded<HitInfo>("field 21 dropped", "A8 01 01 78 02", "78 02"),
        Reencoded<BoardState>("dropped inside a ball too", "0A 02 20 01 10 03", "0A 00 10 03"),
    });

    const ProtoSerializer s;
    auto state = s.Decode<State>(FromHex("1A 00 1A 00"));
    ASSERT_TRUE(state && state->scores);
    EXPECT_EQ(state->scores->size(), 2u);
    // With no score in the input the list is absent, not empty.
    EXPECT_FALSE(s.Decode<State>("")->scores);
    std::any more =
        s.Deserialize(s.GetKeyImpl<State>(), State{.scores = std::vector<Score>{Score{.points = 9}}},
                      FromHex("1A 00 1A 00"));
    ASSERT_TRUE(more.has_value());
    // This reference points into the value held by the any, so it is valid only while that object
    // lives unchanged.
    const auto& scores = *std::any_cast<const State&>(more).scores;
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(scores[0].points, 9);

    // A second shot updates the first: a flag set only by the first stays set.
    auto twice = s.Decode<State>(FromHex("22 02 48 01 22 02 50 01"));
    // The first occurrence sets inner field 9 and the second field 10. If the second replaced the
    // first, only one of the two flags would be true.
    ASSERT_TRUE(twice && twice->currentHit);
    EXPECT_TRUE(twice->currentHit->isMoving);
    EXPECT_TRUE(twice->currentHit->inGame);
}

}  // namespace
