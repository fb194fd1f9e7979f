#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    None,
    Escape,  // the back key
    Return,
    Space,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Keys, mouse button 0 (and others) and touches. The program or a test injects events; they take effect
// at the start of the next frame, and "down"/"up" hold for exactly that frame. The first finger that
// touches also drives the pointer: mouse button 0 is held until it ends and the mouse position follows it.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // Injection.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Down in the next frame, up in the one after.
    static void TapKey(KeyCode key);
    static void SetMousePosition(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    // The touches of the next frame (replacing any earlier injection for that frame).
    static void SetTouches(std::vector<Touch> touches);

    static void Reset();

private:
    friend class Engine;
    static void BeginFrame();
};

}  // namespace engine
