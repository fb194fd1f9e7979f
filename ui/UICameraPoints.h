#pragma once
#include "engine/core/Math.h"

namespace engine {
class Camera;
class InputCamera;
class Transform;
}  // namespace engine

// Between the 3D scene and the widget layer: a world point goes through the main camera to the screen,
// and a screen point into the world of the interface camera. A missing camera passes points through.
class UICameraPoints {
public:
    static engine::Vector3 WorldToScreen(const engine::Camera* worldCamera, engine::Vector3 world);
    static engine::Vector3 ScreenToUI(const engine::InputCamera* uiCamera, engine::Vector3 screen);
    static engine::Vector3 WorldToUI(const engine::Camera* worldCamera, const engine::InputCamera* uiCamera,
                                     engine::Vector3 world) {
        return ScreenToUI(uiCamera, WorldToScreen(worldCamera, world));
    }
    // A world point in the space of the transform's parent (the world at the root).
    static engine::Vector3 InParentSpace(const engine::Transform& transform, engine::Vector3 world);
    // Moves the transform's x and y to those of a point of its parent's space; its own z stays.
    static void SetLocalXY(engine::Transform& transform, engine::Vector3 local);
    // The same for a world point, keeping its world z.
    static void SetWorldXY(engine::Transform& transform, engine::Vector3 world);
};
