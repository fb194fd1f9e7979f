#pragma once
#include <string>

#include "foundation/QZFileIO.h"
#include "savedata/QZFileIOCloudSync.h"

// A file layer over the Whispersync store: the key is the file name, the value the file's bytes as
// Base64 text. One layer reads and writes the local values, the other the cloud values.
class QZWhisperSyncFileIO : public QZFileIO {
public:
    explicit QZWhisperSyncFileIO(bool localVersion) : localVersion(localVersion) {}

    void Write(const std::string& path, const std::string& text) override;
    void Write(const std::string& path, const std::vector<uint8_t>& bytes) override;
    // None for a key without a value, an empty value or one that is not Base64.
    std::optional<std::vector<uint8_t>> Read(const std::string& path) override;
    std::optional<std::string> ReadText(const std::string& path) override;
    bool FileExists(const std::string& path) override;

    bool localVersion;
};

// Cloud-sync variant 0: saves go to the Whispersync store through its local layer.
class QZWhisperSyncFileIOSync : public QZFileIOCloudSync {
public:
    QZFileIO& GetDefaultFileIO() override { return local; }
    QZFileIO* GetCloudFileIO() override { return &cloud; }
    bool IsInConflict(const std::string& name) override;
    void synchronize() override;

    QZWhisperSyncFileIO local{true};
    QZWhisperSyncFileIO cloud{false};
};
