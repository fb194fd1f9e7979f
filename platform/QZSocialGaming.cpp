/*
 * Chooses one of two game services bridges by configuration and forwards each operation to its
 * plugin by method name. The choice is made on the first access and kept in a reset slot. The two
 * bridges differ mainly in how they answer for sign-in and availability.
 */
#include "platform/QZSocialGaming.h"

#include <memory>

#include "engine/core/ResetSlot.h"
#include "foundation/ConfigBase.h"

QZSocialGaming& QZSocialGaming::instance() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<QZSocialGaming>>();
    if (!*slot) {
        // The configuration is read only while the slot is empty, so it must be in place before
        // the first access; a later change of provider counts only after an engine reset. No
        // configuration, or any other provider, gives the Google Play bridge.
        const ConfigBase* config = ConfigBase::TryInstance();
        if (config && config->socialProvider == ConfigBase::SocialProvider::AmazonGameCircle)
            *slot = std::make_unique<QZSocialGamingGameCircle>();
        else
            *slot = std::make_unique<QZSocialGamingAndroid>();
    }
    return **slot;
}

QZSocialGamingAndroid::QZSocialGamingAndroid() : plugin(AndroidPluginClasses::QZGooglePlayServices) {}

bool QZSocialGamingAndroid::isSignedIn() {
    // The platform test comes first, so off Android the answer is false without a call to the
    // plugin.
    return plugin.OnPlatform() && plugin.CallBool("isSignedIn");
}
void QZSocialGamingAndroid::unlockAchievement(const std::string& achivement) {
    plugin.Call("KelvoUnlockAchievement", {achivement});
}
void QZSocialGamingAndroid::displayAchivements() {
    // The spelling is part of the name sent to the plugin, so it cannot be changed on this side
    // alone.
    plugin.Call("KelvoDisplayAchivements");
}
void QZSocialGamingAndroid::signIn() {
    plugin.Call("KelvoBeginUserInitiatedSignIn");
}
void QZSocialGamingAndroid::signOut() {
    plugin.Call("KelvoSignOut");
}
bool QZSocialGamingAndroid::isAvailable() {
    return plugin.OnPlatform() && plugin.CallBool("KelvoIsGooglePlayServicesAvailable");
}
void QZSocialGamingAndroid::submitScore(const std::string& leaderboard, int64_t score) {
    plugin.Call("KelvoSubmitScore", {leaderboard, score});
}
void QZSocialGamingAndroid::displayAllLeaderboards() {
    plugin.Call("KelvoDisplayAllLeaderboards");
}
void QZSocialGamingAndroid::displayLeaderboards(const std::string& id) {
    // The plugin's method name is singular here, unlike the name of this method.
    plugin.Call("KelvoDisplayLeaderboard", {id});
}

QZSocialGamingGameCircle::QZSocialGamingGameCircle() : plugin(AndroidPluginClasses::QZAmazonGameCircle) {}

bool QZSocialGamingGameCircle::isSignedIn() {
    // Running on Android is enough to count as signed in; the plugin is not asked.
    return plugin.OnPlatform();
}
void QZSocialGamingGameCircle::unlockAchievement(const std::string& achivement) {
    plugin.Call("KelvoUnlockAchievement", {achivement});
}
void QZSocialGamingGameCircle::displayAchivements() {
    plugin.Call("KelvoDisplayAchivements");
}
bool QZSocialGamingGameCircle::isAvailable() {
    // The reverse of the Google Play bridge's rule: off Android the left side is already true and
    // the plugin is not asked, while on Android the plugin decides.
    return !plugin.OnPlatform() || plugin.CallBool("isGameCircleAvailable");
}
void QZSocialGamingGameCircle::submitScore(const std::string& leaderboard, int64_t score) {
    plugin.Call("KelvoSubmitScore", {leaderboard, score});
}
void QZSocialGamingGameCircle::displayAllLeaderboards() {
    plugin.Call("KelvoDisplayAllLeaderboards");
}
void QZSocialGamingGameCircle::displayLeaderboards(const std::string& id) {
    plugin.Call("KelvoDisplayLeaderboard", {id});
}
