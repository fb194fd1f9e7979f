#pragma once
#include <vector>

#include "foundation/AssetSingleton.h"
#include "foundation/FloatRange.h"
#include "online/QZNetwork.h"

// The table of connection attempts the legacy lobby may make to find a ranked opponent (the asset
// "RankedConnectionDescription"). Nothing in the lobby reads it yet.
class RankedConnectionDescription : public AssetSingleton<RankedConnectionDescription> {
public:
    enum class LobbyType : int32_t { SqlLobby = 0, DefaultLobby = 1 };

    struct ConnectionTry {
        int numConnectionTries = 10;
        float timeBetweenConnectTries = 0.1f;
        float maxSkillLevelDifference = 1000;
        FloatRange waitInRoom{8, 13};
        int repeatTimes = 1;
        QZNetwork::ServerType serverType = QZNetwork::ServerType::MainServer;
        LobbyType lobbyType = LobbyType::SqlLobby;
    };

    struct ConnectionDescription {
        std::vector<ConnectionTry> connectionTry;
    };

    std::vector<ConnectionDescription> connect;

    // The first description; null when the asset is missing, unreadable or empty.
    static const ConnectionDescription* GetDefault();

    void ReadJson(const AssetReader& reader) override;
};
