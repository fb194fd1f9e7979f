/*
 * Compares the screen size at each frame start with the last one seen and calls the subscribers
 * when it differs.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {
struct ResizeWatch {
    Delegate<void()> handlers;
    int width = 0;
    int height = 0;

    void Check() {
        if (Screen::width() == width && Screen::height() == height) return;
        width = Screen::width();
        height = Screen::height();
        handlers.Invoke();
    }
};

ResizeWatch& Watch() {
    // Never deleted, so the pointer captured by the two callbacks below stays valid until the
    // program exits.
    static ResizeWatch* watch = [] {
        auto* w = new ResizeWatch{{}, Screen::width(), Screen::height()};
        Engine::FrameStarted().Add([w] { w->Check(); });
        Engine::AfterReset().Add([w] {
            w->handlers.Clear();
            // The current size becomes the baseline, so a reset alone raises no resize.
            w->width = Screen::width();
            w->height = Screen::height();
        });
        return w;
    }();
    return *watch;
}
}  // namespace

Delegate<void()>& UIRoot::onScreenResize() {
    return Watch().handlers;
}

}  // namespace engine
