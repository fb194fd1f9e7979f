/*
 * Hands out one density reader for the whole process; both axes give the same engine value, read
 * again at every call.
 */
#include "platform/QZScreenMetrics.h"

#include <memory>

#include "engine/core/Screen.h"

QZScreenMetrics& QZScreenMetrics::instance() {
    static std::unique_ptr<QZScreenMetrics> theInstance = std::make_unique<DisplayMetricsAndroid>();
    return *theInstance;
}

float DisplayMetricsAndroid::XDPI() const {
    return engine::Screen::dpi();
}

float DisplayMetricsAndroid::YDPI() const {
    return engine::Screen::dpi();
}
