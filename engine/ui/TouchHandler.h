#pragma once
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// The notifications the input camera sends to the components of a touched object. A component that wants
// them derives from this as well as from Component.
class TouchHandler {
public:
    virtual ~TouchHandler() = default;
    virtual void OnPress(bool /*isPressed*/) {}
    virtual void OnClick() {}
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragOver(SceneObject* /*dragged*/) {}
    virtual void OnDragOut(SceneObject* /*dragged*/) {}
};

}  // namespace engine
