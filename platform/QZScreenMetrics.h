#pragma once

// The screen's density in dots per inch.
class QZScreenMetrics {
public:
    virtual ~QZScreenMetrics() = default;
    // Made on first access; always the Android reader.
    static QZScreenMetrics& instance();

    virtual float XDPI() const { return 80; }
    virtual float YDPI() const { return 80; }
};

// The display metrics of the current activity: the density the device reports, which the engine's screen
// holds (80 while it reports none, as on every platform but Android unless the program sets one).
class DisplayMetricsAndroid : public QZScreenMetrics {
public:
    float XDPI() const override;
    float YDPI() const override;
};
