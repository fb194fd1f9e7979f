// The match-server records: the bytes the service relies on, what a fresh record writes, unknown fields,
// and the one checked enumeration. Through the game's serializer, as the clients read frames.
#include <gtest/gtest.h>

#include "online/records/QZServ.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/ProtoOracle.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

// A namespace of this file's own: its using-directives stay in it.
namespace qzservrecordstest {

using namespace testsupport;
using namespace QZServ;

TEST(QZServRecords, EncodingsOfTheService) {
    using KeyValue = MsgRoomMapResponse::KeyValue;
    // Keys work out as field number * 8 + wire type: B2 06 is 0x32 + 6 * 128 = 818 = 102 * 8 + 2,
    // so Data is field 102 with a length, and DA 06 is field 107, repeated for each player. The
    // float's key 2D is field 5 as four bytes, and 1.5f (0x3FC00000) follows as 00 00 C0 3F. A
    // negative integer is sign-extended to 64 bits first, which is why -5 takes ten bytes.
    const std::vector<EncodingRow> rows = {
        // Every field at its default writes nothing.
        RegisteredRow("fresh MessageBase", MessageBase{}, ""),
        RegisteredRow("fresh MsgRequestMatch", MsgRequestMatch{}, ""),
        RegisteredRow("fresh MsgRequestMatchComplete", MsgRequestMatchComplete{}, ""),
        RegisteredRow("fresh MsgJoinRoom", MsgJoinRoom{}, ""),
        RegisteredRow("fresh MsgJoinRoomResponse", MsgJoinRoomResponse{}, ""),
        RegisteredRow("fresh MsgPlayerCountChanged", MsgPlayerCountChanged{}, ""),
        RegisteredRow("fresh MsgClientMessage", MsgClientMessage{}, ""),
        RegisteredRow("fresh MsgRoomMapResponse", MsgRoomMapResponse{}, ""),
        RegisteredRow("fresh KeyValue", KeyValue{}, ""),
        RegisteredRow("fresh MsgMatchStateChange", MsgMatchStateChange{}, ""),
        RegisteredRow("fresh MsgMatchMessage", MsgMatchMessage{}, ""),
        RegisteredRow("fresh MultiPartMessage", MultiPartMessage{}, ""),
        RegisteredRow("fresh AuthRequest", AuthRequest{}, ""),
        RegisteredRow("fresh AuthResponse", AuthResponse{}, ""),
        RegisteredRow("fresh MsgMasterServerStatus", MsgMasterServerStatus{}, ""),
        RegisteredRow("fresh StoreRoomState", StoreRoomState{}, ""),
        // The header of a join reply.
        RegisteredRow("MessageBase type 5", MessageBase{.MsgType = 5}, "08 05"),
        // A PlayerExitedGame (its type 7 in field 1) wrapped for the room's match logic.
        RegisteredRow("wrapped PlayerExitedGame",
                      MsgMatchMessage{.MsgType = 13, .Data = std::string("\x08\x07")},
                      "08 0D B2 06 02 08 07"),
        // An inner message that encodes to nothing still travels.
        RegisteredRow("wrapped empty message", MsgMatchMessage{.MsgType = 13, .Data = std::string()},
                      "08 0D B2 06 00"),
        RegisteredRow("state change with empty data",
                      MsgMatchStateChange{.MsgType = 12, .Data = std::string()}, "08 0C B2 06 00"),
        RegisteredRow("state change without data", MsgMatchStateChange{.MsgType = 12}, "08 0C"),
        // Lists are never packed: every element, empty text included.
        RegisteredRow("two players, one empty", MsgRequestMatchComplete{.MsgType = 4, .Players = {"a", ""}},
                      "08 04 DA 06 01 61 DA 06 00"),
        RegisteredRow("join with Create", MsgJoinRoom{.MsgType = 1, .Create = true}, "08 01 B0 06 01"),
        RegisteredRow(
            "float entry",
            KeyValue{.Key = "k", .valueType = MsgRoomMapResponse::ValueType::Float, .FloatValue = 1.5f},
            "0A 01 6B 10 02 2D 00 00 C0 3F"),
        RegisteredRow("join reply with an empty map",
                      MsgJoinRoomResponse{.MsgType = 5, .RoomMap = MsgRoomMapResponse{}}, "08 05 BA 06 00"),
        // MsgType and ErrorType are plain integers.
        RegisteredRow("type and error kind out of any list",
                      MsgRequestMatchComplete{.MsgType = 99, .Error = "x", .ErrorType = -1},
                      "08 63 12 01 78 18 " + kMinusOne),
        RegisteredRow("negative type", MessageBase{.MsgType = -5}, "08 FB FF FF FF FF FF FF FF FF 01"),
    };
    ExpectEncodings(rows);
}

TEST(QZServRecords, UnknownFieldsAndTheCheckedEnumeration) {
    // Each row decodes the first bytes and encodes them again. D0 06 is 848 = 106 * 8 + 0, the
    // undeclared field: it stands first on the way in and last on the way out, so the order
    // changes but nothing is lost. The failing rows follow one bad valueType outwards, from the
    // entry to the map and then to the join reply, since a record cannot be decoded when a record
    // inside it fails. In 08 FF FF both value bytes announce another byte that does not come.
    ExpectReencodings({
        // Field 106 is not declared: kept, and written after the declared fields.
        Reencoded<MsgJoinRoomResponse>("unknown field 106 of a join reply", "D0 06 01 08 05 CA 06 01 61",
                                       "08 05 CA 06 01 61 D0 06 01"),
        // Read as a header, every other field of a frame is kept.
        Reencoded<MessageBase>("header of a wrapped message", "08 0D B2 06 02 08 07", "08 0D B2 06 02 08 07"),
        Reencoded<MessageBase>("no field 1 is type 0", "B2 06 00", "B2 06 00"),
        Reencoded<MsgRoomMapResponse::KeyValue>("valueType 3", "10 03", "10 03"),
        Undecodable<MsgRoomMapResponse::KeyValue>("valueType 4", "10 04"),
        Undecodable<MsgRoomMapResponse>("an entry of valueType 4 fails the map", "08 08 AA 06 02 10 04"),
        Undecodable<MsgJoinRoomResponse>("and the join reply that holds it", "08 05 BA 06 05 AA 06 02 10 04"),
        Undecodable<MessageBase>("bytes that end inside a varint", "08 FF FF"),
    });
    // Value 4 is one past the last accepted valueType. Encoding fails for the whole map although
    // only one entry of its list is bad.
    MsgRoomMapResponse::KeyValue bad;
    bad.valueType = static_cast<MsgRoomMapResponse::ValueType>(4);
    EXPECT_FALSE(ProtoSerializer().Encode(MsgRoomMapResponse{.MsgType = 8, .Data = {bad}}).has_value());

    // No bytes at all are a valid record with every field at its default, so an empty frame reads
    // as type 0 and not as an error.
    auto header = ProtoSerializer().Decode<MessageBase>(std::string());
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->MsgType, 0);
    // Without field 102 Data stays absent. That differs from 08 0C B2 06 00, where it is present
    // and empty, and code that reads Data has to tell the two apart.
    auto missing = ProtoSerializer().Decode<MsgMatchStateChange>(FromHex("08 0C"));
    ASSERT_TRUE(missing.has_value());
    EXPECT_FALSE(missing->Data.has_value());
}

// Compares the serializer with protobuf itself: the encoded reply is parsed and written again
// under the record's registered name, and the bytes must come back unchanged.
TEST(QZServRecords, ProtobufReadsThemBack) {
    std::string why;
    const ProtoOracle* oracle = ProtoOracle::Game(&why);
    // The oracle may be unavailable where the tests run. The test is then skipped with the reason
    // given, not failed.
    if (!oracle) GTEST_SKIP() << why;
    // Fills text, a number, a nested map, raw bytes and a list, so that one reply takes several
    // kinds of field through protobuf.
    const MsgJoinRoomResponse reply{.MsgType = 5,
                                    .PlayerId = "p1",
                                    .PlayerCount = 2,
                                    .RoomMap = MsgRoomMapResponse{.Data = {{.Key = "k", .StrValue = "v"}}},
                                    .GameState = std::string("\x50\x03", 2),
                                    .ConnectedPlayers = {"p1", "p2"}};
    auto bytes = ProtoSerializer().Encode(reply);
    ASSERT_TRUE(bytes.has_value());
    bool clean = false;
    auto again = oracle->Reserialized("QZServ::MsgJoinRoomResponse", *bytes, &clean);
    ASSERT_TRUE(again.has_value());
    // Checked apart from the bytes, because equal bytes alone would not show what the oracle
    // reports through this flag.
    EXPECT_TRUE(clean);
    EXPECT_EQ(ToHex(*again), ToHex(*bytes));
    // The oracle and the encoding rows find types by registered name. These names include
    // enumerations, which no record row above covers, so their entries are looked up directly.
    for (const char* name :
         {"QZServ::MessageType", "QZServ::ErrorType", "QZServ::MsgRoomMapResponse::ValueType",
          "QZServ::StoreRoomState", "QZServ::MsgMasterServerStatus"}) {
        EXPECT_NE(GameEntry(name), nullptr) << name;
    }
}

}  // namespace qzservrecordstest
