#include "engine/display/Display.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct DisplayState {
    std::unique_ptr<Display> display;
    Display::Source source;
    Display::Stamp stamp;
    DisplaySnapshot current;
    std::optional<uint64_t> takenAt;  // the stamp `current` was taken at
    bool taken = false;               // `current` came from the source
    bool drawn = false;               // the installed display has drawn `current`
};

DisplayState& Shown() {
    static DisplayState state;
    static bool joined = [] {
        Engine::FrameEnded().Add([] { Display::Present(); });
        Engine::AfterReset().Add([] { Display::Reset(); });
        return true;
    }();
    (void)joined;
    return state;
}

// Game code runs behind both calls; nothing it throws may reach the frame loop.
template <class F>
bool GuardedCall(const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Display: ") + what + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("Display: ") + what + " failed");
    }
    return false;
}
}  // namespace

void Display::Install(std::unique_ptr<Display> display) {
    auto& s = Shown();
    s.display = std::move(display);
    s.drawn = false;
}

Display* Display::Installed() {
    return Shown().display.get();
}

void Display::SetSource(Source source, Stamp stamp) {
    auto& s = Shown();
    s.source = std::move(source);
    s.stamp = std::move(stamp);
    s.takenAt.reset();
}

const DisplaySnapshot& Display::Current() {
    if (!Shown().taken) Present();
    return Shown().current;
}

void Display::Present() {
    auto& s = Shown();
    if (!s.source) return;
    std::optional<uint64_t> stamp;
    // A stamp that fails is none: the snapshot is taken.
    if (s.stamp) GuardedCall("reading the snapshot's stamp", [&] { stamp = s.stamp(); });
    if (!s.taken || !stamp || stamp != s.takenAt) {
        DisplaySnapshot snapshot;
        if (!GuardedCall("taking the snapshot", [&] { snapshot = s.source(); })) return;
        s.takenAt = stamp;
        if (!s.taken || snapshot != s.current) {
            s.current = std::move(snapshot);
            s.taken = true;
            s.drawn = false;
        }
    }
    if (s.drawn || !s.display) return;
    s.drawn = true;  // a display that fails is not asked again for the same picture
    GuardedCall("drawing", [&] { s.display->Draw(s.current); });
}

void Display::Message(const std::string& text) {
    if (Display* display = Shown().display.get()) {
        GuardedCall("showing a message", [&] { display->ShowMessage(text); });
    } else {
        Log::Info(text);
    }
}

void Display::Reset() {
    auto& s = Shown();
    s.display.reset();
    s.source = nullptr;
    s.stamp = nullptr;
    s.current = DisplaySnapshot{};
    s.takenAt.reset();
    s.taken = false;
    s.drawn = false;
}

}  // namespace engine
