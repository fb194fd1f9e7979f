/*
 * Converts points between world, viewport and screen space and finds the main camera. Screen
 * conversions go through viewport space, using pixelRect to map between the two, and the viewport
 * maths places points in camera space before applying the transform's rotation and position.
 * Constructors and the destructor keep a shared list of cameras that main() searches.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {
// Every camera that exists, so that main() looks at a handful of cameras rather than the whole scene.
std::vector<Camera*>& Cameras() {
    // Allocated once and never deleted, so a camera destroyed during program exit can still remove
    // itself from the list.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}
bool IsMain(const Camera& camera) {
    return camera.isActiveAndEnabled() && camera.gameObject()->CompareTag("MainCamera");
}
}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::Camera(const Camera& other)
    : Cloneable(other),
      fieldOfView_(other.fieldOfView_),
      aspect_(other.aspect_),
      near_(other.near_),
      far_(other.far_),
      rect_(other.rect_),
      backgroundColor_(other.backgroundColor_) {
    // The list holds addresses, so a copy must register itself; the destructor removes just its
    // own entry.
    Cameras().push_back(this);
}

Camera::~Camera() {
    std::erase(Cameras(), this);
}

Camera* Camera::main() {
    Camera* found = nullptr;
    for (Camera* camera : Cameras()) {
        if (!IsMain(*camera)) continue;
        // The list is in order of construction, which need not be the scene's order, so the
        // costlier scene search runs only when a second match turns up.
        if (found) {
            // Two main cameras: the first in the scene's order wins.
            for (auto* c : SceneObject::FindObjectsOfType<Camera>())
                if (IsMain(*c)) return c;
        }
        found = camera;
    }
    return found;
}

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(degrees > 0 && degrees < 180)) {
        Log::Error("Field of view refused: " + std::to_string(degrees));
        return;
    }
    fieldOfView_ = degrees;
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    Rect px = pixelRect();
    // A rectangle without height falls back to 1, avoiding a division by zero.
    return px.height > 0 ? px.width / px.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    if (!(aspect > 0) || !std::isfinite(aspect)) {
        Log::Error("Aspect refused: " + std::to_string(aspect));
        return;
    }
    aspect_ = aspect;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (!(nearPlane > 0) || !(farPlane > nearPlane) || !std::isfinite(farPlane)) {
        Log::Error("Clip planes refused");
        return;
    }
    near_ = nearPlane;
    far_ = farPlane;
}

void Camera::SetRect(Rect viewport) {
    float x0 = Mathf::Clamp01(viewport.x), y0 = Mathf::Clamp01(viewport.y);
    // Both edges are clamped before the size is taken, so an overhang is cut off rather than
    // shifted: x -0.25 with width 1 becomes x 0 with width 0.75.
    float x1 = Mathf::Clamp01(viewport.x + viewport.width), y1 = Mathf::Clamp01(viewport.y + viewport.height);
    rect_ = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    Rect px = pixelRect();
    return {px.width > 0 ? (p.x - px.x) / px.width : 0, px.height > 0 ? (p.y - px.y) / px.height : 0, p.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect px = pixelRect();
    return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    // Viewport 0..1 is stretched to -1..1 around the view axis. With a 60 degree field of view,
    // v.y = 1 gives a local y of tan 30, about 0.577, and v.y = 0.5 gives 0.
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // Through the point on the plane one unit ahead, starting on the near plane.
    Vector3 local{(2 * v.x - 1) * tanHalf * aspect(), (2 * v.y - 1) * tanHalf, 1};
    const Transform& t = transform();
    Quaternion rotation = t.rotation();
    return Ray(t.position() + rotation * (local * near_), rotation * local);
}

Ray Camera::ScreenPointToRay(Vector3 p) const {
    return ViewportPointToRay(ScreenToViewportPoint(p));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // Depths near zero are replaced by a tiny value of the same sign to keep the divisions below
    // finite. The returned z is the unmodified depth, so it is negative for points behind the
    // camera, whose x and y come out mirrored.
    float z = std::fabs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
    float x = local.x / (z * tanHalf * aspect());
    float y = local.y / (z * tanHalf);
    return {(x + 1) * 0.5f, (y + 1) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // The offsets grow with the depth v.z, so a depth of 0 gives the camera's own position for any
    // x and y.
    Vector3 local{(2 * v.x - 1) * tanHalf * aspect() * v.z, (2 * v.y - 1) * tanHalf * v.z, v.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 p) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(p));
}

}  // namespace engine
