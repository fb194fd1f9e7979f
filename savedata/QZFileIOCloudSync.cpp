#include "savedata/QZFileIOCloudSync.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "savedata/QZWhisperSyncFileIOSync.h"

namespace {

using Types = ConfigBase::QZFileIOCloudSyncTypes;

// The component of each configured type. The per-file and snapshot variants keep their files local
// through the base until they are built.
QZFileIOCloudSync* AddVariant(engine::SceneObject& object, Types type) {
    if (type == Types::WhisperSync) return object.AddComponent<QZWhisperSyncFileIOSync>();
    return object.AddComponent<QZFileIOCloudSync>();
}

}  // namespace

QZFileIOCloudSync& QZFileIOCloudSync::instance() {
    static engine::Ref<QZFileIOCloudSync> live;  // null again once its object is destroyed
    if (QZFileIOCloudSync* existing = live.get()) return *existing;

    engine::SceneObject* object = engine::SceneObject::Create("QZFileIOCloudSync");
    const ConfigBase* config = ConfigBase::TryInstance();
    Types type = config ? config->cloudSyncType : Types::WhisperSync;  // the configuration's own default
    QZFileIOCloudSync* component = AddVariant(*object, type);
    // Only the per-file and snapshot variants live for the whole process; the others are made again
    // after their scene is unloaded.
    if (type == Types::QZCloudSync || type == Types::QZSnapshotCloudSync) {
        component->Init();
        engine::SceneObject::DontDestroyOnLoad(object);
    }
    live = component;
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
