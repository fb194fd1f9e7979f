#include "platform/QZSupportMenu.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

QZSupportMenu& QZSupportMenu::instance() {
    static std::unique_ptr<QZSupportMenu> theInstance = std::make_unique<QZSupportMenuAndroid>();
    return *theInstance;
}

std::string QZSupportMenu::GetInternalPath() {
    return engine::Application::DataPath().string();
}

std::string QZSupportMenu::appUrl(const std::string&, bool) {
    return {};
}

void QZSupportMenu::showRateApp(const std::string& rateProvider) {
    engine::Log::Info("showRateApp " + rateProvider);
}

bool QZSupportMenu::isNetworkConnected() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

// The plugin is only reachable on Android, which this build does not run on: every operation takes the
// answer the bridge gives elsewhere.
std::string QZSupportMenuAndroid::GetInternalPath() {
    return QZSupportMenu::GetInternalPath();
}

std::string QZSupportMenuAndroid::appUrl(const std::string&, bool) {
    return {};
}

bool QZSupportMenuAndroid::isNetworkConnected() {
    return QZSupportMenu::isNetworkConnected();
}
