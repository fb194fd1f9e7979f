#pragma once
#include "physics/AABBBounds.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsMath.h"
#include "physics/QZBetterList.h"

namespace QZPhysics {

// What a body is made of. The base shape has no size: its distance to the surface, inertia and bounds
// are all 0.
class Shape {
public:
    // Lets the collision tests pick their pairing without a type query per pair.
    enum class Kind { Other, Sphere, Line, CompositeLine };

    // Carried; the engine does not read it.
    bool isTrigger = false;
    float mass = 1;
    // An inactive shape takes no part in detection, sweeps or free motion.
    bool isActive = true;

    Shape() = default;
    virtual ~Shape() = default;

    virtual float SilhouetteArea(Vector3 viewDirection) const;
    virtual float MomentOfInertiaWithoutMass() const;
    virtual float MomentOfInertia() const { return MomentOfInertiaWithoutMass() * mass; }
    virtual float GetDistanceToSurface(Vector3 hitPoint) const;
    // The box in the ground plane that the shape covers while its body moves between the two poses.
    virtual AABBBounds GetBounds(const PhysicsBody::Transform& currentTransform,
                                 const PhysicsBody::Transform& nextTransform) const;

    Kind kind() const { return kind_; }

protected:
    explicit Shape(Kind kind) : kind_(kind) {}

private:
    Kind kind_ = Kind::Other;
};

class SphereShape : public Shape {
public:
    float radius = 0;
    // The centre's offset in the body's frame; only the ball-wall test uses it.
    Vector3 position;

    SphereShape() : Shape(Kind::Sphere) {}
    SphereShape(float radius_, float mass_) : Shape(Kind::Sphere), radius(radius_) { mass = mass_; }

    // A sphere looks like a disc of its radius from every side.
    float SilhouetteArea(Vector3 viewDirection) const override;
    float MomentOfInertiaWithoutMass() const override { return radius * (radius * 2) / 5; }
    float GetDistanceToSurface(Vector3) const override { return radius; }
    // Swept from one centre to the other; the offset is not added.
    AABBBounds GetBounds(const PhysicsBody::Transform& currentTransform,
                         const PhysicsBody::Transform& nextTransform) const override;
};

// A wall segment in the body's frame. Walls do not sweep: only the current pose counts.
class LineShape : public Shape {
public:
    Vector3 point1;
    Vector3 point2;

    LineShape() : Shape(Kind::Line) {}
    LineShape(Vector3 point1_, Vector3 point2_) : Shape(Kind::Line), point1(point1_), point2(point2_) {}

    AABBBounds GetBounds(const PhysicsBody::Transform& currentTransform,
                         const PhysicsBody::Transform& nextTransform) const override;
};

// A chain of wall segments; a ball is tested against each.
class CompositeLineShape : public Shape {
public:
    QZBetterList<LineShape> lines;

    CompositeLineShape() : Shape(Kind::CompositeLine) {}

    AABBBounds GetBounds(const PhysicsBody::Transform& currentTransform,
                         const PhysicsBody::Transform& nextTransform) const override;
};

namespace Internal {

// The radius the floor model, the impacts and the contacts use: the distance to the surface straight down.
inline float RadiusDown(const Shape& shape) {
    return shape.GetDistanceToSurface(Vector3::down());
}
inline float RadiusDown(const PhysicsBody& body) {
    return RadiusDown(*body.shape);
}

}  // namespace Internal

}  // namespace QZPhysics
