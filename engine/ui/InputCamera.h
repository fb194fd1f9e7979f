#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/TouchHandler.h"

namespace engine {

class SceneObject;

// The camera of the 2D interface: which object the pointer is over, which one is selected, the touch that
// is being handled, and the notifications it sends. Touches are injected by the program or by tests
// (Tap, Press, Release, Drag); an object takes them only while it is active and has an enabled HitArea.
// Several fingers may be down at once, each under its own touch id; the calls without an id act on the
// touch that went down last.
//
// As a component it is also the camera that shows the interface: an orthographic view centred on its
// object, `orthographicSize` world units from the screen's centre to its top edge.
class InputCamera : public Cloneable<InputCamera> {
public:
    enum class ControlScheme { Mouse, Touch, Controller };

    struct MouseOrTouch {
        int touchId = -1;
        Vector2 pos;
        Vector2 delta;
        Vector2 totalDelta;
        Ref<SceneObject> pressed;  // where the touch went down
        Ref<SceneObject> current;  // what it is over now
        Ref<SceneObject> dragged;
        bool dragStarted = false;
    };

    float orthographicSize = 1;

    // The first active, enabled interface camera of the loaded scenes, or null.
    static InputCamera* mainCamera();
    // A screen point (pixels, z the distance in front of the camera) in world space.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

    static ControlScheme currentScheme();
    static void SetCurrentScheme(ControlScheme scheme);

    // Setting them sends OnHover / OnSelect (false to the old object, true to the new one).
    static SceneObject* hoveredObject();
    static void SetHoveredObject(SceneObject* object);
    static SceneObject* selectedObject();
    static void SetSelectedObject(SceneObject* object);

    // The touch being handled; null outside a touch notification.
    static MouseOrTouch* currentTouch();
    // The last touch that went down and has not been released (or none).
    static const MouseOrTouch* activeTouch();

    // Heard for every object that takes the event, before the object's own handlers.
    static Delegate<void(SceneObject*, bool)>& onPress();
    static Delegate<void(SceneObject*)>& onClick();
    static Delegate<void(SceneObject*, Vector2)>& onDrag();

    // Whether touches reach the object: active, and with an enabled hit area.
    static bool TakesTouches(const SceneObject* object);

    // Press, release and click on the object. Gives false (and sends nothing) when it takes no touches.
    // A press with the id of a touch that is down replaces that touch.
    static bool Tap(SceneObject* object, Vector2 position = {}, int touchId = 0);
    static bool Press(SceneObject* object, Vector2 position = {}, int touchId = 0);
    // Moves the active touch over `over` (null: over nothing), sending drag, drag-over and drag-out.
    static void Drag(SceneObject* over, Vector2 delta);
    static void Drag(int touchId, SceneObject* over, Vector2 delta);
    // Releases the active touch; a click follows when it is released over the object it was pressed on.
    static void Release();
    static void Release(int touchId);

    // Calls `fn` on every enabled TouchHandler component of the object.
    static void Notify(SceneObject* object, const std::function<void(TouchHandler&)>& fn);

    // Forgets the touch, the hover, the selection and the handlers; also done by Engine::Reset.
    static void Reset();
};

}  // namespace engine
