#include "platform/QZScreenMetrics.h"

#include <memory>

#include "engine/core/Screen.h"
#include "platform/AndroidBridge.h"

QZScreenMetrics& QZScreenMetrics::instance() {
    static std::unique_ptr<QZScreenMetrics> theInstance = std::make_unique<DisplayMetricsAndroid>();
    return *theInstance;
}

DisplayMetricsAndroid::DisplayMetricsAndroid() {
    // The engine's screen holds the density the device's display metrics report.
    if (AndroidBridge::RunningPlatform() == engine::RuntimePlatform::Android) xdpi = ydpi = engine::Screen::dpi();
}
