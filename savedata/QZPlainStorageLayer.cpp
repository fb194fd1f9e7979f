/*
 * Passes each file operation on to the plain storage and calls Written after every write.
 */
#include "savedata/QZPlainStorageLayer.h"

void QZPlainStorageLayer::Write(const std::string& path, const std::string& text) {
    QZFileIO::instance().Write(path, text);
    // Runs only once the write has returned; a write that throws is not reported.
    Written(path);
}

void QZPlainStorageLayer::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    QZFileIO::instance().Write(path, bytes);
    Written(path);
}

std::optional<std::string> QZPlainStorageLayer::ReadText(const std::string& path) {
    return QZFileIO::instance().ReadText(path);
}

std::optional<std::vector<uint8_t>> QZPlainStorageLayer::Read(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    return QZFileIO::instance().Read(path);
}

bool QZPlainStorageLayer::FileExists(const std::string& path) {
    return QZFileIO::instance().FileExists(path);
}

// Does not call Written, so neither name is reported as changed.
void QZPlainStorageLayer::Rename(const std::string& from, const std::string& to) {
    QZFileIO::instance().Rename(from, to);
}
