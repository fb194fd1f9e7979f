#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "online/QZNetwork.h"

// A loopback network for debugging the message layouts: each message is its running index and type (two
// ints), then its ints and floats, all little-endian, 4 bytes each; sending it makes it the message the next
// read sees. Strings and booleans are neither written nor read, and HasData stays false.
class QZNetworkDebug : public QZNetwork {
public:
    static constexpr size_t kBufferSize = 1024;

    void BeginWrite(int messageType) override;
    void AddInt(int i) override;
    void AddFloat(float f) override;
    void AddVector3(engine::Vector3 v) override;
    void AddFloatRange(FloatRange range) override;
    void EndWrite() override;
    void BeginRead() override;
    int GetInt() override;
    float GetFloat() override;
    engine::Vector3 GetVector3() override;
    FloatRange GetFloatRange() override;
    void EndRead() override {}
    using QZNetwork::Send;
    void Send(bool reliable, uint8_t channel) override;

    // The bytes of the last message sent.
    const uint8_t* readData() const { return readBuffer_.data(); }
    size_t readLength() const { return readLength_; }

private:
    void Write(uint32_t bits);
    bool Read(uint32_t& bits);

    std::array<uint8_t, kBufferSize> writeBuffer_{};
    size_t writeLength_ = 0;
    // A value did not fit: the message is refused when sent.
    bool writeFailed_ = false;
    std::array<uint8_t, kBufferSize> readBuffer_{};
    size_t readLength_ = 0;
    size_t readPosition_ = 0;
};
