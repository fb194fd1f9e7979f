#include "platform/QZSupportMenu.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ResetSlot.h"

namespace {

std::unique_ptr<QZSupportMenu>& Replacement() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<QZSupportMenu>>();
    return *slot;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

QZSupportMenu& QZSupportMenu::instance() {
    static std::unique_ptr<QZSupportMenu> theInstance = std::make_unique<QZSupportMenuAndroid>();
    auto& replacement = Replacement();
    return replacement ? *replacement : *theInstance;
}

void QZSupportMenu::SetInstanceForTests(std::unique_ptr<QZSupportMenu> menu) {
    Replacement() = std::move(menu);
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

void QZSupportMenu::showFacebookLike() {
    engine::Log::Info("showFacebookLike");
}

bool QZSupportMenu::isNetworkConnected() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void QZSupportMenu::OpenStoreUrl(const std::string& packageName, const std::string& provider) {
    if (!IsPackageName(packageName)) {
        engine::Log::Warning("OpenStoreUrl refused a text that is not a package name");
        return;
    }
    OpenStorePage(packageName, provider);
}

bool QZSupportMenu::IsPackageName(std::string_view text) {
    int segments = 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('.', start);
        std::string_view segment = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment.empty() || !IsAsciiLetter(segment.front())) return false;
        for (char c : segment)
            if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
        ++segments;
        if (end == std::string_view::npos) return segments >= 2;
        start = end + 1;
    }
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
