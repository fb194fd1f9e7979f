#include "savedata/QZFileIOCloudSync.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "savedata/QZCloudSyncFileIOSync.h"
#include "savedata/QZSnapshotCloudSync.h"
#include "savedata/QZWhisperSyncFileIOSync.h"

namespace {

using Types = ConfigBase::QZFileIOCloudSyncTypes;

// The component of each configured type; the base keeps files local.
QZFileIOCloudSync* AddVariant(engine::SceneObject& object, Types type) {
    switch (type) {
        case Types::WhisperSync:
            return object.AddComponent<QZWhisperSyncFileIOSync>();
        case Types::QZCloudSync:
            return object.AddComponent<QZCloudSyncFileIOSync>();
        case Types::QZSnapshotCloudSync:
            return object.AddComponent<QZSnapshotCloudSync>();
        default:
            return object.AddComponent<QZFileIOCloudSync>();
    }
}

}  // namespace

QZFileIOCloudSync& QZFileIOCloudSync::instance() {
    static engine::Ref<QZFileIOCloudSync> live;  // null again once its object is destroyed
    if (QZFileIOCloudSync* existing = live.get()) return *existing;

    engine::SceneObject* object = engine::SceneObject::Create("QZFileIOCloudSync");
    const Types type = ConfigBase::InstanceOrDefaults().cloudSyncType;
    QZFileIOCloudSync* component = AddVariant(*object, type);
    live = component;  // held before Init, so that whatever Init reaches finds this one
    // Only the per-file and snapshot variants live for the whole process; the others are made again
    // after their scene is unloaded.
    if (type == Types::QZCloudSync || type == Types::QZSnapshotCloudSync) {
        component->Init();
        engine::SceneObject::DontDestroyOnLoad(object);
    }
    return *component;
}

bool QZFileIOCloudSync::isCloudSyncNotification(const std::string& message) {
    return message == NOTIFICATION_NEW_DATA || message == NOTIFICATION_DATA_UPLOADED;
}

QZFileIO& QZFileIOCloudSync::GetDefaultFileIO() {
    return QZFileIO::instance();
}

QZFileIO* QZFileIOCloudSync::GetCloudFileIO() {
    return &QZFileIO::instance();
}

bool QZFileIOCloudSync::IsInConflict(const std::string& /*name*/) {
    return false;
}

void QZFileIOCloudSync::synchronize() {}
