#pragma once
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "platform/AndroidBridge.h"

// The maker's Android plugin classes that the bridges call, by their full names.
namespace AndroidPluginClasses {
inline constexpr const char* QZFacebook = "com.orvanegames.kelvoutil.QZFacebook";
inline constexpr const char* QZFacebookAuthentication = "com.orvanegames.kelvoutil.QZFacebookAuthentication";
inline constexpr const char* QZFacebookFriendsRequest = "com.orvanegames.kelvoutil.QZFacebookFriendsRequest";
inline constexpr const char* QZGooglePlayServices = "com.orvanegames.kelvoutil.QZGooglePlayServices";
inline constexpr const char* QZAmazonGameCircle = "com.orvanegames.kelvoutil.QZAmazonGameCircle";
inline constexpr const char* SupportMenu = "com.orvanegames.kelvoutil.SupportMenu";
inline constexpr const char* GooglePlayInAppPurchaseKelvoConnector =
    "com.orvanegames.androidlib.GooglePlayInAppPurchaseKelvoConnector";
inline constexpr const char* QZMoPubAndroid = "com.orvanegames.kelvoutil.QZMoPubAndroid";
inline constexpr const char* QZAmazonAds = "com.orvanegames.kelvoutil.QZAmazonAds";
}  // namespace AndroidPluginClasses

// What an Android subclass of a bridge holds: the platform it acts for and the one object of its plugin
// class, fetched once from the class's static "instance" (the billing connector's: "Instance") and only
// on Android. Every call is forwarded only while the running platform is that platform; elsewhere it
// gives none and the bridge answers with its default for other platforms.
class AndroidPlugin {
public:
    explicit AndroidPlugin(const char* className, const char* instanceMethod = "instance");

    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    AndroidObject pluginInstance;

    bool OnPlatform() const { return AndroidBridge::RunningPlatform() == platform; }

    AndroidValue Call(const std::string& method, const AndroidArgs& args = {}) const;
    bool CallBool(const std::string& method, const AndroidArgs& args = {}) const;
    std::optional<std::string> CallString(const std::string& method, const AndroidArgs& args = {}) const;
};
