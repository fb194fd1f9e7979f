/*
 * Combines the interface camera's callbacks with polled engine input into touch state that other
 * code reads through one active control. OnPress and OnDrag feed the two lists, Update notices
 * releases and moves tracked touches, and LateUpdate drops the frame's events and the touches
 * marked up. The per-frame flags therefore have to be read before LateUpdate.
 */
#include "ui/InputControl.h"

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputCamera.h"

namespace {
engine::Ref<InputControl>& Active() {
    static engine::Ref<InputControl> active;
    return active;
}

// The touch the interface camera is handling: its position (z 0) and id.
InputControl::Touch CurrentTouch() {
    const auto* t = engine::InputCamera::currentTouch();
    if (!t) return {{}, -1, false, false};
    return {{t->pos.x, t->pos.y, 0}, t->touchId, false, false};
}
}  // namespace

InputControl* InputControl::activeControl() {
    return Active().get();
}
bool InputControl::activeButtonDown() {
    return activeControl() && activeControl()->buttonDown;
}
bool InputControl::activeMouseButton() {
    return activeControl() && activeControl()->mouseButton;
}

// Gives -1 for an id that is not in the list; callers test for that before they index.
int InputControl::GetTouchIndex(int id, const std::vector<Touch>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id) return static_cast<int>(i);
    return -1;
}

int InputControl::GetOrCreateTouchIndex(int id, std::vector<Touch>& list) {
    int index = GetTouchIndex(id, list);
    if (index >= 0) return index;
    list.push_back({{}, id, false, false});
    return static_cast<int>(list.size()) - 1;
}

// A touch that is not tracked reads as released, so code waiting for a release by id also ends
// once the record has been erased.
InputControl::Touch InputControl::GetTouch(int id) const {
    int index = GetTouchIndex(id, trackedTouches);
    return index >= 0 ? trackedTouches[static_cast<size_t>(index)] : Touch{{}, -1, false, true};
}

InputControl::Touch InputControl::firstDownTouch() const {
    // LateUpdate clears isDown, so this finds touches pressed in the current frame, not fingers
    // held since an earlier one.
    for (const auto& t : trackedTouches)
        if (t.isDown && !t.isUp) return t;
    return {{}, -1, false, false};
}

bool InputControl::isTrackedTouchDown() const {
    // The record given when none is down is not down.
    return firstDownTouch().isDown;
}

void InputControl::Clear() {
    buttonDown = buttonUp = mouseButton = false;
    ClearTrackedTouches();
}

void InputControl::OnPress(bool pressed) {
    // A release leaves the button flags alone; Update polls mouse button 0 for that.
    if (pressed) buttonDown = mouseButton = true;
    Touch record = CurrentTouch();
    record.isDown = pressed;
    record.isUp = !pressed;
    touches.push_back(record);
    // Only a press starts tracking. The release of a touch that was not pressed here is recorded
    // as an event but adds no tracked record.
    int tracked =
        pressed ? GetOrCreateTouchIndex(record.id, trackedTouches) : GetTouchIndex(record.id, trackedTouches);
    if (tracked >= 0) trackedTouches[static_cast<size_t>(tracked)] = record;
}

void InputControl::OnDrag(engine::Vector2) {
    Touch current = CurrentTouch();
    // Without an event for this touch yet, a new one with both flags false stands for a plain
    // drag. After a press in the same frame, the press event just takes the new position.
    Touch& event = touches[static_cast<size_t>(GetOrCreateTouchIndex(current.id, touches))];
    event.pos = current.pos;
    event.id = current.id;
    int tracked = GetTouchIndex(current.id, trackedTouches);
    if (tracked >= 0) trackedTouches[static_cast<size_t>(tracked)].pos = current.pos;
}

void InputControl::Awake() {
    buttonDown = buttonUp = false;
    Active() = this;
}

void InputControl::OnEnable() {
    // Enabling takes the active role back from a control created or enabled in the meantime.
    Active() = this;
}

void InputControl::Update() {
    if (engine::Input::GetMouseButtonUp(0)) {
        buttonUp = true;
        mouseButton = false;
    }
    for (const engine::Touch& t : engine::Input::Touches()) {
        // The match relies on the engine's finger ids and the camera's touch ids sharing one
        // numbering. Fingers that are not tracked are skipped.
        int tracked = GetTouchIndex(t.fingerId, trackedTouches);
        if (tracked < 0) continue;
        Touch& record = trackedTouches[static_cast<size_t>(tracked)];
        record.pos = {t.position.x, t.position.y, 0};
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled)
            record.isUp = true;
    }
}

void InputControl::LateUpdate() {
    buttonDown = buttonUp = false;
    touches.clear();
    // The index advances only when nothing is erased, because erasing moves the next record into
    // this slot.
    for (size_t i = 0; i < trackedTouches.size();) {
        if (trackedTouches[i].isUp) {
            trackedTouches.erase(trackedTouches.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        trackedTouches[i].isDown = false;
        ++i;
    }
}
