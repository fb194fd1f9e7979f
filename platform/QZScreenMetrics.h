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

// Reads the display metrics of the current activity on Android; elsewhere keeps 80.
class DisplayMetricsAndroid : public QZScreenMetrics {
public:
    float XDPI() const override { return xdpi; }
    float YDPI() const override { return ydpi; }

    float xdpi = 80;
    float ydpi = 80;
};
