#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Spins its object about the forward axis (a ball turning on a menu). The axis and pivot fields are
// authoring data that the spin does not read.
class BocceRotation : public engine::Cloneable<BocceRotation> {
public:
    engine::Vector3 rotationAxis = engine::Vector3::forward();
    engine::Vector3 rotationPivot;
    float angularVelocity = 90;  // degrees per second
    float angle = 0;

protected:
    void Update() override;
};

// Marks an object of a ball design in a scene; it has no behaviour.
class BocceDesign : public engine::Cloneable<BocceDesign> {};
