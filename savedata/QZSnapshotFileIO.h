#pragma once
#include <string>

#include "savedata/QZPlainStorageLayer.h"

// The file layer of the snapshot cloud sync: files are stored by the plain storage, and every write gives
// the snapshot a new local GUID through its owner.
class QZSnapshotFileIO : public QZPlainStorageLayer {
public:
    // The snapshot sync variant that made the layer.
    class Owner {
    public:
        virtual ~Owner() = default;
        // A new local GUID for the snapshot, saved at once.
        virtual void UpdateSnapshot() = 0;
    };

    explicit QZSnapshotFileIO(Owner& owner) : owner_(owner) {}

private:
    void Written(const std::string& path) override;
    Owner& owner_;
};
