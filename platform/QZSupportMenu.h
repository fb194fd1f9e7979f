#pragma once
#include <memory>
#include <string>
#include <string_view>

// Bridge to the support-menu plugin: where the application keeps its files, network state, store and web
// links. Off Android every operation takes the base path.
class QZSupportMenu {
public:
    // The texts with which the plugin reports a finished rating or like.
    static constexpr const char* RateSuccessNotification = "Rate.Success";
    static constexpr const char* LikeSuccessNotification = "Like.Success";

    virtual ~QZSupportMenu() = default;

    // Made on first access; always the Android bridge, which falls back to the base off Android.
    static QZSupportMenu& instance();
    // Tests: another bridge until the engine is reset (null: back to the usual one).
    static void SetInstanceForTests(std::unique_ptr<QZSupportMenu> menu);

    // The folder in which the application keeps its files; asked again at every call.
    virtual std::string GetInternalPath();
    // The application's store page; empty in the base.
    virtual std::string appUrl(const std::string& buildType, bool webFormat);
    // Opens the store's rating page of the given store on Android; elsewhere it is only logged.
    virtual void showRateApp(const std::string& rateProvider);
    // Opens the game's social page with its like button; elsewhere it is only logged. The like itself comes
    // back as the "Like.Success" notification.
    virtual void showFacebookLike();
    // The platform's network-available test.
    virtual bool isNetworkConnected();

    // Opens the store page of the application `packageName` in the store `provider`. The name comes from
    // server data, so anything but a package name ("com.example.game") is refused with a log.
    void OpenStoreUrl(const std::string& packageName, const std::string& provider);
    // Two or more dot-separated segments, each a letter followed by letters, digits or underscores.
    static bool IsPackageName(std::string_view text);

protected:
    // The store page of a checked package name: the plugin's on Android, nothing elsewhere.
    virtual void OpenStorePage(const std::string& /*packageName*/, const std::string& /*provider*/) {}
};

class QZSupportMenuAndroid : public QZSupportMenu {
public:
    std::string GetInternalPath() override;
    std::string appUrl(const std::string& buildType, bool webFormat) override;
    bool isNetworkConnected() override;
};
