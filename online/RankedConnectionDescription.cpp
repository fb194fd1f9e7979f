/*
 * Loads the table of connection attempts from its asset and hands out the first description.
 * ReadJson fills two nested lists, connect and the connectionTry of each entry, and GetDefault
 * turns a failed load into a logged warning and a null result, so callers test one pointer instead
 * of catching exceptions.
 */
#include "online/RankedConnectionDescription.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/AssetReader.h"

const RankedConnectionDescription::ConnectionDescription* RankedConnectionDescription::GetDefault() {
    const RankedConnectionDescription* table = nullptr;
    try {
        table = instance();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("No connection table: ") + error.what());
        return nullptr;
    }
    return table && !table->connect.empty() ? &table->connect.front() : nullptr;
}

void RankedConnectionDescription::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("connect", [this](const AssetReader& description) {
        // The reference stays valid while the inner list is read, because connect grows again only
        // at the next outer object.
        ConnectionDescription& entry = connect.emplace_back();
        description.ReadObjectList("connectionTry", [&entry](const AssetReader& r) {
            ConnectionTry& attempt = entry.connectionTry.emplace_back();
            r.Read("numConnectionTries", attempt.numConnectionTries);
            r.Read("timeBetweenConnectTries", attempt.timeBetweenConnectTries);
            r.Read("maxSkillLevelDifference", attempt.maxSkillLevelDifference);
            r.ReadObject("waitInRoom", [&attempt](const AssetReader& range) {
                range.Read("min", attempt.waitInRoom.min);
                range.Read("max", attempt.waitInRoom.max);
            });
            r.Read("repeatTimes", attempt.repeatTimes);
            r.ReadEnum("serverType", attempt.serverType, 2);
            r.ReadEnum("lobbyType", attempt.lobbyType, 2);
        });
    });
}
