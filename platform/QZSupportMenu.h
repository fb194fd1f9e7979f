#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/InternalPathSource.h"
#include "platform/AndroidPlugin.h"

// Bridge to the support-menu plugin: where the application keeps its files, network state, store, rating
// and web pages. The base serves every platform but Android; the Android bridge forwards to the plugin
// only while running on Android.
class QZSupportMenu {
public:
    // The texts with which the plugin reports a finished rating or like.
    static constexpr const char* RateSuccessNotification = "Rate.Success";
    static constexpr const char* LikeSuccessNotification = "Like.Success";

    using Action = std::function<void()>;
    // Runs an action on the platform's interface thread.
    using OnUIThreadDelegate = std::function<void(Action)>;

    virtual ~QZSupportMenu() = default;

    // Made on first access after every engine reset; always the Android bridge, which falls back to the
    // base off Android.
    static QZSupportMenu& instance();
    // Tests: another bridge until the engine is reset (null: back to the usual one).
    static void SetInstanceForTests(std::unique_ptr<QZSupportMenu> menu);

    // The platform layer's handler; none by default.
    static OnUIThreadDelegate& OnUIThread();
    // Hands the action to OnUIThread when set, else runs it at once.
    static void OpenOnUIThread(Action action);

    // The folder in which the application keeps its files; asked again at every call.
    virtual std::string GetInternalPath();
    // The application's store page; empty in the base.
    virtual std::string appUrl(const std::string& buildType, bool webFormat);
    virtual bool isAppInstalled(const std::string& appId);
    // Opens the store's rating page of the given store on Android; elsewhere it is only logged.
    virtual void showRateApp(const std::string& rateProvider);
    // Opens the store page of the application `packageName` in the store `provider`. The name comes from
    // server data, so anything but a package name ("com.example.game") is refused with a log.
    void OpenStoreUrl(const std::string& packageName, const std::string& provider);
    virtual void OpenPublisherStoreUrl(const std::string& publisherName, const std::string& provider);
    virtual void showFacebookLike();
    virtual void Exit();
    // The platform's network-available test; false when the test itself fails.
    virtual bool isNetworkConnected();
    virtual bool isWifiConnected();
    virtual void dissableScreenSleep();
    virtual void SubmitFeedback(const std::string& playerName, const std::string& appName,
                                const std::string& pid);
    virtual void SubmitBugReport(const std::string& playerName, const std::string& appName,
                                 const std::string& pid);

    // Two or more dot-separated segments, each a letter followed by letters, digits or underscores.
    static bool IsPackageName(std::string_view text);
    // `base` + "?player_name=" + playerName + "&game=" + appName (+ "&player_id=" + pid unless pid is
    // empty), each value percent-encoded.
    static std::string FeedbackPageUrl(const std::string& base, const std::string& playerName,
                                       const std::string& appName, const std::string& pid);

protected:
    // The store page of a checked package name: the plugin's on Android, nothing elsewhere.
    virtual void OpenStorePage(const std::string& /*packageName*/, const std::string& /*provider*/) {}
};

class QZSupportMenuAndroid : public QZSupportMenu {
public:
    QZSupportMenuAndroid();

    AndroidPlugin plugin;

    std::string GetInternalPath() override;
    std::string appUrl(const std::string& buildType, bool webFormat) override;
    bool isAppInstalled(const std::string& appId) override;
    void showRateApp(const std::string& rateProvider) override;
    void OpenPublisherStoreUrl(const std::string& publisherName, const std::string& provider) override;
    void showFacebookLike() override;
    bool isNetworkConnected() override;
    bool isWifiConnected() override;
    void SubmitFeedback(const std::string& playerName, const std::string& appName,
                        const std::string& pid) override;
    void SubmitBugReport(const std::string& playerName, const std::string& appName,
                         const std::string& pid) override;

protected:
    void OpenStorePage(const std::string& packageName, const std::string& provider) override;

private:
    bool OnAndroid() const { return AndroidBridge::RunningPlatform() == engine::RuntimePlatform::Android; }
};

// The application's files folder for the local file storage: the support menu's, asked at every call.
class SupportMenuInternalPath : public InternalPathSource {
public:
    std::string GetInternalPath() override { return QZSupportMenu::instance().GetInternalPath(); }
};
