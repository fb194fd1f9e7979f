#include "engine/ui/InputCamera.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/HitArea.h"

namespace engine {

namespace {
struct CameraState {
    InputCamera::ControlScheme scheme = InputCamera::ControlScheme::Touch;
    Ref<SceneObject> hovered;
    Ref<SceneObject> selected;
    InputCamera::MouseOrTouch* current = nullptr;
    std::optional<InputCamera::MouseOrTouch> active;
    Delegate<void(SceneObject*, bool)> onPress;
    Delegate<void(SceneObject*)> onClick;
    Delegate<void(SceneObject*, Vector2)> onDrag;
};
CameraState& State() {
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
    explicit CurrentTouchScope(InputCamera::MouseOrTouch* touch) : previous_(State().current) {
        State().current = touch;
    }
    ~CurrentTouchScope() { State().current = previous_; }

private:
    InputCamera::MouseOrTouch* previous_;
};
}  // namespace

InputCamera::ControlScheme InputCamera::currentScheme() {
    return State().scheme;
}
void InputCamera::SetCurrentScheme(ControlScheme scheme) {
    State().scheme = scheme;
}

SceneObject* InputCamera::hoveredObject() {
    return State().hovered.get();
}
void InputCamera::SetHoveredObject(SceneObject* object) {
    Ref<SceneObject> old = State().hovered;
    if (old.get() == object) return;
    State().hovered = object;
    if (old) Notify(old.get(), [](TouchHandler& h) { h.OnHover(false); });
    if (object) Notify(object, [](TouchHandler& h) { h.OnHover(true); });
}

SceneObject* InputCamera::selectedObject() {
    return State().selected.get();
}
void InputCamera::SetSelectedObject(SceneObject* object) {
    Ref<SceneObject> old = State().selected;
    if (old.get() == object) return;
    State().selected = object;
    if (old) Notify(old.get(), [](TouchHandler& h) { h.OnSelect(false); });
    if (object) Notify(object, [](TouchHandler& h) { h.OnSelect(true); });
}

InputCamera::MouseOrTouch* InputCamera::currentTouch() {
    return State().current;
}
const InputCamera::MouseOrTouch* InputCamera::activeTouch() {
    return State().active ? &*State().active : nullptr;
}

Delegate<void(SceneObject*, bool)>& InputCamera::onPress() {
    return State().onPress;
}
Delegate<void(SceneObject*)>& InputCamera::onClick() {
    return State().onClick;
}
Delegate<void(SceneObject*, Vector2)>& InputCamera::onDrag() {
    return State().onDrag;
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

bool InputCamera::Press(SceneObject* object, Vector2 position) {
    if (!TakesTouches(object)) return false;
    auto& s = State();
    s.active = MouseOrTouch{};
    s.active->touchId = 0;
    s.active->pos = position;
    s.active->pressed = object;
    s.active->current = object;
    CurrentTouchScope scope(&*s.active);
    s.onPress.Invoke(object, true);
    Notify(object, [](TouchHandler& h) { h.OnPress(true); });
    return true;
}

void InputCamera::Drag(SceneObject* over, Vector2 delta) {
    auto& s = State();
    if (!s.active) return;
    MouseOrTouch touch = *s.active;
    touch.delta = delta;
    touch.totalDelta += delta;
    touch.pos += delta;
    touch.dragged = touch.pressed;
    touch.dragStarted = true;
    SceneObject* target = TakesTouches(over) ? over : nullptr;
    Ref<SceneObject> previous = touch.current;
    touch.current = target;
    *s.active = touch;
    CurrentTouchScope scope(&*s.active);
    SceneObject* dragged = s.active->dragged.get();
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
    auto& s = State();
    if (!s.active) return;
    MouseOrTouch touch = *s.active;
    s.active.reset();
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

bool InputCamera::Tap(SceneObject* object, Vector2 position) {
    if (!Press(object, position)) return false;
    Release();
    return true;
}

void InputCamera::Reset() {
    auto& s = State();
    s.scheme = ControlScheme::Touch;
    s.hovered.reset();
    s.selected.reset();
    s.current = nullptr;
    s.active.reset();
    s.onPress.Clear();
    s.onClick.Clear();
    s.onDrag.Clear();
}

}  // namespace engine
