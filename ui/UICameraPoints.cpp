/*
 * Converts points between the scene's world, the screen and the interface's world, and moves
 * transforms to the result. A world point for SetLocalXY has to pass through InParentSpace first,
 * while SetWorldXY takes it as it is.
 */
#include "ui/UICameraPoints.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputCamera.h"

using engine::Vector3;

Vector3 UICameraPoints::WorldToScreen(const engine::Camera* worldCamera, Vector3 world) {
    return worldCamera ? worldCamera->WorldToScreenPoint(world) : world;
}

Vector3 UICameraPoints::ScreenToUI(const engine::InputCamera* uiCamera, Vector3 screen) {
    return uiCamera ? uiCamera->ScreenToWorldPoint(screen) : screen;
}

Vector3 UICameraPoints::InParentSpace(const engine::Transform& transform, Vector3 world) {
    const engine::Transform* parent = transform.parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void UICameraPoints::SetLocalXY(engine::Transform& transform, Vector3 local) {
    // A point (5, 6, 9) on a transform with local z 2 gives (5, 6, 2): the point's own z is
    // dropped.
    transform.SetLocalPosition({local.x, local.y, transform.localPosition().z});
}

void UICameraPoints::SetWorldXY(engine::Transform& transform, Vector3 world) {
    transform.SetPosition({world.x, world.y, transform.position().z});
}
