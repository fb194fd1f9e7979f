/*
 * Turns injected key, mouse and touch events into a state that holds still for a whole frame. The
 * injecting calls only queue into gPending under the mutex; BeginFrame takes the queue, replays it
 * onto gState and then lets the touches drive the pointer. The getters read gState without taking
 * the mutex, so they belong on the thread that runs BeginFrame and Reset.
 */
#include "engine/core/Input.h"

#include <array>
#include <mutex>

namespace engine {
namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kButtons = 3;

struct InputState {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, kButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mouse;
    std::vector<Touch> touches;
    int pointerTouch = -1;  // the finger holding mouse button 0, or -1
};

// Keys and buttons are queued in order because a press and a release in one frame both count: that
// frame reports down and up, with held false at its end. Mouse position and touches keep just the
// latest value.
struct Pending {
    std::vector<std::pair<KeyCode, bool>> keys;  // press or release, in order
    std::vector<KeyCode> releaseNextFrame;
    std::vector<std::pair<int, bool>> buttons;
    bool hasMouse = false;
    Vector2 mouse;
    bool hasTouches = false;
    std::vector<Touch> touches;
};

std::mutex gInputMutex;
InputState gState;
Pending gPending;

int K(KeyCode k) {
    return static_cast<int>(k);
}
// None is 0 and Count is one past the last key, so both are refused; the key arrays are indexed
// only after this test.
bool ValidKey(KeyCode k) {
    return K(k) > 0 && K(k) < kKeys;
}
bool ValidButton(int b) {
    return b >= 0 && b < kButtons;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && gState.held[K(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && gState.down[K(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && gState.up[K(key)];
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && gState.mouseHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && gState.mouseDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && gState.mouseUp[b];
}
Vector2 Input::MousePosition() {
    return gState.mouse;
}
int Input::TouchCount() {
    return static_cast<int>(gState.touches.size());
}
Touch Input::GetTouch(int index) {
    return index >= 0 && index < TouchCount() ? gState.touches[index] : Touch{};
}
// The reference shows the next frame's touches once BeginFrame has replaced them; copy the list to
// keep it longer.
const std::vector<Touch>& Input::Touches() {
    return gState.touches;
}

void Input::PressKey(KeyCode key) {
    std::lock_guard lock(gInputMutex);
    gPending.keys.emplace_back(key, true);
}
void Input::ReleaseKey(KeyCode key) {
    std::lock_guard lock(gInputMutex);
    gPending.keys.emplace_back(key, false);
}
void Input::TapKey(KeyCode key) {
    std::lock_guard lock(gInputMutex);
    gPending.keys.emplace_back(key, true);
    gPending.releaseNextFrame.push_back(key);
}
void Input::SetMousePosition(Vector2 position) {
    std::lock_guard lock(gInputMutex);
    gPending.hasMouse = true;
    gPending.mouse = position;
}
void Input::PressMouseButton(int button) {
    std::lock_guard lock(gInputMutex);
    gPending.buttons.emplace_back(button, true);
}
void Input::ReleaseMouseButton(int button) {
    std::lock_guard lock(gInputMutex);
    gPending.buttons.emplace_back(button, false);
}
void Input::SetTouches(std::vector<Touch> touches) {
    std::lock_guard lock(gInputMutex);
    gPending.hasTouches = true;
    gPending.touches = std::move(touches);
}

void Input::Reset() {
    std::lock_guard lock(gInputMutex);
    gState = InputState{};
    gPending = Pending{};
}

namespace {
// A press or release of a key or button: "down" or "up" when it changes what is held.
void Press(bool& held, bool& down, bool& up, bool press) {
    if (press && !held) down = true;
    if (!press && held) up = true;
    held = press;
}

// As on a phone, the first finger down is also the primary pointer: mouse button 0 is held while it
// touches and the mouse position follows it. A finger that ends, or is no longer reported, lets go.
void TouchesToPointer() {
    auto ended = [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    };
    const Touch* pointer = nullptr;
    // While a finger holds the pointer, only that finger is looked for, even in its ended phase,
    // so that its last position still counts. Otherwise the first finger that has not ended is
    // taken.
    for (const Touch& t : gState.touches)
        if (gState.pointerTouch >= 0 ? t.fingerId == gState.pointerTouch : !ended(t)) {
            pointer = &t;
            break;
        }
    if (pointer) gState.mouse = pointer->position;
    bool holds = pointer && !ended(*pointer);
    // Nothing changes while the same finger stays down or none does. If finger 3 lifts while
    // finger 5 stays, this frame reports button 0 up, and finger 5 takes over with a new down in
    // the next frame.
    if (holds == (gState.pointerTouch >= 0)) return;
    Press(gState.mouseHeld[0], gState.mouseDown[0], gState.mouseUp[0], holds);
    gState.pointerTouch = holds ? pointer->fingerId : -1;
}
}  // namespace

void Input::BeginFrame() {
    std::lock_guard lock(gInputMutex);
    gState.down.fill(false);
    gState.up.fill(false);
    gState.mouseDown.fill(false);
    gState.mouseUp.fill(false);
    Pending p = std::move(gPending);
    // The queue must be empty before the tap releases go in, as they belong to the next frame.
    // They then come ahead of later injections: a key tapped again during this frame queues
    // release, press, so the next frame reports both up and down and the key stays held.
    gPending = Pending{};
    // A tapped key goes up in the frame after it went down.
    gPending.keys.reserve(p.releaseNextFrame.size());
    for (KeyCode k : p.releaseNextFrame) gPending.keys.emplace_back(k, false);
    for (auto [key, press] : p.keys) {
        if (!ValidKey(key)) continue;
        int i = K(key);
        Press(gState.held[i], gState.down[i], gState.up[i], press);
    }
    for (auto [b, press] : p.buttons) {
        if (!ValidButton(b)) continue;
        Press(gState.mouseHeld[b], gState.mouseDown[b], gState.mouseUp[b], press);
    }
    if (p.hasMouse) gState.mouse = p.mouse;
    // Injected touches last one frame unless injected again.
    gState.touches = p.hasTouches ? std::move(p.touches) : std::vector<Touch>{};
    // Runs last, so a touching finger overrides a mouse position injected for the same frame.
    TouchesToPointer();
}

}  // namespace engine
