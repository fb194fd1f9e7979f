#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "backend/records/PositionRecords.h"
#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Delegate.h"
#include "foundation/BehaviourSingleton.h"

class MultiplayerRooms;
class ServerAppSettings;

using OnAppRequestComlete =
    engine::Delegate<void(ServerAppSettings&, QZServerRequestsBackend::ServerRequest&)>;

// Named settings ("positions") from the backend, kept in memory for the process. The entries of one group
// are the variants of an A/B test; each player sees the one that the player id picks. The only position
// asked for is "Rooms", whose group "RoomsProto" carries the online room table as Base64 JSON.
class ServerAppSettings : public BehaviourSingletonInit<ServerAppSettings> {
public:
    using ServerRequest = QZServerRequestsBackend::ServerRequest;

    class PositionVariant {
    public:
        struct ConversionResult {
            std::shared_ptr<void> resultObject;
        };

        explicit PositionVariant(Position_positionData entry) : data(std::move(entry)) {}

        const std::string& name() const { return data.name; }
        // The entry has a value record (its text is then present too).
        bool isConvertible() const { return data.value.has_value(); }
        std::shared_ptr<const MultiplayerRooms> rooms() { return GetObject<MultiplayerRooms>(); }

        // The value converted to T, tried once per type; null when it does not convert.
        template <class T>
        std::shared_ptr<const T> GetObject() {
            auto found = cachedConversions.find(std::type_index(typeid(T)));
            if (found == cachedConversions.end())
                found = cachedConversions.emplace(std::type_index(typeid(T)), Convert(typeid(T))).first;
            return std::static_pointer_cast<const T>(found->second.resultObject);
        }

        std::map<std::type_index, ConversionResult> cachedConversions;
        Position_positionData data;

    private:
        ConversionResult Convert(const std::type_info& type) const;
    };

    class PositionGroup {
    public:
        // The variant for this player; null without variants.
        PositionVariant* GetVariant();
        void Add(const Position_positionData& entry, int64_t playerId) {
            variants.emplace_back(entry);
            pid = playerId;
        }

        std::string groupType;
        std::string groupName;
        std::string platform;
        std::vector<PositionVariant> variants;
        int64_t pid = 0;
    };

    class PositionData {
    public:
        PositionGroup* GetGroupForName(const std::string& type);
        PositionGroup* GetGroupForNamePlatform(const std::string& type) { return GetGroupForName(type); }

        std::string positionName;
        std::vector<PositionGroup> groups;
    };

    static constexpr const char* RoomsFileType = "RoomsProto";
    static constexpr const char* RoomsPositionName = "Rooms";

    OnAppRequestComlete onRequestComplete;
    std::shared_ptr<QZServerRequestsBackend::AppDataPositionsRequest> serverRequest;
    std::map<std::string, std::shared_ptr<PositionData>> positions;

    void Init() override {}

    // Starts a position request unless one is in flight.
    void RequestServer();
    // The room table for this player: the server's, else the built-in one (null only when that is missing).
    std::shared_ptr<const MultiplayerRooms> GetActiveRooms();
    PositionData* GetPositionData(const std::string& name);
    PositionGroup* GetGroupForRooms();
    const std::vector<PositionGroup*>& GetAllPositionGroups();
    const std::vector<std::string>& GetPossibleNames(const std::string& name);

    void OnRequestComplete(ServerRequest& request);
    // A player id text as a number; 0 when it is not one.
    static int64_t ParsePid(const std::string& text);

private:
    void UpdatePosition(const Position& position, int64_t pid);

    std::vector<PositionGroup*> allGroups;
    std::vector<std::string> possibleNames;
};
