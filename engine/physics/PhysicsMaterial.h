#pragma once

namespace engine {

// Surface of a collider. Two touching surfaces use the product of their frictions (a frictionless
// surface slides on anything) and the larger of their bouncinesses. The default surface is frictionless
// and does not bounce: bodies that roll bring their own rolling friction.
struct PhysicsMaterial {
    float friction = 0;    // Coulomb coefficient, 0 or more
    float bounciness = 0;  // restitution, 0 (none) to 1 (elastic)

    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace engine
