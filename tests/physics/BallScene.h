#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "physics/PhysicsWorld.h"

namespace physicstests {

// Uniform in [lo, hi) from the raw generator, the same on every standard library.
float Uniform(std::mt19937& rng, float lo, float hi);

// A ball seen from above.
struct Disc {
    float x, z, r;
};
// The largest overlap of two discs, as a fraction of the smaller radius (0 when none overlap).
float LargestOverlap(std::vector<Disc> discs);

// N balls (radius 0.05 to 0.5, mass 1) scattered without overlap, one to a cell, in a square box of four
// static walls, so that the density is the same for every N, with random speeds of 0.5 to 5 m/s along
// the table. The table slides at 0.2 and rolls at 0.01; impacts have restitution 0.9.
class BallScene {
public:
    static constexpr float kCell = 1.1f;

    BallScene(int count, uint32_t seed);

    QZPhysics::PhysicsWorld world;
    std::vector<std::unique_ptr<QZPhysics::PhysicsBody>> balls;
    std::vector<std::unique_ptr<QZPhysics::PhysicsBody>> walls;
    // The walls stand at -halfSize and +halfSize on x and on z.
    float halfSize = 0;

    struct BallState {
        QZPhysics::PhysicsBody::Transform transform;
        QZPhysics::PhysicsBody::MotionParams motion;
        bool operator==(const BallState&) const = default;
    };
    // The balls' poses and motions, to compare or to go back to.
    std::vector<BallState> Save() const;
    void Restore(const std::vector<BallState>& states);

    // Translational and rotational, summed over the balls.
    double KineticEnergy() const;
    bool AllFinite() const;
    bool AllInside() const;
    // The balls whose centres are not strictly inside the walls.
    int CountOutside() const;
    // The largest overlap of two balls in the ground plane, as a fraction of the smaller radius (0 when
    // none overlap).
    float LargestOverlap() const;
};

}  // namespace physicstests
