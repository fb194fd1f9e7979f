#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"
#include "match/services/ArenaType.h"
#include "savedata/records/MultiplayerRoomsData.h"

enum class MultiplayerRoomType : int32_t {
    Open = 0,
    PeeWee = 1,
    Rookie = 2,
    Pro = 3,
    AllStar = 4,
    Legend = 5,
    King = 6,
    Wizard = 7,
    Warrior = 8,
    Ninja = 9
};

// The online room table: the built-in asset "MultiplayerRooms", or one sent by the server as Base64 JSON.
// The JSON keys are the field names.
class MultiplayerRooms : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "MultiplayerRooms";
    // The local match server's matchmaking endpoint (`bocce-match-server --port 7400`), used unless the
    // configuration or the deployment's secrets name another ("matchServerUrl").
    static constexpr const char* kDefaultMatchmakingAddress = "ws://127.0.0.1:7400/";

    struct RoomInfo {
        std::string roomSprite;
        std::string ribbonSprite;
        std::string coinSprite;
        int fee = 0;
        int prize = 0;
        MultiplayerRoomType room = MultiplayerRoomType::Open;
        float score = 0;
        int scoreToWin = 0;
        ArenaType arenaType = ArenaType::OldArena;
        int EloRatingK = 0;
        int roomVersion = 0;
        std::string gameType = "bocceBalls";
        std::string gameConfigToken;
        std::string textureUrl;
        std::string openLink;
        std::string linkBottomLabelText;
        bool hideOnAndroid = false;
        bool hideOnIOS = false;
        bool forceScrollToUntilClick = false;

        // The table the room was listed in; set by roomList() and Init, not part of the JSON.
        const MultiplayerRooms* rooms = nullptr;

        const std::string& id() const { return roomSprite; }
        // The player's saved record of this room, made (and saved) when missing.
        MultiplayerRoomsData::MultiplayerRoomData& data() const;
        void Save() const;
        bool isHidden() const { return hideOnAndroid; }
        // The link is not blank.
        bool isLink() const;
        // Asks the list to scroll to it until the player has played it once.
        bool isForcingScroll() const;
        void Init(const MultiplayerRooms* table) { rooms = table; }
        // The room type's name, the room version, the arena's name and the token, with nothing between:
        // what the matchmaking pairs players by ("Rookie1ParkArena").
        std::string matchingId() const;
    };

    // The built-in table; null when the asset is missing.
    static const MultiplayerRooms* instance();
    static void SetInstanceForTests(std::unique_ptr<MultiplayerRooms> rooms);
    // A new table from Base64 text of JSON; throws std::runtime_error (or AssetReader::Error) when the
    // text is not Base64 or not a valid table.
    static std::shared_ptr<MultiplayerRooms> ConvertFromBase64Json(const std::string& base64Json);

    // The first room of that type, or null.
    const RoomInfo* FindRoomByType(MultiplayerRoomType type) const;
    // The rooms in display order, each pointing back to this table.
    const std::vector<RoomInfo>& roomList() const;

    // The matchmaking websocket address of the match service (ends in "/").
    static std::string MatchmakingAddress();
    static const char* RoomTypeName(MultiplayerRoomType type);

    // A room with a negative fee, prize or score is left out of the table, with a logged error.
    void ReadJson(const AssetReader& reader) override;

    int minVersion = 0;
    // Mutable for the back references that roomList() sets.
    mutable std::vector<RoomInfo> rooms;
};
