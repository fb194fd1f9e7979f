/*
 * Turns the object by speed times frame time, so frame rate does not matter.
 */
#include "profile/BocceRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BocceRotation::Update() {
    angle += angularVelocity * engine::Time::DeltaTime();
    transform().SetLocalRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::forward()));
}
