// The realtime match records: the bytes the service and the other client rely on, and the enumerations
// checked on both sides.
#include <gtest/gtest.h>

#include <cmath>

#include "online/BocceGameMessageConverter.h"
#include "online/records/QZBoccePlayer.h"
#include "online/records/QZBocceRecords.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/RecordEncodingTable.h"
#include "tests/support/TestSupport.h"

// A namespace of this file's own: its using-directives stay in it.
namespace qzboccerecordstest {

using namespace testsupport;
using namespace QZBocce;

TEST(QZBocceRecords, EncodingsOfTheMatch) {
    // Each row pairs a record with its exact bytes. A key is field number * 8 + wire type, as a
    // varint: CD 06 is 0x4D + 6 * 128 = 845 = 105 * 8 + 5, so the angle is field 105 as four
    // little-endian bytes, and 180.0f (0x43340000) follows as 00 00 34 43. In the same way B0 06
    // is field 102 as a varint and AA 06 is field 101 with a length.
    const std::vector<EncodingRow> rows = {
        RegisteredRow("fresh BocceState", BocceState{}, ""),
        RegisteredRow("fresh PlayerData", QZBoccePlayer::PlayerData{}, ""),
        // Type 0 is never written: a started message with a profile is field 4 alone.
        RegisteredRow(
            "PlayerStarted with a profile",
            PlayerStarted{.MessageType = MsgType::MtPlayerStarted, .Profile = PlayerProfile{.Name = "a"}},
            "22 03 1A 01 61"),
        RegisteredRow("one bare sample in a set",
                      PlayerControlSet{.MessageType = MsgType::MtPlayerControlSet,
                                       .Set = {PlayerControl{.MessageType = MsgType::MtPlayerControl}}},
                      "08 06 AA 06 02 08 05"),
        // The client's ball: a present BallAndLevel at its defaults is field 6 of length 0.
        RegisteredRow("client ball", Ball{.Index = 1, .BallAndLevel = QZBocce::BallAndLevel{}},
                      "08 01 32 00"),
        RegisteredRow("empty world still written", BocceState{.World = WorldState{}}, "0A 00"),
        RegisteredRow("minus zero angle", PlayerControl{.Angle = -0.0f}, "", false),
        RegisteredRow("angle 180", PlayerControl{.Angle = 180.0f}, "CD 06 00 00 34 43"),
        RegisteredRow("selecting ball", PlayerControl{.State = PlayerControlState::SelectingBall},
                      "B0 06 01"),
        RegisteredRow("first turn writes no reason", TurnParams{.StartReason = TurnStartReason::StartGame},
                      ""),
        RegisteredRow("exit", PlayerExitedGame{.MessageType = MsgType::MtPlayerExitedGame}, "08 07"),
        RegisteredRow("card stars", QZBoccePlayer::PlayerData{.Name = "n", .Stars = 3}, "0A 01 6E 58 03"),
    };
    ExpectEncodings(rows);

    // Key 32 is field 6 with a length, here 0. Presence alone must give a BallAndLevel whose
    // members are at their defaults, not an absent one.
    auto ball = ProtoSerializer().Decode<Ball>(FromHex("08 01 32 00"));
    ASSERT_TRUE(ball.has_value());
    ASSERT_TRUE(ball->BallAndLevel.has_value());
    EXPECT_EQ(ball->BallAndLevel->BallType, "");
    // Minus zero equals the default and so writes nothing. Its sign is therefore lost on the way,
    // and no bytes read back as plus zero.
    auto angle = ProtoSerializer().Decode<PlayerControl>(std::string());
    ASSERT_TRUE(angle.has_value());
    EXPECT_FALSE(std::signbit(angle->Angle));
    // The started message carries no field 1, so a header read from it falls back to type 0, which
    // is MtPlayerStarted. The profile in field 4 does not stop the header from decoding.
    auto header = ProtoSerializer().Decode<MessageBase>(FromHex("22 03 1A 01 61"));
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->MessageType, MsgType::MtPlayerStarted);
}

TEST(QZBocceRecords, EnumerationsAreCheckedBothWays) {
    // One value outside an enumeration fails the whole record, however deep it lies: in 1A 02 28
    // 03 the bad value 3 is field 5 of the turn held in field 3 of the state. The last row shows
    // that phase 4 is still in range.
    ExpectReencodings({
        Undecodable<PlayerControl>("state 2", "B0 06 02"),
        Undecodable<PlayerControlSet>("a bad sample fails the set", "08 06 AA 06 03 B0 06 02"),
        Undecodable<BocceState>("phase 5", "10 05"),
        Undecodable<BocceState>("reason in a nested turn", "1A 02 28 03"),
        Undecodable<MessageBase>("type 8", "08 08"),
        Reencoded<BocceState>("match complete", "10 04", "10 04"),
    });
    // The encoder makes the same check, so a value forced in by a cast gives no bytes at all
    // rather than bytes the other client could not decode.
    PlayerControl bad;
    bad.State = static_cast<PlayerControlState>(2);
    EXPECT_FALSE(ProtoSerializer().Encode(bad).has_value());
    BocceState state;
    state.WinReason = static_cast<WinReasonEnum>(5);
    EXPECT_FALSE(ProtoSerializer().Encode(state).has_value());
}

TEST(QZBocceRecords, RelayedDataDecodesOnlyAimingMessages) {
    // Type 6, then one element of field 101 that is 2 bytes long: 08 05, a sample with nothing but
    // its own type. The type in field 1 decides which record the bytes are decoded as.
    auto set = BocceGameMessageConverter::DeserializeBocceData(FromHex("08 06 AA 06 02 08 05"));
    ASSERT_TRUE(std::holds_alternative<PlayerControlSet>(set));
    EXPECT_EQ(std::get<PlayerControlSet>(set).Set.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<PlayerControl>(
        BocceGameMessageConverter::DeserializeBocceData(FromHex("08 05 B0 06 01"))));
    // Three ways to end up with nothing: a readable header whose type 7 is not an aiming message,
    // a varint that breaks off, and a set spoilt by a sample with state 2.
    for (const char* hex : {"08 07", "08 FF FF", "08 06 AA 06 03 B0 06 02"}) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(
            BocceGameMessageConverter::DeserializeBocceData(FromHex(hex))))
            << hex;
    }
    // Absent data gives the same empty result as unusable data, so a caller has one case to
    // handle.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        BocceGameMessageConverter::DeserializeBocceData(std::nullopt)));

    // The converter hands the room client its match state as a std::any. An empty one stands for
    // no state, whether the data was absent or, as with phase 5, could not be decoded.
    BocceGameMessageConverter converter;
    EXPECT_FALSE(converter.ConvertFromData(std::nullopt).has_value());
    EXPECT_FALSE(converter.ConvertFromData(FromHex("10 05")).has_value());
    // Key 50 is field 10 as a varint, so 50 03 is a state with Index 3.
    auto state = converter.ConvertFromData(FromHex("50 03"));
    // The pointer form of any_cast gives null on a wrong type where the value form below throws,
    // so the type is settled here first.
    ASSERT_NE(std::any_cast<BocceState>(&state), nullptr);
    EXPECT_EQ(std::any_cast<BocceState>(state).Index, 3);
}

}  // namespace qzboccerecordstest
