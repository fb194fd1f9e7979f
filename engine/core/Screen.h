#pragma once

namespace engine {

// The device screen as the game sees it. Nothing is drawn: the size and density are settings that the
// program or a test chooses (1280 x 720 pixels by default).
class Screen {
public:
    // Values of the sleep timeout besides a number of seconds.
    struct SleepTimeout {
        static constexpr int NeverSleep = -1;
        static constexpr int SystemSetting = -2;
    };

    static int width();
    static int height();
    // Refused (logged) unless both are positive.
    static void SetResolution(int width, int height);

    // Dots per inch; 80 while the density is unknown (not set, or set to 0 or less).
    static float dpi();
    static void SetDpi(float dpi);

    // Seconds of no input before the screen dims, or NeverSleep, or SystemSetting (the default).
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

private:
    friend class Engine;
    static void Reset();
};

}  // namespace engine
