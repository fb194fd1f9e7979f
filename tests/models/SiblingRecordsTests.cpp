/*
 * Pins the protobuf encoding of card, training, loot crate, statistics and collectable records by
 * calling the codec directly on typed values. Sample records are first compared with exact bytes
 * in a table, and later tests feed hand-written bytes to the decoder and look at the members or
 * encode the result again. Between them they fix when a default is left out, when an empty group
 * or list element still counts, and what happens to unknown enumerators and undeclared fields. The
 * tests share no state, but calls that decode into an existing record build on what earlier calls
 * left there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "models/CardRecords.h"
#include "models/CityRecords.h"
#include "models/CollectableItemsModel.h"
#include "models/LootCratesModel.h"
#include "models/MultiplayerStats.h"
#include "models/TrainingRecords.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoCodec.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::EncodingRow;
using testsupport::FromHex;
using testsupport::kMinusOne;
using testsupport::Row;
using testsupport::ToHex;
using testsupport::With;

// A row pairs a record with its exact bytes, so a changed field number, wire type or default shows
// up here. The tag is number * 8 + wire type: B1 01 is 177, which is field 22 as a 64-bit value,
// and 48 is field 9 as a varint. An int32 of -1 is sign-extended to 64 bits and takes ten varint
// bytes.
TEST(SiblingRecords, EncodingsAreByteExact) {
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    const double nanD = std::numeric_limits<double>::quiet_NaN();
    // Rows ending in false hold values that do not come back as they were or cannot be compared:
    // NaN is unequal to itself, and -0.0 and an empty list write no bytes at all.
    const std::vector<EncodingRow> rows = {
        Row("Training Skill 2 0.0", With<Training>([](auto& t) {
                // Skill is written as 1 and the index as 2. The 0.0 in the label is a member left
                // at its default, which adds no bytes.
                t.trainingType = TrainingType::Skill;
                t.statIndex = 2;
            }),
            "08 01 10 02"),
        Row("CardData::Card level -1", With<CardData::Card>([](auto& c) { c.level = -1; }),
            "10 " + kMinusOne),
        Row("PlayerCardAttribute level -0.0",
            With<PlayerCards::PlayerCardAttribute>([](auto& a) { a.level = -0.0f; }), "", false),
        Row("PlayerCardAttribute level NaN",
            With<PlayerCards::PlayerCardAttribute>([nanF](auto& a) { a.level = nanF; }), "15 00 00 C0 7F",
            false),
        Row("LootCratesModel speedType times4",
            With<LootCratesModel>([](auto& l) { l.speedType = LootCratesModel::LootboxSpeedType::times4; }),
            "48 02"),
        Row("GameStats opponentLevel NaN",
            With<MultiplayerStats::GameStats>([nanD](auto& g) { g.opponentLevel = nanD; }),
            "B1 01 00 00 00 00 00 00 F8 7F", false),
        Row("GameStats opponentLevel -0.0",
            With<MultiplayerStats::GameStats>([](auto& g) { g.opponentLevel = -0.0; }), "", false),
        Row("GameStats myScore -1", With<MultiplayerStats::GameStats>([](auto& g) { g.myScore = -1; }),
            "78 " + kMinusOne),
        Row("RoomStats with empty trophies",
            With<MultiplayerStats::RoomStats>([](auto& r) { r.trophies.emplace(); }), "32 00"),
        Row("VarietyItem a 3 true", With<CollectableItemsModel::VarietyItem>([](auto& v) {
                v.name = "a";
                v.varietyIndex = 3;
                v.owned = true;
            }),
            "0A 01 61 10 03 18 01"),
        Row("Item level 1.5", With<CollectableItemsModel::Item>([](auto& i) { i.level = 1.5f; }),
            "15 00 00 C0 3F"),
        Row("CollectableItemsModel one default item and empty deck", With<CollectableItemsModel>([](auto& c) {
                // A list element is written even when all its fields are default, as 0A 00;
                // otherwise the list would lose its length. A present but empty deck is likewise
                // 22 00, while an absent one writes nothing.
                c.items = std::vector<CollectableItemsModel::Item>(1);
                c.cardDeck.emplace();
            }),
            "0A 00 22 00"),
        Row("CollectableItemsModel four empty groups", With<CollectableItemsModel>([](auto& c) {
                // The four groups take fields 2 to 5. Field 1, the item list, stays unset and
                // leaves no trace.
                c.timeLimitedCards.emplace();
                c.consumableChalks.emplace();
                c.cardDeck.emplace();
                c.varietyItems.emplace();
            }),
            "12 00 1A 00 22 00 2A 00"),
        Row("Deck empty text element",
            With<CollectableItemsModel::Deck>([](auto& d) { d.items = std::vector<std::string>{""}; }),
            "0A 00"),
        Row("Deck empty list", With<CollectableItemsModel::Deck>([](auto& d) { d.items.emplace(); }), "",
            false),
        Row("Experiment guid", With<ExperimentsData::ExperimentData>([](auto& e) {
                e.guid = "g";
                e.userBucket = 4;
            }),
            "0A 01 67 20 04"),
        Row("TrainingStage challenge", With<PlayerTrainingStats::TrainingStage>([](auto& s) {
                // The nested challenge is encoded first, as 10 01, and its size of two bytes then
                // becomes the length after tag 1A.
                s.challenges = std::vector<CareerScoreDAO_StageChallenge>{
                    With<CareerScoreDAO_StageChallenge>([](auto& c) { c.isCompleted = true; })};
            }),
            "1A 02 10 01"),
        Row("CityData playersData is field 4", With<CitiesData::CityData>([](auto& c) {
                // Tag 22 is 34, or 4 * 8 + 2. One default element is enough to show the number,
                // since the element itself is empty.
                c.playersData = std::vector<CitiesData::CityPlayerData>(1);
            }),
            "22 00"),
        Row("LocalPlayerModel", With<LocalPlayerModel>([](auto& l) { l.localIc2 = 1; }), "10 01"),
        Row("AnalyticsDAO", AnalyticsDAO{}, ""),
    };
    testsupport::ExpectEncodings(rows);
}

TEST(SiblingRecords, EnumerationsOutsideTheirMembersFail) {
    // Enumerators are checked on writing too: a value cast from a number that has no member makes
    // the whole encode fail instead of reaching the bytes.
    EXPECT_FALSE(proto::Encode(With<Training>([](auto& t) { t.trainingType = TrainingType{5}; })));
    EXPECT_FALSE(proto::Encode(
        With<LootCratesModel>([](auto& l) { l.speedType = LootCratesModel::LootboxSpeedType{3}; })));
    // Skill is 1, so 2 lies just past it, and the ten-byte form is -1. Either one fails the whole
    // record; the field is not skipped or kept as a bare number.
    for (const char* hex : {"08 02", "08 FF FF FF FF FF FF FF FF FF 01"})
        EXPECT_FALSE(proto::Decode<Training>(FromHex(hex))) << hex;
    // The member times4 is 2, so 3 is the first value above it, and the long form again tests a
    // negative one.
    for (const char* hex : {"48 03", "48 FF FF FF FF FF FF FF FF FF 01"})
        EXPECT_FALSE(proto::Decode<LootCratesModel>(FromHex(hex))) << hex;
}

TEST(SiblingRecords, ListsAndConstructorDefaults) {
    auto portfolio = proto::Decode<CardsProtfolio>("");
    // This list exists even when no bytes arrive, whereas the one in CardData further down stays
    // unset. Code that reads the two must not treat them alike.
    ASSERT_TRUE(portfolio && portfolio->selectedCards);
    EXPECT_TRUE(portfolio->selectedCards->empty());
    EXPECT_EQ(proto::Encode(*portfolio), "");
    // Decoding into an existing record appends to its list. The first call adds an entry with
    // index 1 and the second a default entry; if the second replaced the list, the size below
    // would be 1.
    ASSERT_TRUE(proto::DecodeInto(*portfolio, FromHex("0A 02 10 01")));
    ASSERT_TRUE(proto::DecodeInto(*portfolio, FromHex("0A 00")));
    ASSERT_EQ(portfolio->selectedCards->size(), 2u);
    EXPECT_EQ((*portfolio->selectedCards)[0].index, 1);

    auto cards = proto::Decode<CardData>("");
    ASSERT_TRUE(cards);
    EXPECT_FALSE(cards->cards);

    // Fields 10 and 11 alternate but each goes to its own list.
    auto crates = proto::Decode<LootCratesModel>(FromHex("52 02 08 01 5A 02 08 02 52 02 08 03"));
    // Box types 1, 2 and 3 arrive in that order under tags 52, 5A, 52. The first list therefore
    // ends up with 1 and 3 and the second with 2 alone.
    ASSERT_TRUE(crates && crates->progressList && crates->boxTypeProgressList);
    ASSERT_EQ(crates->progressList->size(), 2u);
    EXPECT_EQ((*crates->progressList)[1].boxType, 3);
    ASSERT_EQ(crates->boxTypeProgressList->size(), 1u);
    EXPECT_EQ((*crates->boxTypeProgressList)[0].boxType, 2);

    // Items split by another field land in one list, in arrival order.
    auto items = proto::Decode<CollectableItemsModel>(FromHex("0A 03 0A 01 61 12 00 0A 03 0A 01 62"));
    ASSERT_TRUE(items && items->items && items->timeLimitedCards);
    ASSERT_EQ(items->items->size(), 2u);
    EXPECT_EQ((*items->items)[1].name, "b");

    // The same variant item bytes in both carriers.
    const std::string item = "0A 01 61 10 03 18 01";
    // The item is seven bytes long, so both frames have length 07; only the tag differs, field 1
    // in the collection and field 2 in the room.
    auto inCollection = proto::Decode<CollectableItemsModel::VarietyItems>(FromHex("0A 07 " + item));
    auto inRoom = proto::Decode<DecoratingRoom>(FromHex("12 07 " + item));
    ASSERT_TRUE(inCollection && inRoom);
    EXPECT_EQ((*inCollection->items)[0], (*inRoom->items)[0]);
}

TEST(SiblingRecords, UndeclaredFieldsAreDroppedExceptInTrophies) {
    // The function hides the record type behind bytes in and bytes out, so cases for different
    // types fit in one array.
    struct Case {
        std::function<std::optional<std::string>(const std::string&)> roundTrip;
        std::string in, out;
    };
    // The type is passed as an empty std::type_identity value, because a generic lambda can deduce
    // it from an argument and no record has to be built.
    auto through = [](auto tag) {
        using R = typename decltype(tag)::type;
        return [](const std::string& bytes) -> std::optional<std::string> {
            auto r = proto::Decode<R>(bytes);
            // A failed decode is passed on as an empty optional, so the loop below can report it
            // with the input.
            if (!r) return std::nullopt;
            return proto::Encode(*r);
        };
    };
    // In the first case tag 18 is field 3, which the city does not declare, so 18 05 goes and the
    // name stays. The record with no fields of its own loses everything and encodes to empty text.
    const Case cases[] = {
        {through(std::type_identity<CitiesData::CityData>{}), "0A 01 61 18 05", "0A 01 61"},
        {through(std::type_identity<MultiplayerStats>{}), "12 01 78 18 01", "18 01"},
        {through(std::type_identity<PlayerTrainingStats::TrainingStage>{}), "12 00 20 01", "20 01"},
        {through(std::type_identity<CollectableItemsModel::Item>{}), "A8 01 01 18 02", "18 02"},
        {through(std::type_identity<AnalyticsDAO>{}), "08 01 12 00", ""},
        // Nothing shapes the trophies, so everything in them is kept byte for byte.
        {through(std::type_identity<MultiplayerStats::RoomStats>{}), "20 01 32 06 08 01 12 02 68 69",
         "20 01 32 06 08 01 12 02 68 69"},
    };
    for (const Case& c : cases) {
        auto out = c.roundTrip(FromHex(c.in));
        ASSERT_TRUE(out) << c.in;
        // The expected text goes through FromHex and ToHex as well, so that its spacing cannot
        // cause a difference.
        EXPECT_EQ(ToHex(*out), ToHex(FromHex(c.out))) << c.in;
    }
}

TEST(SiblingRecords, NestedFieldsOfThePlayerRecordMerge) {
    // Field 115 twice: lists of the second are appended, its scalars replace the first's.
    const std::string in = FromHex("9A 07 04 12 00 18 01  9A 07 04 12 00 18 02");
    // Tag 9A 07 is 922, or 115 * 8 + 2. Each occurrence brings one empty bonus and an index: the
    // bonuses add up to 2, and the index goes from 1 to 2. Replacing the first occurrence as a
    // whole would leave a single bonus.
    auto player = proto::Decode<PlayerModel>(in);
    ASSERT_TRUE(player && player->trainingStats && player->trainingStats->bonuses);
    EXPECT_EQ(player->trainingStats->bonuses->size(), 2u);
    EXPECT_EQ(player->trainingStats->maxTrainingIndex, 2);
}

}  // namespace
