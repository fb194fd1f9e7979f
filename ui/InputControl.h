#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TouchHandler.h"

// The input surface of the match screen. It records the presses, drags and releases that the interface
// camera reports on its object and follows each touch pressed on it until the frame after its release.
// `mouseButton` holds from a press until mouse button 0 goes up (or Clear).
class InputControl : public engine::Component, public engine::TouchHandler {
public:
    struct Touch {
        engine::Vector3 pos;  // pixels; z is 0
        int id = 0;
        bool isDown = false;  // went down in this frame
        bool isUp = false;    // released or cancelled
    };

    bool buttonDown = false;
    bool buttonUp = false;
    bool mouseButton = false;
    // This frame's press, release and drag events.
    std::vector<Touch> touches;
    // At most one record per id.
    std::vector<Touch> trackedTouches;

    // The control created or enabled last, or null.
    static InputControl* activeControl();
    static bool activeButtonDown();
    static bool activeMouseButton();

    // The tracked touch of that id; {0, -1, false, true} when none.
    Touch GetTouch(int id) const;
    static int GetTouchIndex(int id, const std::vector<Touch>& list);
    static int GetOrCreateTouchIndex(int id, std::vector<Touch>& list);
    // The first tracked touch that is down and not up; {0, -1, false, false} when none.
    Touch firstDownTouch() const;
    bool isTrackedTouchDown() const;
    // The flags and the tracked touches; this frame's events stay.
    void Clear();
    void ClearTrackedTouches() { trackedTouches.clear(); }

    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
};
