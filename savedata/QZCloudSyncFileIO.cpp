/*
 * Gives a written file a new GUID and passes it to the owner.
 */
#include "savedata/QZCloudSyncFileIO.h"

#include "engine/core/Guid.h"
#include "foundation/QZDebug.h"

void QZCloudSyncFileIO::Written(const std::string& path) {
    QZDebug::DebugLog("CloudSyncWrite");
    owner_.SetGuid(path, engine::Guid::NewGuid());
}
