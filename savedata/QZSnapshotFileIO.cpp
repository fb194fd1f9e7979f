/*
 * Passes each file operation to the plain storage and, after a write, tells the owner, so that the
 * snapshot counts as changed.
 */
#include "savedata/QZSnapshotFileIO.h"

void QZSnapshotFileIO::Write(const std::string& path, const std::string& text) {
    QZFileIO::instance().Write(path, text);
    // Comes after the write: if that throws, the snapshot keeps its GUID and nothing counts as
    // changed.
    owner_.UpdateSnapshot();
}

void QZSnapshotFileIO::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    QZFileIO::instance().Write(path, bytes);
    owner_.UpdateSnapshot();
}

std::optional<std::string> QZSnapshotFileIO::ReadText(const std::string& path) {
    return QZFileIO::instance().ReadText(path);
}

std::optional<std::vector<uint8_t>> QZSnapshotFileIO::Read(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    return QZFileIO::instance().Read(path);
}

bool QZSnapshotFileIO::FileExists(const std::string& path) {
    return QZFileIO::instance().FileExists(path);
}
