/*
 * Decodes bocce bytes either into a whole match state held in a std::any or into one relayed
 * aiming message, whose header is decoded first to choose the record for a second pass over the
 * same bytes.
 */
#include "online/BocceGameMessageConverter.h"

std::any BocceGameMessageConverter::ConvertFromData(const std::optional<std::string>& data) {
    auto state = LoadFromDataStream<QZBocce::BocceState>(data);
    if (!state) return {};
    // Moves the record itself out of the optional, so a caller casts the any to
    // QZBocce::BocceState.
    return std::move(*state);
}

BocceGameMessageConverter::RelayedMessage BocceGameMessageConverter::DeserializeBocceData(
    const std::optional<std::string>& data) {
    auto header = LoadFromDataStream<QZBocce::MessageBase>(data);
    if (!header) return {};
    switch (header->MessageType) {
        case QZBocce::MsgType::MtPlayerControl:
            if (auto m = LoadFromDataStream<QZBocce::PlayerControl>(data)) return std::move(*m);
            return {};
        case QZBocce::MsgType::MtPlayerControlSet:
            if (auto m = LoadFromDataStream<QZBocce::PlayerControlSet>(data)) return std::move(*m);
            return {};
        default:
            return {};
    }
}
