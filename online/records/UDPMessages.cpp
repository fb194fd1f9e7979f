/*
 * Turns LAN messages into datagram bytes and back. SerializeToBytes runs the virtual Serialize
 * over a fresh writer, and DeserializeFromBytes runs the virtual Deserialize over a reader that
 * checks every length. Each override handles the common header first, then its own payload. Fields
 * carry no tags or padding, so both sides must agree on order and width.
 */
#include "online/records/UDPMessages.h"

#include <bit>
#include <cstring>

// Numbers are copied in the machine's own byte order, with no swapping on either side.
static_assert(std::endian::native == std::endian::little, "the LAN datagrams are written little-endian");

QZIPAddress QZIPAddress::Any() {
    return {boost::asio::ip::address_v4::any()};
}

QZIPAddress QZIPAddress::Broadcast() {
    return {boost::asio::ip::address_v4::broadcast()};
}

QZIPAddress QZIPAddress::Loopback() {
    return {boost::asio::ip::address_v4::loopback()};
}

void UDPMessageWriter::Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
}

void UDPMessageWriter::WriteInt32(int32_t value) {
    Raw(&value, sizeof value);
}

void UDPMessageWriter::WriteFloat(float value) {
    Raw(&value, sizeof value);
}

void UDPMessageWriter::WriteDouble(double value) {
    Raw(&value, sizeof value);
}

void UDPMessageWriter::WriteBool(bool value) {
    bytes_.push_back(value ? 1 : 0);
}

// Each length byte carries seven bits, lowest group first, and its top bit says another follows. A
// 300-byte string gets the prefix AC 02: 300 | 0x80 cut to a byte, then 300 >> 7 = 2. An empty
// string is the single byte 0.
void UDPMessageWriter::WriteString(const std::string& value) {
    auto length = static_cast<uint32_t>(value.size());
    while (length >= 0x80) {
        bytes_.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(length));
    Raw(value.data(), value.size());
}

// Comparing with what remains, rather than adding to the position, cannot overflow and keeps
// position_ within size_. With 2 bytes left, a 4-byte read throws and the position does not move.
const uint8_t* UDPMessageReader::Take(size_t count) {
    if (count > remaining()) throw Error("datagram ends inside a field");
    const uint8_t* p = data_ + position_;
    position_ += count;
    return p;
}

int32_t UDPMessageReader::ReadInt32() {
    int32_t value;
    // A field can start at any offset, so its bytes are copied out instead of read through a cast
    // pointer.
    std::memcpy(&value, Take(sizeof value), sizeof value);
    return value;
}

float UDPMessageReader::ReadFloat() {
    float value;
    std::memcpy(&value, Take(sizeof value), sizeof value);
    return value;
}

double UDPMessageReader::ReadDouble() {
    double value;
    std::memcpy(&value, Take(sizeof value), sizeof value);
    return value;
}

bool UDPMessageReader::ReadBool() {
    return *Take(1) != 0;
}

std::string UDPMessageReader::ReadString() {
    // At most five groups make a 32-bit length.
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts 0 to 28 cover the five groups; a sixth is refused before its byte is taken. Five
        // groups hold 35 bits, hence the 64-bit length.
        if (shift > 28) throw Error("string length runs over five bytes");
        uint8_t b = *Take(1);
        length |= uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    // The length is checked against the datagram before anything is allocated.
    if (length > remaining()) throw Error("string longer than the datagram");
    const auto* p = reinterpret_cast<const char*>(Take(static_cast<size_t>(length)));
    return std::string(p, static_cast<size_t>(length));
}

std::vector<uint8_t> UDPMessageBase::SerializeToBytes(const std::string& appName) const {
    UDPMessageWriter writer;
    Serialize(writer, appName);
    return writer.TakeBytes();
}

void UDPMessageBase::Serialize(UDPMessageWriter& writer, const std::string& appName) const {
    writer.WriteInt32(static_cast<int32_t>(type));
    writer.WriteInt32(0);
    writer.WriteInt32(receiverId);
    writer.WriteInt32(senderId);
    writer.WriteString(appName);
}

// Bytes left after the last field are no error, which lets a typed datagram be read as a bare
// header. The sender's address and port are not in the bytes and stay as they were.
void UDPMessageBase::DeserializeFromBytes(const std::vector<uint8_t>& bytes) {
    UDPMessageReader reader(bytes.data(), bytes.size());
    Deserialize(reader);
    // Reached only after a full parse: on a throw data keeps its old bytes, though header fields
    // already read have changed.
    data = bytes;
}

void UDPMessageBase::Deserialize(UDPMessageReader& reader) {
    type = static_cast<MessageType>(reader.ReadInt32());
    version = reader.ReadInt32();
    receiverId = reader.ReadInt32();
    senderId = reader.ReadInt32();
    app = reader.ReadString();
}

void HeartbeatMessage::Serialize(UDPMessageWriter& writer, const std::string& appName) const {
    UDPMessageBase::Serialize(writer, appName);
    writer.WriteBool(tryEstablishConnection);
}

void HeartbeatMessage::Deserialize(UDPMessageReader& reader) {
    UDPMessageBase::Deserialize(reader);
    tryEstablishConnection = reader.ReadBool();
}

void ControllerData::SendQuaternion(UDPMessageWriter& writer, const engine::Quaternion& value) {
    writer.WriteFloat(value.w);
    writer.WriteFloat(value.x);
    writer.WriteFloat(value.y);
    writer.WriteFloat(value.z);
}

void ControllerData::SendVector(UDPMessageWriter& writer, const engine::Vector3& value) {
    writer.WriteFloat(value.x);
    writer.WriteFloat(value.y);
    writer.WriteFloat(value.z);
}

engine::Quaternion ControllerData::GetQuaternion(UDPMessageReader& reader) {
    engine::Quaternion q;
    q.w = reader.ReadFloat();
    q.x = reader.ReadFloat();
    q.y = reader.ReadFloat();
    q.z = reader.ReadFloat();
    return q;
}

engine::Vector3 ControllerData::GetVector(UDPMessageReader& reader) {
    engine::Vector3 v;
    v.x = reader.ReadFloat();
    v.y = reader.ReadFloat();
    v.z = reader.ReadFloat();
    return v;
}

// The payload adds up to kPayloadBytes: 16 for the quaternion, 72 for six vectors, 16 for four
// floats, 4 for the integer, 8 for the double and 1 for the flag.
void ControllerData::Serialize(UDPMessageWriter& writer, const std::string& appName) const {
    UDPMessageBase::Serialize(writer, appName);
    SendQuaternion(writer, attitude);
    SendVector(writer, gravity);
    SendVector(writer, rotationRate);
    SendVector(writer, rotationRateUnbiased);
    writer.WriteInt32(screenOrientation);
    writer.WriteFloat(updateInterval);
    SendVector(writer, userAcceleration);
    writer.WriteFloat(headingAccuracy);
    writer.WriteFloat(magneticHeading);
    SendVector(writer, rawMagneticVector);
    writer.WriteDouble(magneticTimestamp);
    writer.WriteFloat(trueHeading);
    writer.WriteBool(isUserTouchingSurface);
    SendVector(writer, touchPosition);
}

// Must follow the order of Serialize: swapping two equally wide fields would raise no error, only
// mix up their values.
void ControllerData::Deserialize(UDPMessageReader& reader) {
    UDPMessageBase::Deserialize(reader);
    attitude = GetQuaternion(reader);
    gravity = GetVector(reader);
    rotationRate = GetVector(reader);
    rotationRateUnbiased = GetVector(reader);
    screenOrientation = reader.ReadInt32();
    updateInterval = reader.ReadFloat();
    userAcceleration = GetVector(reader);
    headingAccuracy = reader.ReadFloat();
    magneticHeading = reader.ReadFloat();
    rawMagneticVector = GetVector(reader);
    magneticTimestamp = reader.ReadDouble();
    trueHeading = reader.ReadFloat();
    isUserTouchingSurface = reader.ReadBool();
    touchPosition = GetVector(reader);
}
