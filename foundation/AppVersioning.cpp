/*
 * Fills the version numbers from JSON; an absent key keeps its default.
 */
#include "foundation/AppVersioning.h"

#include "foundation/AssetReader.h"

void AppVersioning::ReadJson(const AssetReader& reader) {
    reader.Read("AppVersion", AppVersion);
    reader.Read("MultiplayerRoomVersion", MultiplayerRoomVersion);
}
