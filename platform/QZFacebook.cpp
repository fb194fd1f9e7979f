#include "platform/QZFacebook.h"

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetSlot.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"

namespace {
engine::Ref<QZFacebook>& Stored() {
    static auto* stored = engine::NewResetSlot<engine::Ref<QZFacebook>>();
    return *stored;
}
}  // namespace

QZFacebook* QZFacebook::instance() {
    if (engine::Application::IsQuitting()) return nullptr;
    engine::Ref<QZFacebook>& stored = Stored();
    if (stored) return stored.get();
    engine::SceneObject* object = engine::SceneObject::Find(kObjectName);
    if (!object) object = engine::SceneObject::Create(kObjectName);
    QZFacebook* bridge = object->GetComponent<QZFacebook>();
    if (!bridge) {
        bridge = object->AddComponent<QZFacebookAndroid>();
        stored = bridge;
        bridge->Init();
    }
    stored = bridge;
    engine::SceneObject::DontDestroyOnLoad(object);
    return bridge;
}

void QZFacebook::showShareDialog(const std::string&, const std::string&, const std::string&,
                                 const std::string&, const std::string&) {}

std::string QZFacebook::GetAccessToken() {
    const ConfigBase* config = ConfigBase::TryInstance();
    return config ? config->facebookTestAccessToken : std::string();
}

// The plugin answers only on Android.
bool QZFacebookAndroid::IsAvailable() {
    return engine::Application::IsAndroid();
}
