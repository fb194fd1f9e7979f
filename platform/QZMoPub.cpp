#include "platform/QZMoPub.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/ResetSlot.h"
#include "engine/core/SceneObject.h"
#include "foundation/QZDebug.h"

namespace {
engine::Ref<QZMoPub>& Stored() {
    static auto* stored = engine::NewResetSlot<engine::Ref<QZMoPub>>();
    return *stored;
}
std::unique_ptr<QZAmazonAds>& Amazon() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<QZAmazonAds>>();
    return *slot;
}
}  // namespace

QZMoPub* QZMoPub::instance() {
    engine::Ref<QZMoPub>& stored = Stored();
    if (stored) return stored.get();
    engine::SceneObject* object = engine::SceneObject::Find(kObjectName);
    if (!object) object = engine::SceneObject::Create(kObjectName);
    QZMoPub* bridge = object->GetComponent<QZMoPub>();
    if (!bridge) {
        bridge = object->AddComponent<QZMoPubAndroid>();
        bridge->Init();
    }
    stored = bridge;
    engine::SceneObject::DontDestroyOnLoad(object);
    return bridge;
}

void QZMoPub::createInterstitial(const std::string& adId) {
    QZDebug::DebugLog("Create Interstitial " + adId);
}

void QZMoPub::load() {
    QZDebug::DebugLog("Load Interstitial");
}

void QZMoPub::show() {
    QZDebug::DebugLog("Show Interstitial");
}

void QZMoPubAndroid::Init() {
    pluginInstance = AndroidBridge::AsObject(AndroidBridge::CallStatic(kPluginClass, "Instance"));
}

void QZMoPubAndroid::createInterstitial(const std::string& adId) {
    QZMoPub::createInterstitial(adId);
    AndroidBridge::Call(pluginInstance, "CreateInterstitial", {adId});
}

bool QZMoPubAndroid::isReady() {
    return AndroidBridge::AsBool(AndroidBridge::Call(pluginInstance, "IsReady"));
}

void QZMoPubAndroid::load() {
    QZMoPub::load();
    AndroidBridge::Call(pluginInstance, "Load");
}

void QZMoPubAndroid::show() {
    QZMoPub::show();
    AndroidBridge::Call(pluginInstance, "Show");
}

QZAmazonAds& QZAmazonAds::instance() {
    std::unique_ptr<QZAmazonAds>& slot = Amazon();
    if (!slot) slot = std::make_unique<QZAmazonAds>();
    return *slot;
}

QZAmazonAds::QZAmazonAds()
    : pluginInstance(AndroidBridge::AsObject(AndroidBridge::CallStatic(kPluginClass, "Instance"))) {}

void QZAmazonAds::loadInterstitial(const std::string& appKey) {
    AndroidBridge::Call(pluginInstance, "loadInterstitial", {appKey});
}

void QZAmazonAds::showInterstitial() {
    AndroidBridge::Call(pluginInstance, "showInterstitial");
}

bool QZAmazonAds::isReady() {
    return AndroidBridge::AsBool(AndroidBridge::Call(pluginInstance, "isReady"));
}
