#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class InputCamera;
class Label;
class SceneObject;
class Transform;
class Widget;
}  // namespace engine

// A text bubble kept next to a world point or a moving object: to the left of a point on the right half
// of the screen and to the right of one on the left half, above the point but never past the screen's
// top; optionally hidden after a time.
class UINotification : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    engine::Transform* mTransform = nullptr;
    // The bubble; the widget on the component's object.
    engine::Ref<engine::Widget> mWidget;
    engine::Ref<engine::Camera> camWorld;
    engine::Ref<engine::InputCamera> camUI;
    engine::Vector3 worldPos;
    // From the bubble's top-right and bottom-left corners to its position, x 1.1, in world units.
    engine::Vector3 trDisplace;
    engine::Vector3 blDisplace;
    engine::Ref<engine::SceneObject> tracked;
    engine::Vector3 worldDisplace;
    // Seconds of scaled time before the bubble hides itself; 0 or less never.
    float duration = 0;
    float showTime = 0;
    // The bubble's world width.
    float width = 0;

    void ShowOnWorld(engine::Vector3 worldPosition, const std::string& text);
    void ShowOnTransform(engine::SceneObject* tracked, engine::Vector3 worldDisplace, const std::string& text,
                         float duration);
    void Hide();

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(const std::string& message);
    void Place();
};
