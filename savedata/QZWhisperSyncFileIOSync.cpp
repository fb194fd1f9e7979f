/*
 * Maps file operations onto the Whispersync store, with localVersion choosing between the local
 * and the cloud value of a key. Text goes through the byte overloads in both directions, so text
 * and bytes share one stored form.
 */
#include "savedata/QZWhisperSyncFileIOSync.h"

#include "savedata/QZAmazonGameCircle.h"

// Every operation gives nothing while the application quits and the bridge is gone.

void QZWhisperSyncFileIO::Write(const std::string& path, const std::string& text) {
    Write(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void QZWhisperSyncFileIO::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Writing the cloud value marks the key resolved.
    if (QZAmazonGameCircle* store = QZAmazonGameCircle::instance())
        store->wsSetBytes(path, bytes, !localVersion);
}

std::optional<std::vector<uint8_t>> QZWhisperSyncFileIO::Read(const std::string& path) {
    QZAmazonGameCircle* store = QZAmazonGameCircle::instance();
    if (!store) return std::nullopt;
    return localVersion ? store->wsGetBytes(path) : store->wsGetCloudBytes(path);
}

std::optional<std::string> QZWhisperSyncFileIO::ReadText(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = Read(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Can be true where Read gives none: the value is not decoded here, so text that is not Base64
// still counts as a file.
bool QZWhisperSyncFileIO::FileExists(const std::string& path) {
    QZAmazonGameCircle* store = QZAmazonGameCircle::instance();
    if (!store) return false;
    if (localVersion) return store->wsIsSet(path);
    std::optional<std::string> cloudValue = store->wsGetCloudString(path);
    return cloudValue && !cloudValue->empty();
}

// Without the store there is no conflict to report, so false can also mean that the bridge is
// gone.
bool QZWhisperSyncFileIOSync::IsInConflict(const std::string& name) {
    QZAmazonGameCircle* store = QZAmazonGameCircle::instance();
    return store && store->wsIsInConflict(name);
}

void QZWhisperSyncFileIOSync::synchronize() {
    if (QZAmazonGameCircle* store = QZAmazonGameCircle::instance()) store->wsSynchronize();
}
