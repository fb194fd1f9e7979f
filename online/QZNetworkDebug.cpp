/*
 * Packs a message into a fixed write buffer as 32-bit words and, on Send, copies it over the read
 * buffer, so that the same object can read it back. Compound values break down into AddInt and
 * AddFloat, which both end in Write, and the getters mirror them through Read. The bytes carry no
 * field names or types, so values have to be read in the order they were written, starting with
 * the index and type that BeginWrite puts first.
 */
#include "online/QZNetworkDebug.h"

#include <bit>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

void QZNetworkDebug::BeginWrite(int messageType) {
    writeLength_ = 0;
    writeFailed_ = false;
    AddInt(NextIndex());
    AddInt(messageType);
}

void QZNetworkDebug::Write(uint32_t bits) {
    if (writeFailed_) return;
    if (writeLength_ + 4 > kBufferSize) {
        // The buffer does not grow: the message is cut here and refused whole when sent.
        engine::Log::Error("Debug network: message longer than " + std::to_string(kBufferSize) + " bytes");
        writeFailed_ = true;
        return;
    }
    // Lowest byte first whatever the host's own order: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) writeBuffer_[writeLength_++] = static_cast<uint8_t>(bits >> (8 * i));
}

void QZNetworkDebug::AddInt(int i) {
    Write(static_cast<uint32_t>(i));
}

void QZNetworkDebug::AddFloat(float f) {
    Write(std::bit_cast<uint32_t>(f));
}

void QZNetworkDebug::AddVector3(engine::Vector3 v) {
    AddFloat(v.x);
    AddFloat(v.y);
    AddFloat(v.z);
}

void QZNetworkDebug::AddFloatRange(FloatRange range) {
    AddFloat(range.min);
    AddFloat(range.max);
}

void QZNetworkDebug::EndWrite() {}

void QZNetworkDebug::Send(bool /*reliable*/, uint8_t /*channel*/) {
    if (writeFailed_) {
        engine::Log::Error("Debug network: a message that did not fit was not sent");
        return;
    }
    std::memcpy(readBuffer_.data(), writeBuffer_.data(), writeLength_);
    readLength_ = writeLength_;
    readPosition_ = 0;
}

void QZNetworkDebug::BeginRead() {
    readPosition_ = 0;
}

bool QZNetworkDebug::Read(uint32_t& bits) {
    // Past the end of the message a reader gets the base network's defaults.
    if (readPosition_ + 4 > readLength_) return false;
    bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(readBuffer_[readPosition_++]) << (8 * i);
    return true;
}

int QZNetworkDebug::GetInt() {
    uint32_t bits = 0;
    return Read(bits) ? static_cast<int>(bits) : QZNetwork::GetInt();
}

float QZNetworkDebug::GetFloat() {
    uint32_t bits = 0;
    return Read(bits) ? std::bit_cast<float>(bits) : QZNetwork::GetFloat();
}

// Each component falls back on its own, so a message that ends after x still yields that x, with
// base defaults for y and z.
engine::Vector3 QZNetworkDebug::GetVector3() {
    engine::Vector3 v;
    v.x = GetFloat();
    v.y = GetFloat();
    v.z = GetFloat();
    return v;
}

FloatRange QZNetworkDebug::GetFloatRange() {
    FloatRange range;
    range.min = GetFloat();
    range.max = GetFloat();
    return range;
}
