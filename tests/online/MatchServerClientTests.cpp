// The stateless operations of the match-service clients: the kind of a frame and the room map.
#include <gtest/gtest.h>

#include "online/MatchServer.h"
#include "tests/support/TestSupport.h"

namespace {

// Each case gives a frame, whether its kind can be read, and the type expected. In the binary
// frames 0x08 is the protobuf tag of field 1 as a varint and 0x04 its value; the undecodable case
// ends inside a varint. The Ping repeats the valid bytes, so it is refused for its frame kind
// alone.
TEST(MatchServerClient, TheKindOfAFrame) {
    struct Case {
        const char* name;
        WebSocketRecMessage frame;
        bool ok;
        int type;
    };
    const Case cases[] = {
        {"binary header",
         WebSocketRecMessage::Create(WebSocketMessageType::Message, {}, std::string("\x08\x04")), true, 4},
        {"binary without field 1",
         WebSocketRecMessage::Create(WebSocketMessageType::Message, {}, std::string()), true, 0},
        {"undecodable bytes",
         WebSocketRecMessage::Create(WebSocketMessageType::Message, {}, std::string("\x08\xFF\xFF")), false,
         0},
        {"text MsgType", WebSocketRecMessage::Create(WebSocketMessageType::Message, "{\"MsgType\":4}", {}),
         true, 4},
        {"text that is no JSON", WebSocketRecMessage::Create(WebSocketMessageType::Message, "{nope", {}),
         false, 0},
        {"not a message",
         WebSocketRecMessage::Create(WebSocketMessageType::Ping, {}, std::string("\x08\x04")), false, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the type is set to 0 on failure too, not left as it was.
        int type = -1;
        EXPECT_EQ(MatchServer::MessageType(c.frame, type), c.ok) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
    }
}

TEST(MatchServerClient, RoomMapSkipsNullAndOtherTypesAndLaterKeysWin) {
    MatchServer::Dictionary map{
        {"s", std::string("v")}, {"i", int32_t(3)},   {"f", 1.5f}, {"b", MatchServer::ByteArray{1, 2}},
        {"bool", true},          {"null", std::any()}};
    auto message = MatchServer::RoomMap(map);
    EXPECT_EQ(message.MsgType, 8);
    // Six entries go in and four come out: the bool has no matching value type and the null holds
    // nothing.
    ASSERT_EQ(message.Data.size(), 4u);

    // A second "s" with another type makes five entries but four keys, and the later one replaces
    // the string "v" with the integer 7.
    message.Data.push_back(
        {.Key = "s", .valueType = QZServ::MsgRoomMapResponse::ValueType::Int32, .Int32Value = 7});
    auto back = MatchServer::GetDictionary(&message);
    EXPECT_EQ(back.size(), 4u);
    EXPECT_EQ(std::any_cast<int32_t>(back["s"]), 7);
    EXPECT_EQ(std::any_cast<float>(back["f"]), 1.5f);
    EXPECT_EQ(std::any_cast<MatchServer::ByteArray>(back["b"]), (MatchServer::ByteArray{1, 2}));
    // A null message leaves the dictionary as it is.
    MatchServer::FillDictionary(back, nullptr);
    EXPECT_EQ(back.size(), 4u);
}

}  // namespace
