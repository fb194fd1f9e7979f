#pragma once
#include "physics/PhysicsBody.h"

// The body type most of the physics cases use.
inline constexpr auto kDynamic = QZPhysics::PhysicsBody::PhysicsBodyType::DynamicBody;
