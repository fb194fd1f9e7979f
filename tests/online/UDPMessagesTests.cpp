// The LAN datagrams: the header and payload layouts, and the reader's refusal of datagrams that end
// inside a field or name a string longer than themselves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "online/records/UDPMessages.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds the expected header independently of the serializer: four 32-bit integers, low byte
// first, then the name's length and bytes. 0x01020304 becomes 04 03 02 01, and the cast to
// unsigned keeps the shifts well defined for -2. The length is a single byte, so this works for
// names up to 127 bytes.
Bytes Header(int32_t type, int32_t receiver, int32_t sender, const std::string& app) {
    Bytes b;
    for (int32_t v : {type, 0, receiver, sender})
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    b.push_back(uint8_t(app.size()));
    b.insert(b.end(), app.begin(), app.end());
    return b;
}

TEST(UDPMessagesTest, TheHeaderCarriesTheGivenAppNameNotTheAppField) {
    RequestConnectionMessage request(0x01020304);
    request.receiverId = -2;
    request.version = 9;
    request.app = "Other";
    // The second header integer is 0 in the expected bytes although version was set to 9.
    EXPECT_EQ(request.SerializeToBytes("Bocce"), Header(4, -2, 0x01020304, "Bocce"));

    UDPMessageBase read;
    read.DeserializeFromBytes(Header(5, 7, 8, "Bocce"));
    EXPECT_EQ(read.type, UDPMessageBase::MessageType::ConnectionReject);
    EXPECT_EQ(read.receiverId, 7);
    EXPECT_EQ(read.senderId, 8);
    EXPECT_EQ(read.app, "Bocce");
    // The message keeps the whole datagram, which lets GetMessage decode it again as a specific
    // type.
    EXPECT_EQ(read.data, Header(5, 7, 8, "Bocce"));
}

TEST(UDPMessagesTest, ALongNameHasAVarintLength) {
    const std::string name(200, 'n');
    Bytes bytes = DiscoveryMessage().SerializeToBytes(name);
    // Seven bits hold lengths up to 127, so 200 needs two length bytes after the 16 bytes of
    // integers.
    ASSERT_EQ(bytes.size(), 16u + 2 + 200);
    EXPECT_EQ(bytes[16], 0xC8);  // 200 = 0b1'1001000: low group first, continuation bit set
    EXPECT_EQ(bytes[17], 0x01);
    UDPMessageBase read;
    read.DeserializeFromBytes(bytes);
    EXPECT_EQ(read.app, name);
}

TEST(UDPMessagesTest, AHeartbeatHeaderDecodesAloneAndItsPayloadThroughGetMessage) {
    HeartbeatMessage beat;
    beat.tryEstablishConnection = true;
    Bytes bytes = beat.SerializeToBytes("Bocce");
    ASSERT_EQ(bytes.size(), Header(3, 0, 0, "Bocce").size() + 1);
    EXPECT_EQ(bytes.back(), 1);

    UDPMessageBase bare;
    // The base type reads just the header and ignores the extra payload byte; GetMessage then
    // decodes the kept bytes as a heartbeat.
    bare.DeserializeFromBytes(bytes);
    EXPECT_EQ(bare.type, UDPMessageBase::MessageType::HeartbeatMessage);
    EXPECT_TRUE(bare.GetMessage<HeartbeatMessage>()->tryEstablishConnection);

    // Header only: the bare read is fine, the typed one runs out of bytes.
    bare.DeserializeFromBytes(Header(3, 0, 0, "Bocce"));
    EXPECT_THROW(bare.GetMessage<HeartbeatMessage>(), UDPMessageReader::Error);
}

// The fields get mostly different values, so swapped fields would show. Exact comparison of floats
// is fine because the values are copied and never calculated with.
TEST(UDPMessagesTest, ControllerDataIs117BytesAndReadsBackWhole) {
    ControllerData sent;
    sent.attitude = {0.1f, 0.2f, 0.3f, 0.9f};
    sent.gravity = {0, -9.8f, 0};
    sent.rotationRate = {1, 2, 3};
    sent.rotationRateUnbiased = {4, 5, 6};
    sent.screenOrientation = 3;
    sent.updateInterval = 0.02f;
    sent.userAcceleration = {7, 8, 9};
    sent.headingAccuracy = 1.5f;
    sent.magneticHeading = 270;
    sent.rawMagneticVector = {10, 11, 12};
    sent.magneticTimestamp = 12345.678;
    sent.trueHeading = 90;
    sent.isUserTouchingSurface = true;
    sent.touchPosition = {13, 14, 15};
    Bytes bytes = sent.SerializeToBytes("Bocce");
    const size_t header = Header(6, 0, 0, "Bocce").size();
    // The 117 bytes are 16 for the attitude, 72 for six vectors, 20 for five 4-byte values, 8 for
    // the timestamp and 1 for the flag.
    ASSERT_EQ(bytes.size(), header + ControllerData::kPayloadBytes);
    float w;
    // The payload starts at offset 22, which is not aligned for a float, so the value is copied
    // out.
    std::memcpy(&w, &bytes[header], 4);
    EXPECT_EQ(w, 0.9f);  // w goes first

    ControllerData read;
    read.DeserializeFromBytes(bytes);
    EXPECT_EQ(read.attitude.x, 0.1f);
    EXPECT_EQ(read.attitude.y, 0.2f);
    EXPECT_EQ(read.attitude.z, 0.3f);
    EXPECT_EQ(read.attitude.w, 0.9f);
    EXPECT_EQ(read.gravity.y, -9.8f);
    EXPECT_EQ(read.rotationRateUnbiased.z, 6);
    EXPECT_EQ(read.screenOrientation, 3);
    EXPECT_EQ(read.userAcceleration.x, 7);
    EXPECT_EQ(read.magneticHeading, 270);
    EXPECT_EQ(read.rawMagneticVector.y, 11);
    EXPECT_EQ(read.magneticTimestamp, 12345.678);
    EXPECT_EQ(read.trueHeading, 90);
    EXPECT_TRUE(read.isUserTouchingSurface);
    EXPECT_EQ(read.touchPosition.z, 15);
}

// Each datagram must end in the reader's own error, whether the bytes run out or the length itself
// is malformed.
TEST(UDPMessagesTest, DatagramsThatEndInsideAFieldAreRefused) {
    Bytes named = Header(0, 0, 0, "Bocce");
    Bytes tooLong = Header(0, 0, 0, "");
    tooLong.back() = 6;  // a length of 6 with 5 bytes after it
    tooLong.insert(tooLong.end(), {'B', 'o', 'c', 'c', 'e'});
    Bytes huge = Header(0, 0, 0, "");
    // With an empty name the last header byte is the length, so removing it makes room for a
    // handmade one.
    huge.pop_back();
    huge.insert(huge.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'x'});  // 4 GiB - 1 named, one byte there
    Bytes endless = Header(0, 0, 0, "");
    endless.pop_back();
    // Five groups of seven bits already cover a 32-bit length, so a sixth group is refused.
    endless.insert(endless.end(), {0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"inside the type", {3, 0}},
        {"before the name", Bytes(named.begin(), named.begin() + 16)},
        {"inside the name", Bytes(named.begin(), named.end() - 1)},
        {"length over the rest", tooLong},
        {"length over any datagram", huge},
        {"length of six groups", endless},
    };
    for (const auto& c : cases) {
        UDPMessageBase message;
        EXPECT_THROW(message.DeserializeFromBytes(c.bytes), UDPMessageReader::Error) << c.name;
    }
}

}  // namespace
