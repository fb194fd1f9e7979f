#include "engine/ui/InputCamera.h"

#include <list>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/HitArea.h"

namespace engine {

namespace {
struct CameraState {
    InputCamera::ControlScheme scheme = InputCamera::ControlScheme::Touch;
    Ref<SceneObject> hovered;
    Ref<SceneObject> selected;
    InputCamera::MouseOrTouch* current = nullptr;
    // The touches that are down, in the order they went down; the last one is the active touch. A list,
    // so that a touch stays in place while notifications press or release others.
    std::list<InputCamera::MouseOrTouch> down;
    Delegate<void(SceneObject*, bool)> onPress;
    Delegate<void(SceneObject*)> onClick;
    Delegate<void(SceneObject*, Vector2)> onDrag;
};
CameraState& CameraInput() {
    static CameraState state;
    static bool resetWithEngine = [] {
        Engine::AfterReset().Add([] { InputCamera::Reset(); });
        return true;
    }();
    (void)resetWithEngine;
    return state;
}

// Makes `touch` the current one for the duration of a notification.
class CurrentTouchScope {
public:
    explicit CurrentTouchScope(InputCamera::MouseOrTouch* touch) : previous_(CameraInput().current) {
        CameraInput().current = touch;
    }
    ~CurrentTouchScope() { CameraInput().current = previous_; }

private:
    InputCamera::MouseOrTouch* previous_;
};

// Points `slot` at `object`, sending `notice` false to the old object and true to the new one.
void Retarget(Ref<SceneObject>& slot, SceneObject* object, void (TouchHandler::*notice)(bool)) {
    Ref<SceneObject> old = slot;
    if (old.get() == object) return;
    slot = object;
    if (old) InputCamera::Notify(old.get(), [notice](TouchHandler& h) { (h.*notice)(false); });
    if (object) InputCamera::Notify(object, [notice](TouchHandler& h) { (h.*notice)(true); });
}
}  // namespace

InputCamera::ControlScheme InputCamera::currentScheme() {
    return CameraInput().scheme;
}
void InputCamera::SetCurrentScheme(ControlScheme scheme) {
    CameraInput().scheme = scheme;
}

SceneObject* InputCamera::hoveredObject() {
    return CameraInput().hovered.get();
}
void InputCamera::SetHoveredObject(SceneObject* object) {
    Retarget(CameraInput().hovered, object, &TouchHandler::OnHover);
}

SceneObject* InputCamera::selectedObject() {
    return CameraInput().selected.get();
}
void InputCamera::SetSelectedObject(SceneObject* object) {
    Retarget(CameraInput().selected, object, &TouchHandler::OnSelect);
}

InputCamera::MouseOrTouch* InputCamera::currentTouch() {
    return CameraInput().current;
}
const InputCamera::MouseOrTouch* InputCamera::activeTouch() {
    return CameraInput().down.empty() ? nullptr : &CameraInput().down.back();
}

InputCamera* InputCamera::mainCamera() {
    for (auto* camera : SceneObject::FindObjectsOfType<InputCamera>())
        if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

Vector3 InputCamera::ScreenToWorldPoint(Vector3 screenPoint) const {
    float unitsPerPixel = 2 * orthographicSize / static_cast<float>(Screen::height());
    Vector3 local{(screenPoint.x - Screen::width() * 0.5f) * unitsPerPixel,
                  (screenPoint.y - Screen::height() * 0.5f) * unitsPerPixel, screenPoint.z};
    return transform().TransformPoint(local);
}

Delegate<void(SceneObject*, bool)>& InputCamera::onPress() {
    return CameraInput().onPress;
}
Delegate<void(SceneObject*)>& InputCamera::onClick() {
    return CameraInput().onClick;
}
Delegate<void(SceneObject*, Vector2)>& InputCamera::onDrag() {
    return CameraInput().onDrag;
}

bool InputCamera::TakesTouches(const SceneObject* object) {
    if (!object || !object->IsAlive() || !object->activeInHierarchy()) return false;
    auto* area = object->GetComponent<HitArea>();
    return area && area->enabled();
}

void InputCamera::Notify(SceneObject* object, const std::function<void(TouchHandler&)>& fn) {
    if (!object || !object->IsAlive()) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->Components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<TouchHandler*>(c)) fn(*handler);
    }
}

namespace {
std::list<InputCamera::MouseOrTouch>::iterator FindDown(int touchId) {
    auto& down = CameraInput().down;
    for (auto it = down.begin(); it != down.end(); ++it)
        if (it->touchId == touchId) return it;
    return down.end();
}
}  // namespace

bool InputCamera::Press(SceneObject* object, Vector2 position, int touchId) {
    if (!TakesTouches(object)) return false;
    auto& s = CameraInput();
    if (auto old = FindDown(touchId); old != s.down.end()) s.down.erase(old);
    MouseOrTouch& touch = s.down.emplace_back();
    touch.touchId = touchId;
    touch.pos = position;
    touch.pressed = object;
    touch.current = object;
    CurrentTouchScope scope(&touch);
    s.onPress.Invoke(object, true);
    Notify(object, [](TouchHandler& h) { h.OnPress(true); });
    return true;
}

void InputCamera::Drag(SceneObject* over, Vector2 delta) {
    if (const auto* active = activeTouch()) Drag(active->touchId, over, delta);
}

void InputCamera::Drag(int touchId, SceneObject* over, Vector2 delta) {
    auto& s = CameraInput();
    auto it = FindDown(touchId);
    if (it == s.down.end()) return;
    MouseOrTouch& touch = *it;
    touch.delta = delta;
    touch.totalDelta += delta;
    touch.pos += delta;
    touch.dragged = touch.pressed;
    touch.dragStarted = true;
    SceneObject* target = TakesTouches(over) ? over : nullptr;
    Ref<SceneObject> previous = touch.current;
    touch.current = target;
    CurrentTouchScope scope(&touch);
    SceneObject* dragged = touch.dragged.get();
    if (dragged) {
        s.onDrag.Invoke(dragged, delta);
        Notify(dragged, [delta](TouchHandler& h) { h.OnDrag(delta); });
    }
    if (previous.get() != target) {
        if (previous) Notify(previous.get(), [dragged](TouchHandler& h) { h.OnDragOut(dragged); });
        if (target) Notify(target, [dragged](TouchHandler& h) { h.OnDragOver(dragged); });
    }
}

void InputCamera::Release() {
    if (const auto* active = activeTouch()) Release(active->touchId);
}

void InputCamera::Release(int touchId) {
    auto& s = CameraInput();
    auto it = FindDown(touchId);
    if (it == s.down.end()) return;
    MouseOrTouch touch = *it;
    s.down.erase(it);
    CurrentTouchScope scope(&touch);
    SceneObject* pressed = touch.pressed.get();
    if (!pressed) return;
    s.onPress.Invoke(pressed, false);
    Notify(pressed, [](TouchHandler& h) { h.OnPress(false); });
    if (touch.current.get() == pressed && TakesTouches(pressed)) {
        s.onClick.Invoke(pressed);
        Notify(pressed, [](TouchHandler& h) { h.OnClick(); });
    }
}

bool InputCamera::Tap(SceneObject* object, Vector2 position, int touchId) {
    if (!Press(object, position, touchId)) return false;
    Release(touchId);
    return true;
}

void InputCamera::Reset() {
    auto& s = CameraInput();
    s.scheme = ControlScheme::Touch;
    s.hovered.reset();
    s.selected.reset();
    s.current = nullptr;
    s.down.clear();
    s.onPress.Clear();
    s.onClick.Clear();
    s.onDrag.Clear();
}

}  // namespace engine
