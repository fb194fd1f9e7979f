#pragma once
#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class QZUDPNetworkServer;

// An IP address of the LAN protocol.
struct QZIPAddress {
    boost::asio::ip::address ipAddress;

    bool Equals(const QZIPAddress& other) const { return ipAddress == other.ipAddress; }
    bool operator==(const QZIPAddress& other) const { return Equals(other); }
    std::string ToString() const { return ipAddress.to_string(); }

    // Any local address, and the limited broadcast address.
    static QZIPAddress Any();
    static QZIPAddress Broadcast();
    static QZIPAddress Loopback();
};

struct QZIPEndPoint {
    QZIPAddress Address;
    int32_t Port = 0;

    std::string ToString() const { return Address.ToString() + ":" + std::to_string(Port); }
};

// Little-endian field writer of one datagram.
class UDPMessageWriter {
public:
    void WriteInt32(int32_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBool(bool value);
    // The UTF-8 byte count as a 7-bit-group varint, then the bytes.
    void WriteString(const std::string& value);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    void Raw(const void* data, size_t size);
    std::vector<uint8_t> bytes_;
};

// Reads the fields of one datagram; every read past its end, and a string longer than what is left of
// it, throws UDPMessageReader::Error.
class UDPMessageReader {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    UDPMessageReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    int32_t ReadInt32();
    float ReadFloat();
    double ReadDouble();
    bool ReadBool();
    std::string ReadString();

    size_t remaining() const { return size_ - position_; }

private:
    const uint8_t* Take(size_t count);
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

// The base of every LAN datagram: the header. A received datagram is read as a bare header first and
// keeps its bytes in `data`, so that the handler that takes it can read the typed payload.
class UDPMessageBase {
public:
    enum class MessageType : int32_t {
        ServerDiscoveryMessage = 0,
        ServerIntroductionMessage = 1,
        ServerReject = 2,
        HeartbeatMessage = 3,
        RequestConnection = 4,
        ConnectionReject = 5,
        ControllerDataMessage = 6,
    };

    MessageType type = MessageType::ServerDiscoveryMessage;
    int32_t version = 0;
    int32_t receiverId = 0;
    int32_t senderId = 0;
    std::string app;
    QZIPAddress senderAddress;
    int32_t senderPort = 0;
    std::vector<uint8_t> data;
    QZUDPNetworkServer* server = nullptr;

    UDPMessageBase() = default;
    explicit UDPMessageBase(MessageType t) : type(t) {}
    virtual ~UDPMessageBase() = default;

    // The header always carries `appName` (the sender's application), never the `app` field.
    virtual std::vector<uint8_t> SerializeToBytes(const std::string& appName) const;
    virtual void Serialize(UDPMessageWriter& writer, const std::string& appName) const;
    // Throws UDPMessageReader::Error on a datagram too short for its fields.
    virtual void DeserializeFromBytes(const std::vector<uint8_t>& bytes);
    virtual void Deserialize(UDPMessageReader& reader);

    // The datagram read again as a T, with its payload.
    template <class T>
    std::shared_ptr<T> GetMessage() const {
        auto message = std::make_shared<T>();
        message->DeserializeFromBytes(data);
        return message;
    }
};

class DiscoveryMessage : public UDPMessageBase {
public:
    DiscoveryMessage() : UDPMessageBase(MessageType::ServerDiscoveryMessage) {}
};

class IntroductionMessage : public UDPMessageBase {
public:
    IntroductionMessage() : UDPMessageBase(MessageType::ServerIntroductionMessage) {}
};

class HeartbeatMessage : public UDPMessageBase {
public:
    bool tryEstablishConnection = false;

    HeartbeatMessage() : UDPMessageBase(MessageType::HeartbeatMessage) {}
    void Serialize(UDPMessageWriter& writer, const std::string& appName) const override;
    void Deserialize(UDPMessageReader& reader) override;
};

class RequestConnectionMessage : public UDPMessageBase {
public:
    RequestConnectionMessage() : UDPMessageBase(MessageType::RequestConnection) {}
    explicit RequestConnectionMessage(int32_t sender) : RequestConnectionMessage() { senderId = sender; }
};

class RejectConnectionMessage : public UDPMessageBase {
public:
    RejectConnectionMessage() : UDPMessageBase(MessageType::ConnectionReject) {}
    explicit RejectConnectionMessage(int32_t receiver) : RejectConnectionMessage() { receiverId = receiver; }
};

// The motion sensors, compass and touch of a phone used as a controller.
class ControllerData : public UDPMessageBase {
public:
    static constexpr size_t kPayloadBytes = 117;

    engine::Quaternion attitude;
    engine::Vector3 gravity;
    engine::Vector3 rotationRate;
    engine::Vector3 rotationRateUnbiased;
    int32_t screenOrientation = 0;
    float updateInterval = 0;
    engine::Vector3 userAcceleration;
    float headingAccuracy = 0;
    float magneticHeading = 0;
    engine::Vector3 rawMagneticVector;
    double magneticTimestamp = 0;
    float trueHeading = 0;
    bool isUserTouchingSurface = false;
    engine::Vector3 touchPosition;

    ControllerData() : UDPMessageBase(MessageType::ControllerDataMessage) {}
    void Serialize(UDPMessageWriter& writer, const std::string& appName) const override;
    void Deserialize(UDPMessageReader& reader) override;

    // The quaternion goes w first.
    static void SendQuaternion(UDPMessageWriter& writer, const engine::Quaternion& value);
    static void SendVector(UDPMessageWriter& writer, const engine::Vector3& value);
    static engine::Quaternion GetQuaternion(UDPMessageReader& reader);
    static engine::Vector3 GetVector(UDPMessageReader& reader);
};
