#include "platform/QZScreenMetrics.h"

#include <memory>

QZScreenMetrics& QZScreenMetrics::instance() {
    static std::unique_ptr<QZScreenMetrics> theInstance = std::make_unique<DisplayMetricsAndroid>();
    return *theInstance;
}
