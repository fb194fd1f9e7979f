#pragma once
#include <any>
#include <map>
#include <string>

#include "online/records/QZServ.h"
#include "online/WebSocketConnection.h"

// The stateless operations every client of the match service uses: the kind of a received frame, and the
// room's key/value map as a message and back.
class MatchServer {
public:
    // Values of a room map: std::string, int32_t, float or a byte array (ByteArray).
    using ByteArray = std::vector<uint8_t>;
    using Dictionary = std::map<std::string, std::any>;

    // The message type of a received frame: a binary frame's MessageBase, a text frame's JSON "MsgType".
    // False for a frame that is not a message or does not read; never throws.
    static bool MessageType(const WebSocketRecMessage& frame, int& type);
    // Each value as one entry (MsgType 8); null values and values of other types are skipped.
    static QZServ::MsgRoomMapResponse RoomMap(const Dictionary& map);
    // Merges the message's entries into the map in order, a later key replacing an earlier value.
    static void FillDictionary(Dictionary& map, const QZServ::MsgRoomMapResponse* message);
    static Dictionary GetDictionary(const QZServ::MsgRoomMapResponse* message);
};
