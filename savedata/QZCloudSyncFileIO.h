#pragma once
#include <string>

#include "savedata/QZPlainStorageLayer.h"

// The file layer of the per-file cloud sync: files are stored by the plain storage, and every write
// stamps the file with a new GUID in its owner's bookkeeping.
class QZCloudSyncFileIO : public QZPlainStorageLayer {
public:
    // The per-file sync variant that made the layer.
    class Owner {
    public:
        virtual ~Owner() = default;
        // Records the GUID of the file's latest local write, saves the bookkeeping and schedules a sync.
        virtual void SetGuid(const std::string& name, const std::string& guid) = 0;
    };

    explicit QZCloudSyncFileIO(Owner& owner) : owner_(owner) {}

private:
    void Written(const std::string& path) override;
    Owner& owner_;
};
