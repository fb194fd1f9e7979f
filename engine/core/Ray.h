#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// A half line: an origin and a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An infinite plane: a unit normal and the signed distance of the origin along it.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

    // Gives true with the distance along the ray when the ray meets the plane ahead of its origin. A
    // parallel ray gives false with 0; a plane behind the origin gives false with the negative distance.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

}  // namespace engine
