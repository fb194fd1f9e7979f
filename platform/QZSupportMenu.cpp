/*
 * Offers store pages, rating, feedback pages, network state and the files folder through one
 * replaceable menu object. instance() prefers a replacement set by a test and otherwise makes the
 * Android bridge, which asks the plugin on Android and elsewhere does nothing or answers much like
 * the base. Store names and page addresses are checked or built in the base, so the plugin
 * receives them ready for use. The replacement, the platform menu and the interface-thread handler
 * live in separate reset slots.
 */
#include "platform/QZSupportMenu.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ResetSlot.h"
#include "engine/net/Uri.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZDebug.h"

namespace {

// Kept apart from the platform's menu, so clearing the replacement brings back the same platform
// menu, plugin object included.
std::unique_ptr<QZSupportMenu>& Replacement() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<QZSupportMenu>>();
    return *slot;
}

// The platform's menu, made on first use after every engine reset: its plugin object is the one of the
// Android runtime of that time, none without one.
std::unique_ptr<QZSupportMenu>& PlatformMenu() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<QZSupportMenu>>();
    return *slot;
}

// Compares plain ranges because isalpha depends on the locale and could accept letters that a
// package name may not hold.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

QZSupportMenu& QZSupportMenu::instance() {
    // While a replacement is set, the platform's menu is neither used nor made.
    if (auto& replacement = Replacement()) return *replacement;
    auto& menu = PlatformMenu();
    if (!menu) menu = std::make_unique<QZSupportMenuAndroid>();
    return *menu;
}

void QZSupportMenu::SetInstanceForTests(std::unique_ptr<QZSupportMenu> menu) {
    Replacement() = std::move(menu);
}

QZSupportMenu::OnUIThreadDelegate& QZSupportMenu::OnUIThread() {
    static auto* handler = engine::NewResetSlot<OnUIThreadDelegate>();
    return *handler;
}

void QZSupportMenu::OpenOnUIThread(Action action) {
    // The handler is copied before the call, so it may replace OnUIThread() while it runs. An
    // empty action is skipped when no handler is set, but a set handler receives it and has to
    // test it, since calling an empty std::function throws.
    if (OnUIThreadDelegate handler = OnUIThread())
        handler(std::move(action));
    else if (action)
        action();
}

std::string QZSupportMenu::GetInternalPath() {
    return engine::Application::DataPath().string();
}

std::string QZSupportMenu::appUrl(const std::string&, bool) {
    return {};
}

bool QZSupportMenu::isAppInstalled(const std::string&) {
    return false;
}

void QZSupportMenu::showRateApp(const std::string&) {
    QZDebug::Log("show rate");
}

void QZSupportMenu::OpenPublisherStoreUrl(const std::string&, const std::string&) {}

void QZSupportMenu::showFacebookLike() {}

void QZSupportMenu::Exit() {
    engine::Application::Quit();
}

bool QZSupportMenu::isNetworkConnected() {
    try {
        // Every kind of connection except NotReachable counts as connected.
        return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
    } catch (const std::exception&) {
        return false;
    }
}

bool QZSupportMenu::isWifiConnected() {
    return true;
}

void QZSupportMenu::dissableScreenSleep() {}

void QZSupportMenu::SubmitFeedback(const std::string&, const std::string&, const std::string&) {
    QZDebug::Log("submit feedback");
}

void QZSupportMenu::SubmitBugReport(const std::string&, const std::string&, const std::string&) {}

std::string QZSupportMenu::FeedbackPageUrl(const std::string& base, const std::string& playerName,
                                           const std::string& appName, const std::string& pid) {
    using engine::net::Uri;
    // The "?" is added unconditionally, so base must not have a query of its own. A player "Al B"
    // and a game "Q&A" give "?player_name=Al%20B&game=Q%26A"; unescaped, the "&" would end the
    // game value early.
    std::string url = base + "?player_name=" + Uri::EscapeDataString(playerName) +
                      "&game=" + Uri::EscapeDataString(appName);
    if (!pid.empty()) url += "&player_id=" + Uri::EscapeDataString(pid);
    return url;
}

void QZSupportMenu::OpenStoreUrl(const std::string& packageName, const std::string& provider) {
    // The check sits in this non-virtual method, so every override of OpenStorePage reached from
    // here gets a name that has passed it. The warning leaves the refused text out of the log.
    if (!IsPackageName(packageName)) {
        engine::Log::Warning("OpenStoreUrl refused a text that is not a package name");
        return;
    }
    OpenStorePage(packageName, provider);
}

// Walks the text one segment at a time and stops at the first bad one. "com.example" gives "com"
// and "example", two segments, and is accepted; "game" has one segment and is refused, and
// "com.1up" fails because a segment starts with a digit.
bool QZSupportMenu::IsPackageName(std::string_view text) {
    int segments = 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('.', start);
        std::string_view segment = text.substr(start, end == std::string_view::npos ? end : end - start);
        // The empty test has to come first, since front() is undefined on an empty view. It also
        // refuses "a..b", ".a" and "a.".
        if (segment.empty() || !IsAsciiLetter(segment.front())) return false;
        for (char c : segment)
            if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
        ++segments;
        // Without a further dot this was the last segment, so the count is final.
        if (end == std::string_view::npos) return segments >= 2;
        start = end + 1;
    }
}

QZSupportMenuAndroid::QZSupportMenuAndroid() : plugin(AndroidPluginClasses::SupportMenu) {}

// Off Android every operation gives what the bridge gives elsewhere, mostly the base's answer.
std::string QZSupportMenuAndroid::GetInternalPath() {
    // A missing answer from the plugin falls through to the engine's data path; an empty text
    // counts as an answer and is returned.
    if (OnAndroid())
        if (auto path = plugin.CallString("getInternalPath")) return *path;
    return QZSupportMenu::GetInternalPath();
}

std::string QZSupportMenuAndroid::appUrl(const std::string& buildType, bool webFormat) {
    if (!OnAndroid()) return {};
    // Off Android and for a missing answer alike, the caller gets an empty text.
    return plugin.CallString("getStoreUrl", {buildType, webFormat}).value_or("");
}

bool QZSupportMenuAndroid::isAppInstalled(const std::string& appId) {
    return OnAndroid() && plugin.CallBool("isAppInstalled", {appId});
}

void QZSupportMenuAndroid::showRateApp(const std::string& rateProvider) {
    if (OnAndroid()) plugin.Call("showRateApp", {rateProvider});
}

// Called by OpenStoreUrl once the name has passed IsPackageName; a direct call would skip that
// check.
void QZSupportMenuAndroid::OpenStorePage(const std::string& packageName, const std::string& provider) {
    if (OnAndroid()) plugin.Call("openStoreUrl", {packageName, provider});
}

void QZSupportMenuAndroid::OpenPublisherStoreUrl(const std::string& publisherName,
                                                 const std::string& provider) {
    if (OnAndroid()) plugin.Call("openPublisherStoreUrl", {publisherName, provider});
}

void QZSupportMenuAndroid::showFacebookLike() {
    if (OnAndroid()) plugin.Call("showFacebookLike");
}

bool QZSupportMenuAndroid::isNetworkConnected() {
    // The plugin's answer is final on Android; the engine's reachability test serves only the
    // other platforms.
    if (OnAndroid()) return plugin.CallBool("isNetworkConnected");
    return QZSupportMenu::isNetworkConnected();
}

bool QZSupportMenuAndroid::isWifiConnected() {
    if (OnAndroid()) return plugin.CallBool("isWifiConnected");
    return true;
}

void QZSupportMenuAndroid::SubmitFeedback(const std::string& playerName, const std::string& appName,
                                          const std::string& pid) {
    // Logged before the platform test, so a submission shows in the log on every platform, though
    // the page opens only on Android.
    QZDebug::Log("submit feedback");
    if (!OnAndroid()) return;
    // The address is read at each submission, so a changed configuration takes effect at once.
    const std::string base = ConfigBase::InstanceOrDefaults().suggestionUrl;
    plugin.Call("showFeedbackWebPage", {FeedbackPageUrl(base, playerName, appName, pid)});
}

void QZSupportMenuAndroid::SubmitBugReport(const std::string& playerName, const std::string& appName,
                                           const std::string& pid) {
    if (!OnAndroid()) return;
    const std::string base = ConfigBase::InstanceOrDefaults().bugReportUrl;
    // Uses the same plugin method as feedback; only the base address tells the two pages apart.
    plugin.Call("showFeedbackWebPage", {FeedbackPageUrl(base, playerName, appName, pid)});
}
