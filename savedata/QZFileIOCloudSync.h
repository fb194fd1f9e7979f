#pragma once
#include <string>

#include "foundation/BehaviourSingleton.h"
#include "foundation/QZFileIO.h"

// The cloud-sync file layer: one variant, chosen by ConfigBase::cloudSyncType when the instance is made,
// through whose default file IO every regular save goes. This base keeps files local: both file IOs are
// the plain storage, nothing is ever in conflict and synchronising does nothing.
class QZFileIOCloudSync : public ComponentInit {
public:
    static constexpr const char* NOTIFICATION_NEW_DATA = "CloudSync.NewData";
    static constexpr const char* NOTIFICATION_DATA_UPLOADED = "CloudSync.DataUploaded";

    // The live variant, made on an access that finds none (the first, or after its scene was unloaded).
    static QZFileIOCloudSync& instance();
    static bool isCloudSyncNotification(const std::string& message);

    virtual QZFileIO& GetDefaultFileIO();
    // None for a variant without a separate cloud copy.
    virtual QZFileIO* GetCloudFileIO();
    virtual bool IsInConflict(const std::string& name);
    virtual void synchronize();
};
