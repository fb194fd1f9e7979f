#pragma once

// The older peer-synced match's network object. Its transport does nothing in this build, so it never
// serves; the menu still tells it to stop, as a running one would have to.
class QZNetwork {
public:
    static QZNetwork& instance();

    bool isServing() const { return false; }
    void StopServer() {}
};
