/*
 * Pins the wire format of the player's save records, because files already written must keep
 * decoding to the same values. A table of records and expected hex covers single fields, and the
 * tests after it cover what a table can't show: absent against empty, duplicates, bad enumeration
 * values, undeclared fields and merging. They call proto::Encode and proto::Decode directly, and
 * both return an empty result on failure. The last test turns to the serializer's registry and
 * checks at compile time how many fields some records declare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "savedata/records/AchivementsDAO.h"
#include "savedata/records/InAppPurchaseDAO.h"
#include "savedata/records/MultiplayerRoomsData.h"
#include "savedata/records/OwnedItemsDAO.h"
#include "savedata/records/PlayedGamesTracker.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoCodec.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::FromHex;
using testsupport::ToHex;
using testsupport::EncodingRow;
using testsupport::kMinusOne;
using testsupport::Row;
using testsupport::With;
using Room = MultiplayerRoomsData::MultiplayerRoomData;
using Sponsorship = Room::RoomSponsorship::Sponsorship;
using Reward = Sponsorship::Reward;
using Task = Sponsorship::Task;

// Each row gives a record and its bytes, where a tag is the field number times 8 plus the wire
// type. For handedness, 98 05 is 0x18 + 5 * 128 = 664, which is field 83 as a varint. Rows ending
// in false hold values that would not compare equal after a round trip: an empty list comes back
// absent, -0.0 comes back as +0.0, and NaN never equals itself.
std::vector<EncodingRow> SaveRecordEncodings() {
    return {
        Row("PlayerModel all default", PlayerModel{}, ""),
        Row("shownTutorial", With<PlayerModel>([](auto& p) { p.shownTutorial = true; }), "08 01"),
        Row("handedness LeftHand",
            With<PlayerModel>([](auto& p) { p.handedness = HandednessSettings::LeftHand; }), "98 05 01"),
        Row("name empty", With<PlayerModel>([](auto& p) { p.name = ""; }), "82 02 00"),
        Row("rankLevelDouble 1.5", With<PlayerModel>([](auto& p) { p.rankLevelDouble = 1.5; }),
            "91 06 00 00 00 00 00 00 F8 3F"),
        Row("rankLevelFloat is a varint", With<PlayerModel>([](auto& p) { p.rankLevelFloat = 7; }),
            "80 06 07"),
        Row("multiplayerRoomsData present and empty",
            With<PlayerModel>([](auto& p) { p.multiplayerRoomsData.emplace(); }), "FA 06 00"),
        Row("selectedAvatar two-byte tag", With<PlayerModel>([](auto& p) { p.selectedAvatar = "a"; }),
            "C2 09 01 61"),
        Row("energy -0.0 not written", With<PlayerModel>([](auto& p) { p.energy = -0.0f; }), "", false),
        Row("energy NaN written",
            With<PlayerModel>([](auto& p) { p.energy = std::numeric_limits<float>::quiet_NaN(); }),
            "BD 02 00 00 C0 7F", false),
        Row("multiplayerMessages empty list",
            With<PlayerModel>([](auto& p) { p.multiplayerMessages.emplace(); }), "", false),
        Row("multiplayerMessages in list order", With<PlayerModel>([](auto& p) {
                // Deliberately not in alphabetical order: the entries must be written as they
                // stand in the list, each with its own tag.
                p.multiplayerMessages = std::vector<std::string>{"b", "a"};
            }),
            "9A 03 01 62 9A 03 01 61"),
        Row("creditedPurchaseTokens after every shared field", With<PlayerModel>([](auto& p) {
                // The tokens have field number 1000 (C2 3E is 66 + 62 * 128 = 8002, or 1000 * 8 +
                // 2), far above selectedAvatar's 152, so they come last in the file.
                p.selectedAvatar = "a";
                p.creditedPurchaseTokens = std::vector<std::string>{"t1", "t2"};
            }),
            "C2 09 01 61 C2 3E 02 74 31 C2 3E 02 74 32"),
        Row("flag -1 takes ten bytes", With<PlayerModel>([](auto& p) { p.flag = -1; }), "88 02 " + kMinusOne),
        Row("SkillLevel Attack", With<SkillLevel>([](auto& s) { s.type = SkillType::Attack; }), "08 03"),
        Row("CharacterLookProperty unchecked type", With<CharacterLookProperty>([](auto& l) {
                // This type takes a plain number, and 9 is written as it is. SkillLevel's type, by
                // contrast, fails to encode when it is out of range.
                l.type = 9;
                l.activeIndex = 2;
            }),
            "08 09 10 02"),
        Row("UsedItemProperty empty id", With<UsedItemProperty>([](auto& u) { u.activeId = ""; }), "12 00"),
        Row("room name and timesPlayed", With<Room>([](auto& r) {
                // The name is field 2 with a length of 5, and timesPlayed is field 3. The fields
                // that are not set add nothing.
                r.roomName = "abcde";
                r.timesPlayed = 1;
            }),
            "12 05 61 62 63 64 65 18 01"),
        Row("room totalCashWon -1", With<Room>([](auto& r) { r.totalCashWon = -1; }), "28 " + kMinusOne),
        Row("Reward qzdollars 50", With<Reward>([](auto& r) {
                // The cost of 50 is 32 in hex and fits in one varint byte.
                r.type = Reward::Type::qzdollars;
                r.cost = 50;
            }),
            "08 01 10 32"),
        Row("Task Win all default", Task{}, ""),
        Row("Sponsorship with one default Task",
            With<Sponsorship>([](auto& s) { s.tasks = std::vector<Task>{Task{}}; }), "12 00"),
        Row("Task type Base", With<Task>([](auto& t) { t.type = Task::Type::Base; }), "08 03"),
        Row("InAppPurchaseDAO empty receipt", With<InAppPurchaseDAO>([](auto& p) { p.receipt = ""; }),
            "2A 00"),
        Row("OwnedItemDAO tournament key", With<OwnedItemDAO>([](auto& o) { o.name = "Tournament1"; }),
            "0A 0B " + ToHex("Tournament1")),
        Row("OwnedItemsDAO empty list", With<OwnedItemsDAO>([](auto& o) { o.ownedItems.emplace(); }), "",
            false),
        Row("PlayedGame isWon", With<PlayedGamesTracker::PlayedGame>([](auto& g) { g.isWon = true; }),
            "18 01"),
        Row("AchivementsDAO three zero entries",
            With<AchivementsDAO>([](auto& a) { a.achivements = std::vector<AchivementDAO>(3); }),
            "0A 00 0A 00 0A 00"),
        Row("AchivementDAO carried fields", With<AchivementDAO>([](auto& a) {
                a.name = "m";
                a.numStepsSync = 2;
                a.numTimesCompleted = 3;
            }),
            "1A 01 6D 20 02 28 03"),
    };
}

TEST(PlayerRecords, SingleFieldEncodingsAreByteExact) {
    testsupport::ExpectEncodings(SaveRecordEncodings());
}

TEST(PlayerRecords, AbsentAndEmptyStayApart) {
    // A tag with length 0 means the name was set to "". Leaving the field out altogether means it
    // was never set, and the next block expects that to stay absent.
    auto empty = proto::Decode<PlayerModel>(FromHex("82 02 00"));
    ASSERT_TRUE(empty && empty->name);
    EXPECT_EQ(*empty->name, "");

    auto fresh = proto::Decode<PlayerModel>("");
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->name);
    EXPECT_FALSE(fresh->look);
    EXPECT_FALSE(fresh->multiplayerMessages);
    EXPECT_FALSE(fresh->multiplayerRoomsData);
    EXPECT_FALSE(fresh->collectableItems);
    // A plain number has no absent state, so a missing field can only read back as its default.
    EXPECT_EQ(fresh->version, 0);

    auto rooms = proto::Decode<PlayerModel>(FromHex("FA 06 00"));
    ASSERT_TRUE(rooms && rooms->multiplayerRoomsData);
    // Presence is tracked at each level: the outer record exists although the list inside it was
    // never written.
    EXPECT_FALSE(rooms->multiplayerRoomsData->rooms);

    // -0.0 is left out, so it reads back as +0.0.
    auto energy =
        proto::Decode<PlayerModel>(*proto::Encode(With<PlayerModel>([](auto& p) { p.energy = -0.0f; })));
    ASSERT_TRUE(energy);
    // The sign bit is examined because -0.0 and +0.0 compare equal, so an ordinary comparison
    // would not notice the difference.
    EXPECT_FALSE(std::signbit(energy->energy));

    auto inventory = proto::Decode<OwnedItemsDAO>("");
    ASSERT_TRUE(inventory);
    EXPECT_FALSE(inventory->ownedItems);
}

TEST(PlayerRecords, DuplicateRoomEntriesSurviveInOrder) {
    MultiplayerRoomsData data;
    // Both rooms have the same name, and only timesPlayed tells them apart. The codec treats rooms
    // as a plain list, so it must not join them by name, drop one or change their order.
    data.rooms = std::vector<Room>{With<Room>([](auto& r) {
                                       r.roomName = "x";
                                       r.timesPlayed = 1;
                                   }),
                                   With<Room>([](auto& r) {
                                       r.roomName = "x";
                                       r.timesPlayed = 2;
                                   })};
    auto decoded = proto::Decode<MultiplayerRoomsData>(*proto::Encode(data));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, data);
}

TEST(PlayerRecords, OutOfRangeEnumerationsFailToEncode) {
    // Brace initialization lets an enumeration hold a number that none of its names has. Encoding
    // must refuse it, since a file holding such a value would fail to decode at the next load.
    EXPECT_FALSE(proto::Encode(With<PlayerModel>([](auto& p) { p.handedness = HandednessSettings{2}; })));
    EXPECT_FALSE(proto::Encode(With<SkillLevel>([](auto& s) { s.type = SkillType{4}; })));
    EXPECT_FALSE(proto::Encode(With<Reward>([](auto& r) { r.type = Reward::Type{2}; })));
    EXPECT_FALSE(proto::Encode(With<Task>([](auto& t) { t.type = Task::Type{-1}; })));
    // Deep inside the player record the whole save fails.
    PlayerModel player;
    // Every emplace creates the missing level and returns a reference to it, so the chain builds
    // one room, one sponsorship and one task, and sets a bad type on the task's reward. The
    // encoder must return nothing at all, not a record with that branch left out.
    player.multiplayerRoomsData.emplace()
        .rooms.emplace()
        .emplace_back()
        .roomSponsorship.emplace()
        .sponsorships.emplace()
        .emplace_back()
        .tasks.emplace()
        .emplace_back()
        .reward.emplace()
        .type = Reward::Type{7};
    EXPECT_FALSE(proto::Encode(player));
}

TEST(PlayerRecords, UndeclaredFieldsAreDroppedAtTheNextSave) {
    // Fields 97, 110, 116 and 153 are not part of the record; 1 and 152 are.
    const std::string in = FromHex("08 01 88 06 05 F0 06 01 A0 07 02 C2 09 01 61 CA 09 03 61 62 63");
    auto player = proto::Decode<PlayerModel>(in);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->shownTutorial);
    EXPECT_EQ(player->selectedAvatar, "a");
    // The unknown fields are skipped by wire type while decoding and are not remembered. Of the
    // input only 08 01 and C2 09 01 61 come back, and a save therefore loses whatever the record
    // does not declare.
    EXPECT_EQ(ToHex(*proto::Encode(*player)), ToHex(FromHex("08 01 C2 09 01 61")));
}

TEST(PlayerRecords, RepeatedNestedFieldsMergeAndListsAppend) {
    // Two runs of field 111: the second one's rooms are appended to the first one's.
    const std::string in = FromHex("FA 06 05 0A 03 12 01 61  08 01  FA 06 07 0A 03 12 01 62 18 02");
    auto player = proto::Decode<PlayerModel>(in);
    ASSERT_TRUE(player && player->multiplayerRoomsData && player->multiplayerRoomsData->rooms);
    const auto& data = *player->multiplayerRoomsData;
    // A decoder that replaced the first run with the second would leave only room "b" here. The
    // runs hold five and seven bytes, and the second also carries 18 02, which sets wonGamesInRow.
    ASSERT_EQ(data.rooms->size(), 2u);
    EXPECT_EQ((*data.rooms)[0].roomName, "a");
    EXPECT_EQ((*data.rooms)[1].roomName, "b");
    EXPECT_EQ(data.wonGamesInRow, 2);
    // Field 1 stands between the two runs, so merging must not depend on the runs being adjacent.
    EXPECT_TRUE(player->shownTutorial);
}

}  // namespace

#include "models/ProtoTypes.h"
#include "savedata/records/ProtoSerializer.h"
#include "savedata/records/ProtoTypes.h"

namespace {

// Makes one pair of name and registry key for every type in the list. Records carry their name as
// a static member, while an enumeration has to be asked through proto_enum_info with a value, so
// the choice is made at compile time inside a lambda that is called on the spot.
template <class... Ts>
std::vector<std::pair<std::string_view, int>> KeysOf(proto::TypeList<Ts...>) {
    const ProtoSerializer serializer;
    return {{[] {
                 if constexpr (proto::Record<Ts>)
                     return Ts::proto_name;
                 else
                     return proto_enum_info(Ts{}).fullName;
             }(),
             serializer.GetKeyImpl<Ts>()}...};
}

TEST(PlayerRecords, EverySaveAndSiblingRecordIsRegistered) {
    auto saved = KeysOf(proto::FolderTypes<proto::Folder::savedata>::type{});
    auto siblings = KeysOf(proto::FolderTypes<proto::Folder::models>::type{});
    // Without a lower bound, an empty type list would let the loop below pass without checking
    // anything.
    EXPECT_GE(saved.size(), 28u);
    EXPECT_GE(siblings.size(), 43u);
    for (const auto& list : {saved, siblings})
        for (const auto& [name, key] : list) EXPECT_GE(key, 0) << name;

    // Field counts of the declarations, against the record tables.
    // The shared table's 125, and this game's credited purchase tokens.
    static_assert(std::tuple_size_v<decltype(PlayerModel::proto_fields())> == 126);
    // Adding or removing a field in one of these records stops the build until the count here is
    // changed as well, which is the moment to check that the field's number is new and its
    // encoding is covered.
    static_assert(std::tuple_size_v<decltype(Room::proto_fields())> == 11);
    static_assert(std::tuple_size_v<decltype(Task::proto_fields())> == 7);
    static_assert(std::tuple_size_v<decltype(MultiplayerStats::GameStats::proto_fields())> == 27);
    static_assert(std::tuple_size_v<decltype(CollectableItemsModel::Item::proto_fields())> == 20);
    static_assert(std::tuple_size_v<decltype(LootCratesModel::proto_fields())> == 11);
}

}  // namespace
