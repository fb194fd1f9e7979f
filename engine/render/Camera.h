#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

// A perspective camera looking along its transform's forward (+z), with up along the transform's up.
// Screen points are pixels from the bottom-left corner of the screen (z: distance along the view);
// viewport points are 0..1 across the camera's own rectangle of the screen.
class Camera : public Cloneable<Camera> {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // The first active, enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();

    // Vertical field of view in degrees; refused outside (0, 180).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // Width over height; follows the pixel rectangle unless set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspect_ = 0; }
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    void SetClipPlanes(float nearPlane, float farPlane);

    // The part of the screen the camera draws to, in 0..1 of the screen (clamped).
    Rect rect() const { return rect_; }
    void SetRect(Rect viewport);
    Rect pixelRect() const;

    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;
    // The point at distance z (along the view) under the viewport or screen point.
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

private:
    float fieldOfView_ = 60;
    float aspect_ = 0;  // 0: from the pixel rectangle
    float near_ = 0.3f;
    float far_ = 1000;
    Rect rect_{0, 0, 1, 1};
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace engine
