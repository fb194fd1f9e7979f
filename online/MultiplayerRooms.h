#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"
#include "match/services/ArenaType.h"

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

        const std::string& id() const { return roomSprite; }
    };

    // The built-in table; null when the asset is missing.
    static const MultiplayerRooms* instance();
    static void SetInstanceForTests(std::unique_ptr<MultiplayerRooms> rooms);
    // A new table from Base64 text of JSON; throws std::runtime_error (or AssetReader::Error) when the
    // text is not Base64 or not a valid table.
    static std::shared_ptr<MultiplayerRooms> ConvertFromBase64Json(const std::string& base64Json);

    // The first room of that type, or null.
    const RoomInfo* FindRoomByType(MultiplayerRoomType type) const;
    const std::vector<RoomInfo>& roomList() const { return rooms; }

    void ReadJson(const AssetReader& reader) override;

    int minVersion = 0;
    std::vector<RoomInfo> rooms;
};
