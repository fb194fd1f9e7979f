// Any datagram given to the LAN reader, as the server reads it (the bare header) and as a handler reads
// it again (a heartbeat, controller data): it must be read whole or refused with the reader's error,
// never read outside the datagram (the sanitizers), and never allocate more than the datagram holds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "online/records/UDPMessages.h"

namespace {

template <class T>
void Read(const std::vector<uint8_t>& bytes) {
    T message;
    try {
        message.DeserializeFromBytes(bytes);
    } catch (const UDPMessageReader::Error&) {
        return;
    }
    // What was read writes back to the same header fields.
    UDPMessageWriter writer;
    message.Serialize(writer, message.app);
    T again;
    again.DeserializeFromBytes(writer.bytes());
    if (again.app != message.app || again.senderId != message.senderId ||
        again.receiverId != message.receiverId)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    Read<UDPMessageBase>(bytes);
    Read<HeartbeatMessage>(bytes);
    Read<ControllerData>(bytes);
    return 0;
}
