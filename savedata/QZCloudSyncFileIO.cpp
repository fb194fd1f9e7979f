#include "savedata/QZCloudSyncFileIO.h"

#include "engine/Guid.h"
#include "foundation/QZDebug.h"

void QZCloudSyncFileIO::Write(const std::string& path, const std::string& text) {
    QZDebug::DebugLog("CloudSyncWrite");
    QZFileIO::instance().Write(path, text);
    owner_.SetGuid(path, engine::Guid::NewGuid());
}

void QZCloudSyncFileIO::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    QZDebug::DebugLog("CloudSyncWrite");
    QZFileIO::instance().Write(path, bytes);
    owner_.SetGuid(path, engine::Guid::NewGuid());
}

std::optional<std::string> QZCloudSyncFileIO::ReadText(const std::string& path) {
    return QZFileIO::instance().ReadText(path);
}

std::optional<std::vector<uint8_t>> QZCloudSyncFileIO::Read(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    return QZFileIO::instance().Read(path);
}

bool QZCloudSyncFileIO::FileExists(const std::string& path) {
    return QZFileIO::instance().FileExists(path);
}
