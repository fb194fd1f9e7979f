#pragma once
#include "foundation/AssetSingleton.h"

// Version numbers of the client, from the built-in asset "AppVersioning".
class AppVersioning : public AssetSingleton<AppVersioning> {
public:
    static constexpr std::string_view kSingletonName = "AppVersioning";

    void ReadJson(const AssetReader& reader) override;

    int AppVersion = 0;
    // Rooms that require a higher version ask the player to update the game.
    int MultiplayerRoomVersion = 0;
};
