#pragma once
#include <memory>
#include <string>

// Bridge to the support-menu plugin: where the application keeps its files, and (later) network state,
// store and web links. Off Android every operation takes the base path.
class QZSupportMenu {
public:
    virtual ~QZSupportMenu() = default;

    // Made on first access; always the Android bridge, which falls back to the base off Android.
    static QZSupportMenu& instance();

    // The folder in which the application keeps its files; asked again at every call.
    virtual std::string GetInternalPath();
    // Opens the store's rating page of the given store on Android; elsewhere it is only logged.
    virtual void showRateApp(const std::string& rateProvider);
};

class QZSupportMenuAndroid : public QZSupportMenu {
public:
    std::string GetInternalPath() override;
};
