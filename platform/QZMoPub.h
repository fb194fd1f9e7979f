#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/AndroidPlugin.h"

// Bridge to the interstitial ad network plugin, on the persistent object "QZMoPub".
class QZMoPub : public engine::Component {
public:
    static constexpr const char* kObjectName = "QZMoPub";

    // Finds the object "QZMoPub" or makes it; adds and initialises the Android bridge when the object has
    // no bridge yet.
    static QZMoPub* instance();

    virtual void Init() {}
    virtual void createInterstitial(const std::string& adId);
    virtual bool isReady() { return true; }
    virtual void load();
    virtual void show();
};

// Reaches the plugin only on Android; elsewhere it only logs, and no interstitial is ever ready.
class QZMoPubAndroid : public QZMoPub {
public:
    void Init() override;
    void createInterstitial(const std::string& adId) override;
    bool isReady() override;
    void load() override;
    void show() override;

    // Fetched by Init.
    std::optional<AndroidPlugin> plugin;
};

// Bridge to the Amazon ads plugin; no interstitial is ready off Android.
class QZAmazonAds {
public:
    static QZAmazonAds& instance();

    void loadInterstitial(const std::string& appKey);
    void showInterstitial();
    bool isReady();

    AndroidPlugin plugin{AndroidPluginClasses::QZAmazonAds};
};
