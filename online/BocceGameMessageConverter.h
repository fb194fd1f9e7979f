#pragma once
#include <optional>
#include <string>
#include <variant>

#include "online/GameMessageConverter.h"
#include "online/records/QZBocceRecords.h"
#include "savedata/records/ProtoSerializer.h"

// The bocce match state (a QZBocce::BocceState) and the relayed aiming messages.
class BocceGameMessageConverter final : public GameMessageConverter {
public:
    using RelayedMessage = std::variant<std::monostate, QZBocce::PlayerControl, QZBocce::PlayerControlSet>;

    std::any ConvertFromData(const std::optional<std::string>& data) override;
    // A PlayerControl (type 5) or PlayerControlSet (type 6); nothing for other types and for data whose
    // header or body does not decode.
    static RelayedMessage DeserializeBocceData(const std::optional<std::string>& data);

    template <proto::Record T>
    static std::optional<T> LoadFromDataStream(const std::optional<std::string>& data) {
        if (!data) return std::nullopt;
        return ProtoSerializer().Decode<T>(*data);
    }
};
