/*
 * Keeps one shared set of screen settings; size and sleep timeout are checked when set and keep
 * their old value on bad input, while density is stored as given and judged when read.
 */
#include "engine/core/Screen.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr float kUnknownDpi = 80.0f;
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 0;
    int sleepTimeout = Screen::SleepTimeout::SystemSetting;
};
ScreenState gScreen;
}  // namespace

int Screen::width() {
    return gScreen.width;
}
int Screen::height() {
    return gScreen.height;
}

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size refused: " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    gScreen.width = width;
    gScreen.height = height;
}

float Screen::dpi() {
    // NaN fails the comparison with 0 and infinity fails isfinite, so both read as 80, like the
    // initial 0.
    return gScreen.dpi > 0 && std::isfinite(gScreen.dpi) ? gScreen.dpi : kUnknownDpi;
}
void Screen::SetDpi(float dpi) {
    gScreen.dpi = dpi;
}

int Screen::sleepTimeout() {
    return gScreen.sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    // The lowest accepted value is -2: -1, 0 and 30 pass, -3 is logged and dropped.
    if (timeout < SleepTimeout::SystemSetting) {
        Log::Error("Sleep timeout refused: " + std::to_string(timeout));
        return;
    }
    gScreen.sleepTimeout = timeout;
}

void Screen::Reset() {
    gScreen = ScreenState{};
}

}  // namespace engine
