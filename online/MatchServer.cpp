/*
 * Translates between the match service's messages and local values. One part finds the type of a
 * received frame, whether it came as JSON text or as binary; the other turns room maps into
 * dictionaries of std::any and back, for bytes, 32-bit integers, floats and strings.
 */
#include "online/MatchServer.h"

#include <nlohmann/json.hpp>

// True means the frame could be read, not that its type is known: a JSON object without an integer
// MsgType returns true with type 0. Frames other than messages, and those that do not decode,
// return false.
bool MatchServer::MessageType(const WebSocketRecMessage& frame, int& type) {
    type = 0;
    if (frame.type != WebSocketMessageType::Message) return false;
    try {
        if (!frame.byteData) {
            // Absent text is parsed as empty text, which the JSON library rejects by throwing; the
            // catch below turns that into false.
            auto json = nlohmann::json::parse(frame.strData.value_or(std::string()));
            if (!json.is_object()) return false;
            auto it = json.find("MsgType");
            if (it != json.end() && it->is_number_integer()) type = it->get<int>();
            return true;
        }
        auto header = frame.ProtoMessage<QZServ::MessageBase>();
        if (!header) return false;
        type = header->MsgType;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QZServ::MsgRoomMapResponse MatchServer::RoomMap(const Dictionary& map) {
    using ValueType = QZServ::MsgRoomMapResponse::ValueType;
    QZServ::MsgRoomMapResponse message;
    message.MsgType = int32_t(QZServ::MessageType::MtMsgRoomMapResponse);
    for (const auto& [key, value] : map) {
        QZServ::MsgRoomMapResponse::KeyValue entry;
        entry.Key = key;
        // The pointer form of any_cast gives null on a mismatch instead of throwing, so the types
        // are tried in turn. The match is exact: a double or a string literal stored in the any
        // fits none of them, and its key is left out of the message.
        if (const auto* bytes = std::any_cast<ByteArray>(&value)) {
            entry.valueType = ValueType::Bytes;
            entry.BytesValue = std::string(bytes->begin(), bytes->end());
        } else if (const auto* i = std::any_cast<int32_t>(&value)) {
            entry.valueType = ValueType::Int32;
            entry.Int32Value = *i;
        } else if (const auto* f = std::any_cast<float>(&value)) {
            entry.valueType = ValueType::Float;
            entry.FloatValue = *f;
        } else if (const auto* s = std::any_cast<std::string>(&value)) {
            entry.valueType = ValueType::String;
            entry.StrValue = *s;
        } else {
            continue;
        }
        message.Data.push_back(std::move(entry));
    }
    return message;
}

void MatchServer::FillDictionary(Dictionary& map, const QZServ::MsgRoomMapResponse* message) {
    using ValueType = QZServ::MsgRoomMapResponse::ValueType;
    // A null message leaves the map as it is. Otherwise entries are merged in: keys the message
    // names are overwritten, other keys stay, and the last of two equal keys wins.
    if (!message) return;
    for (const auto& entry : message->Data) {
        switch (entry.valueType) {
            case ValueType::String:
                map[entry.Key] = entry.StrValue;
                break;
            case ValueType::Int32:
                map[entry.Key] = entry.Int32Value;
                break;
            case ValueType::Float:
                map[entry.Key] = entry.FloatValue;
                break;
            case ValueType::Bytes: {
                // Copied into a named string so that begin and end below belong to the same
                // object; absent bytes become an empty array.
                const std::string bytes = entry.BytesValue.value_or(std::string());
                map[entry.Key] = ByteArray(bytes.begin(), bytes.end());
                break;
            }
        }
    }
}

MatchServer::Dictionary MatchServer::GetDictionary(const QZServ::MsgRoomMapResponse* message) {
    // Starts from an empty map, so the result holds only what the message carries, and a null
    // message gives an empty dictionary.
    Dictionary map;
    FillDictionary(map, message);
    return map;
}
