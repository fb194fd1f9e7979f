#pragma once
#include <string>

#include "foundation/QZFileIO.h"

// The file layer of the per-file cloud sync: files are stored by the plain storage, and every write
// stamps the file with a new GUID in its owner's bookkeeping.
class QZCloudSyncFileIO : public QZFileIO {
public:
    // The per-file sync variant that made the layer.
    class Owner {
    public:
        virtual ~Owner() = default;
        // Records the GUID of the file's latest local write, saves the bookkeeping and schedules a sync.
        virtual void SetGuid(const std::string& name, const std::string& guid) = 0;
    };

    explicit QZCloudSyncFileIO(Owner& owner) : owner_(owner) {}

    void Write(const std::string& path, const std::string& text) override;
    void Write(const std::string& path, const std::vector<uint8_t>& bytes) override;
    std::optional<std::string> ReadText(const std::string& path) override;
    // None, without asking the plain storage to read, when the file does not exist.
    std::optional<std::vector<uint8_t>> Read(const std::string& path) override;
    bool FileExists(const std::string& path) override;

private:
    Owner& owner_;
};
