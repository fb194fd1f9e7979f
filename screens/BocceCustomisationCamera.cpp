/*
 * Circles the camera around the displayed ball while easing the ball holder towards that ball's
 * pose. Callers pick a destination by property type or reset it to the first entry; Update reads
 * it each frame and skips the steps whose objects are missing.
 */
#include "screens/BocceCustomisationCamera.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

const BocceCustomisationCamera::BocceDisplayPositions* BocceCustomisationCamera::GetDisplayPositionForType(
    BoccePropertyType type) const {
    for (const BocceDisplayPositions& position : camTransforms)
        if (position.type == type) return &position;
    return nullptr;
}

// A type without an entry leaves the current destination in place.
void BocceCustomisationCamera::SetNewDestination(BoccePropertyType type) {
    if (const BocceDisplayPositions* position = GetDisplayPositionForType(type)) destination = *position;
}

void BocceCustomisationCamera::ResetCamPosition() {
    if (!camTransforms.empty()) destination = camTransforms.front();
}

void BocceCustomisationCamera::Update() {
    const float dt = engine::Time::DeltaTime();
    rotAngle += dt * rotSpeed;
    const engine::SceneObject* cam = destination.camTransform.get();
    const engine::SceneObject* ball = destination.bocceTransform.get();
    if (cam && ball) {
        const engine::Vector3 c = cam->transform().position();
        const engine::Vector3 b = ball->transform().position();
        // Only the marker's height and horizontal distance count, not its direction: with the ball
        // at the origin and the marker at (3, 2, 4), r is 5, and at 90 degrees the camera stands
        // at about (0, 2, 5).
        const float r = std::sqrt((c.x - b.x) * (c.x - b.x) + (c.z - b.z) * (c.z - b.z));
        const float a = rotAngle * engine::Mathf::Deg2Rad;
        transform().SetPosition({b.x + r * std::cos(a), c.y, b.z + r * std::sin(a)});
    }
    if (const engine::SceneObject* target = destination.lookAtTransform.get())
        transform().LookAt(target->transform().position());
    engine::SceneObject* holder = bocceHolder.get();
    if (!holder || !ball) return;
    engine::Transform& moved = holder->transform();
    // Moves a fraction of the remaining way: velocity 5 with dt 0.02 covers a tenth. The clamp
    // keeps a long frame from overshooting.
    moved.SetPosition(engine::Vector3::Lerp(moved.position(), ball->transform().position(),
                                            engine::Mathf::Clamp01(positionLerpVelocity * dt)));
    moved.SetRotation(engine::Quaternion::Slerp(moved.rotation(), ball->transform().rotation(),
                                                engine::Mathf::Clamp01(rotationLerpVelocity * dt)));
}
