// The cue-sports room catalogue with its connection, lock and colour records, and the room intro
// message with its plain twin of the format table, through the game's serializer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "models/SnookerMultiplayerRooms.h"
#include "models/SnookerRoomIntro.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace testsupport;
using namespace Snooker;

TEST(SnookerRooms, CatalogueEncodings) {
    using Room = MultiplayerRooms::RoomInfo;
    // Bytes follow the field numbers, not the meaning of the names: the colour writes b, r and g
    // under tags 0D, 1D and 25, and a at 0.0 leaves a gap at field 2. C0 04 is 576, or field 72 as
    // a varint, and 1 << 40 takes six bytes, the last being 20, which is 32 << 35.
    testsupport::ExpectEncodings({
        RegisteredRow("empty texts", Room{.roomSprite = "", .openLink = ""}, ""),
        RegisteredRow("sprite a", Room{.roomSprite = "a"}, "0A 01 61"),
        RegisteredRow("interval beyond 32 bits",
                      Room{.timeIntervalForUpdateSponsorshipsInSeconds = int64_t(1) << 40},
                      "C0 04 80 80 80 80 80 20"),
        RegisteredRow("two rooms and a rule",
                      MultiplayerRooms{.rooms = std::vector<Room>(2),
                                       .minVersion = 3,
                                       .usernameRules = std::vector<MultiplayerRooms::UsernameRule>(1)},
                      "0A 00 0A 00 10 03 22 00"),
        RegisteredRow("empty format table", Room{.formats = MultiplayerRooms::RoomFormats{}}, "F2 02 00"),
        RegisteredRow("colour numbered b a r g", InternalColor{.b = 0.25f, .a = 0.0f, .r = 1.0f, .g = 0.5f},
                      "0D 00 00 80 3E 1D 00 00 80 3F 25 00 00 00 3F"),
        RegisteredRow("achievements x, empty, y", LockCondition{.achievementsToUnlock = {"x", "", "y"}},
                      "3A 01 78 3A 00 3A 01 79"),
        RegisteredRow("lock written in number order",
                      LockCondition{.levelToUnlock = 1, .achievementsToUnlock = {"x"}, .roomType = 2},
                      "30 01 3A 01 78 40 02"),
        RegisteredRow("maker empty", LockCondition{.cueManufacturerName = ""}, ""),
        RegisteredRow(
            "unnamed plan with two steps",
            ConnectionDescription{.connectionTry = std::vector<ConnectionDescription::ConnectionTry>(2)},
            "12 00 12 00"),
        RegisteredRow("zero wait stays present",
                      ConnectionDescription::ConnectionTry{.waitInRoom = SpreadDefinition::FloatRange{}},
                      "2A 00"),
    });
    // BA 05 is field 87 packed and B8 05 the same field plain. The packed pair 3, 5 and the plain
    // 7 join into one list, which is written with a tag for each value.
    testsupport::ExpectReencodings({
        Reencoded<Room>("arena indexes packed then plain", "BA 05 02 03 05 B8 05 07",
                        "B8 05 03 B8 05 05 B8 05 07"),
        Reencoded<LockCondition>("field 11 kept", "58 01 08 02", "08 02 58 01"),
        Reencoded<InternalColor>("field 5 kept", "2D 00 00 80 3F 0D 00 00 80 3E",
                                 "0D 00 00 80 3E 2D 00 00 80 3F"),
    });

    const ProtoSerializer s;
    // Field 46 twice: one table, the later default format, the ranges of both.
    auto room = s.Decode<Room>(FromHex("F2 02 04 08 01 12 00 F2 02 04 08 02 12 00"));
    // Each occurrence carries a default format and one empty range. The scalar ends as the later
    // 2, while the ranges add up to two.
    ASSERT_TRUE(room && room->formats);
    EXPECT_EQ(room->formats->defaultFormat, 2);
    EXPECT_EQ(room->formats->ranges.size(), 2u);
    auto empty = s.Decode<Room>(FromHex("F2 02 00"));
    ASSERT_TRUE(empty && empty->formats);
    EXPECT_TRUE(empty->formats->ranges.empty());
    // Re-encoding would hide a swap of two components, so the members are checked by name: field 3
    // must land in r as 1.0 and field 4 in g as 0.5.
    auto colour = s.Decode<InternalColor>(FromHex("0D 00 00 80 3E 1D 00 00 80 3F 25 00 00 00 3F"));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->r, 1.0f);
    EXPECT_EQ(colour->g, 0.5f);
}

// The two format tables: same bytes, different types; the catalogue's keeps undeclared fields and always
// has its list, the intro message's drops them and has no list until a range arrives.
TEST(SnookerRooms, FormatTableTwins) {
    // Checked at compile time: if one type became an alias of the other, the two could not differ
    // in how they treat undeclared fields.
    static_assert(!std::is_same_v<RoomFormats, MultiplayerRooms::RoomFormats>);
    static_assert(
        !std::is_same_v<RoomFormats::RoomFormatRange, MultiplayerRooms::RoomFormats::RoomFormatRange>);
    // There is an undeclared field at both levels: 20 01 inside the range and 18 01 in the table.
    // When both are dropped, the range shrinks from six bytes to four, so its length byte changes
    // from 06 to 04.
    const std::string withUnknown = "08 01 12 06 08 05 10 06 20 01 18 01";
    testsupport::ExpectReencodings({
        Reencoded<MultiplayerRooms::RoomFormats>("catalogue's keeps", withUnknown, withUnknown),
        Reencoded<RoomFormats>("intro's drops", withUnknown, "08 01 12 04 08 05 10 06"),
    });
    const ProtoSerializer s;
    auto plain = s.Decode<RoomFormats>(FromHex("08 01"));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->ranges);
    // An empty list and an absent one give the same bytes, so the difference does not survive a
    // round trip.
    EXPECT_EQ(s.Encode(RoomFormats{.ranges = std::vector<RoomFormats::RoomFormatRange>{}}), "");
    // Bytes written by the plain table are read by the catalogue's one, which shows that the
    // declared fields have the same numbers in both. The range's 10 06 arrives as a maxVersion of
    // 6.
    auto nested =
        s.Decode<MultiplayerRooms::RoomFormats>(*s.Encode(*s.Decode<RoomFormats>(FromHex(withUnknown))));
    ASSERT_TRUE(nested);
    ASSERT_EQ(nested->ranges.size(), 1u);
    EXPECT_EQ(nested->ranges[0].maxVersion, 6);
}

TEST(SnookerRooms, IntroMessageEncodings) {
    // The cue name here is written even when empty, as 22 00, unlike the room texts in the
    // catalogue. Null is the state that writes nothing, as the decode of empty input below
    // confirms.
    testsupport::ExpectEncodings({
        RegisteredRow("fresh message", RoomIntroMessage{}, ""),
        RegisteredRow("cue name empty", RoomIntroMessage{.cueName = ""}, "22 00"),
        RegisteredRow("cash -1", RoomIntroMessage{.totalCashWon = -1}, "18 " + kMinusOne),
        RegisteredRow("rank -0.0", RoomIntroMessage{.rankLevel = -0.0}, "", false),
    });
    // Field 17 appears once as a varint and once with a length, so the reader has to skip each by
    // its own wire type to reach 28 02.
    testsupport::ExpectReencodings({
        Reencoded<RoomIntroMessage>("field 17 dropped", "88 01 05 8A 01 00 28 02", "28 02"),
    });
    const ProtoSerializer s;
    // NaN is unequal to itself, so an equality check would fail even after a correct round trip;
    // std::isnan is used instead.
    auto nan = s.Decode<RoomIntroMessage>(
        *s.Encode(RoomIntroMessage{.rankLevel = std::numeric_limits<double>::quiet_NaN()}));
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(nan->rankLevel));
    auto none = s.Decode<RoomIntroMessage>("");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->cueName);
    // Field 1 twice: one table with the later default and the ranges of both.
    auto twice = s.Decode<RoomIntroMessage>(FromHex("0A 04 08 01 12 00 0A 04 08 03 12 00"));
    // Here the list is optional as well, so it is tested before its size is read. It is created by
    // the first range, and the second occurrence appends to it.
    ASSERT_TRUE(twice && twice->formats && twice->formats->ranges);
    EXPECT_EQ(twice->formats->defaultFormat, 3);
    EXPECT_EQ(twice->formats->ranges->size(), 2u);
}

}  // namespace
