#pragma once
#include <string>

#include "foundation/QZFileIO.h"

// The file layer of the snapshot cloud sync: files are stored by the plain storage, and every write gives
// the snapshot a new local GUID through its owner.
class QZSnapshotFileIO : public QZFileIO {
public:
    // The snapshot sync variant that made the layer.
    class Owner {
    public:
        virtual ~Owner() = default;
        // A new local GUID for the snapshot, saved at once.
        virtual void UpdateSnapshot() = 0;
    };

    explicit QZSnapshotFileIO(Owner& owner) : owner_(owner) {}

    void Write(const std::string& path, const std::string& text) override;
    void Write(const std::string& path, const std::vector<uint8_t>& bytes) override;
    std::optional<std::string> ReadText(const std::string& path) override;
    // None, without asking the plain storage to read, when the file does not exist.
    std::optional<std::vector<uint8_t>> Read(const std::string& path) override;
    bool FileExists(const std::string& path) override;

private:
    Owner& owner_;
};
