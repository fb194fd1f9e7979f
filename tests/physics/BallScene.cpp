/*
 * Builds a repeatable box of moving balls from a count and a seed, and measures the state it is
 * in. The constructor lays the balls out on a square grid and hands raw pointers to the world,
 * while the scene's own vectors keep the bodies alive. Save and Restore match balls by index, so
 * the order of the balls must not change between them. The measuring methods read poses and
 * motions without stepping the world.
 */
#include "tests/physics/BallScene.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "physics/Shape.h"

namespace physicstests {

using namespace QZPhysics;

float Uniform(std::mt19937& rng, float lo, float hi) {
    // The shift keeps the top 24 of 32 bits, which a float holds exactly; dividing by 2^24 =
    // 16777216 gives a fraction below 1.
    return lo + (hi - lo) * static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f);
}

BallScene::BallScene(int count, uint32_t seed) {
    std::mt19937 rng(seed);
    // The smallest square grid that holds the count: 10 balls give side 4 and halfSize 4 * 1.1 / 2
    // = 2.2, with the last 6 cells left empty.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    halfSize = side * kCell / 2;

    auto material = std::make_shared<PhysicsBodyDefinition>();
    material->restitutionCoefficient = 0.9f;
    material->dynamicFrictionCoefficient = 0.2f;
    world.worldConstants.floorPhysicsDefinitions->dynamicFrictionCoefficient = 0.2f;
    world.worldConstants.floorPhysicsDefinitions->rollingFrictionCoefficient = 0.01f;

    float h = halfSize;
    Vector3 corners[4] = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    for (int i = 0; i < 4; ++i) {
        auto wall = std::make_unique<PhysicsBody>();
        // The modulo closes the box: the fourth wall runs from corner 3 back to corner 0.
        wall->shape = std::make_shared<LineShape>(corners[i], corners[(i + 1) % 4]);
        wall->physicsDefinitions = material;
        world.AddPhysicsBody(wall.get());
        walls.push_back(std::move(wall));
    }
    for (int i = 0; i < count; ++i) {
        float r = Uniform(rng, 0.05f, 0.5f);
        // How far the centre may stray before the ball leaves its cell. For r = 0.5 it is 0.05,
        // cut to 0.045 by the 0.9 below, so the ball reaches 0.545 of the 0.55 to the cell's edge
        // and cannot touch a neighbour.
        float slack = kCell / 2 - r;
        float cx = -h + kCell * (static_cast<float>(i % side) + 0.5f) + Uniform(rng, -slack, slack) * 0.9f;
        float cz = -h + kCell * (static_cast<float>(i / side) + 0.5f) + Uniform(rng, -slack, slack) * 0.9f;
        float speed = Uniform(rng, 0.5f, 5);
        float angle = Uniform(rng, 0, 6.2831853f);
        auto ball = std::make_unique<PhysicsBody>();
        ball->type = PhysicsBody::PhysicsBodyType::DynamicBody;
        ball->shape = std::make_shared<SphereShape>(r, 1.0f);
        ball->physicsDefinitions = material;
        ball->currentTransform.position = {cx, 0, cz};
        ball->myMotion.velocity = {speed * std::cos(angle), 0, speed * std::sin(angle)};
        // Moving the unique_ptr afterwards leaves the body at the same address, so the pointer
        // given to the world stays good.
        world.AddPhysicsBody(ball.get());
        balls.push_back(std::move(ball));
    }
}

std::vector<BallScene::BallState> BallScene::Save() const {
    std::vector<BallState> out;
    for (const auto& b : balls) out.push_back({b->currentTransform, b->myMotion});
    return out;
}

void BallScene::Restore(const std::vector<BallState>& states) {
    // Stops at the shorter of the two lists; balls beyond the saved states keep their current pose
    // and motion.
    for (size_t i = 0; i < states.size() && i < balls.size(); ++i) {
        balls[i]->currentTransform = states[i].transform;
        balls[i]->myMotion = states[i].motion;
    }
}

double BallScene::KineticEnergy() const {
    double e = 0;
    for (const auto& b : balls) {
        const Shape& s = *b->shape;
        e += 0.5 * s.mass * b->myMotion.velocity.sqrMagnitude();
        e += 0.5 * s.MomentOfInertia() * b->myMotion.angularVelocity.sqrMagnitude();
    }
    return e;
}

bool BallScene::AllFinite() const {
    for (const auto& b : balls)
        if (!b->currentTransform.position.isFinite() || !b->myMotion.velocity.isFinite() ||
            !b->myMotion.angularVelocity.isFinite())
            return false;
    return true;
}

bool BallScene::AllInside() const {
    return CountOutside() == 0;
}

int BallScene::CountOutside() const {
    int outside = 0;
    for (const auto& b : balls) {
        const Vector3& p = b->currentTransform.position;
        // Written as a negated "inside" test so that a NaN coordinate, which fails every
        // comparison, counts as outside, as does a centre exactly on a wall line.
        if (!(std::fabs(p.x) < halfSize && std::fabs(p.z) < halfSize)) ++outside;
    }
    return outside;
}

float BallScene::LargestOverlap() const {
    std::vector<Disc> discs;
    for (const auto& b : balls)
        discs.push_back({b->currentTransform.position.x, b->currentTransform.position.z,
                         static_cast<const SphereShape&>(*b->shape).radius});
    // The qualified name is needed because the member function hides the free one.
    return physicstests::LargestOverlap(std::move(discs));
}

float LargestOverlap(std::vector<Disc> discs) {
    float widest = 0;
    for (const Disc& d : discs) widest = std::max(widest, d.r);
    // Sorted along x, each disc can only meet those that start less than its radius and the widest
    // further on.
    std::sort(discs.begin(), discs.end(), [](const Disc& a, const Disc& b) { return a.x < b.x; });
    float largest = 0;
    for (size_t i = 0; i < discs.size(); ++i)
        for (size_t j = i + 1; j < discs.size() && discs[j].x - discs[i].x < discs[i].r + widest; ++j) {
            float dx = discs[j].x - discs[i].x, dz = discs[j].z - discs[i].z;
            float overlap = discs[i].r + discs[j].r - std::sqrt(dx * dx + dz * dz);
            // May exceed 1: radii 0.5 and 0.1 at distance 0.4 overlap by 0.2, which is 2 of the
            // smaller radius.
            if (overlap > 0) largest = std::max(largest, overlap / std::min(discs[i].r, discs[j].r));
        }
    return largest;
}

}  // namespace physicstests
