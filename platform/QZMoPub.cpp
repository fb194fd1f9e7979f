/*
 * Gives access to two interstitial ad bridges and forwards their calls to the Android plugins.
 * QZMoPub is a component on a scene object that survives scene loads, while QZAmazonAds is a plain
 * object owned by its slot. Both are found through reset slots and made on demand. QZMoPubAndroid
 * logs through its base class before it calls the plugin, which Init has to fetch first.
 */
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
    // A bridge already on the object is used as it is, without another Init. A new one is
    // initialised before it is stored, so callers do not get it without its plugin handle.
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
    // Until this runs, plugin is empty: isReady answers false and the other calls only log.
    // Running it again replaces the handle.
    plugin.emplace(AndroidPluginClasses::QZMoPubAndroid);
}

void QZMoPubAndroid::createInterstitial(const std::string& adId) {
    QZMoPub::createInterstitial(adId);
    if (plugin) plugin->Call("CreateInterstitial", {adId});
}

bool QZMoPubAndroid::isReady() {
    // Without a plugin handle the answer is false, unlike the base, which is always ready.
    return plugin && plugin->CallBool("IsReady");
}

void QZMoPubAndroid::load() {
    QZMoPub::load();
    if (plugin) plugin->Call("Load");
}

void QZMoPubAndroid::show() {
    QZMoPub::show();
    if (plugin) plugin->Call("Show");
}

QZAmazonAds& QZAmazonAds::instance() {
    std::unique_ptr<QZAmazonAds>& slot = Amazon();
    // The slot owns the object, so a reference kept by a caller is valid only as long as the
    // slot's content.
    if (!slot) slot = std::make_unique<QZAmazonAds>();
    return *slot;
}

void QZAmazonAds::loadInterstitial(const std::string& appKey) {
    plugin.Call("loadInterstitial", {appKey});
}

void QZAmazonAds::showInterstitial() {
    plugin.Call("showInterstitial");
}

bool QZAmazonAds::isReady() {
    return plugin.CallBool("isReady");
}
