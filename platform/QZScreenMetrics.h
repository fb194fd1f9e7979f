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

// The display metrics of the current activity, read once when made and only on Android (80 until read,
// and on every other platform).
class DisplayMetricsAndroid : public QZScreenMetrics {
public:
    DisplayMetricsAndroid();

    float xdpi = 80;
    float ydpi = 80;

    float XDPI() const override { return xdpi; }
    float YDPI() const override { return ydpi; }
};
