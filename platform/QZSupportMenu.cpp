#include "platform/QZSupportMenu.h"

#include "engine/Application.h"
#include "engine/Log.h"

QZSupportMenu& QZSupportMenu::instance() {
    static std::unique_ptr<QZSupportMenu> theInstance = std::make_unique<QZSupportMenuAndroid>();
    return *theInstance;
}

std::string QZSupportMenu::GetInternalPath() {
    return engine::Application::DataPath().string();
}

void QZSupportMenu::showRateApp(const std::string& rateProvider) {
    engine::Log::Info("showRateApp " + rateProvider);
}

// The plugin's "getInternalPath" is only reachable on Android, which this build does not run on.
std::string QZSupportMenuAndroid::GetInternalPath() {
    return QZSupportMenu::GetInternalPath();
}
