/*
 * Fills a physics world from the scene objects below this one and steps it from the physics step,
 * the frame or a caller of UpdateWithTimestep. A build empties the world's list and then walks the
 * tree. A QZPBody owns its own body, staticBodies_ owns those made for bare shapes, and the world
 * only points at both. The stepping in this class goes through QZUpdate, which can print the
 * collision counters.
 */
#include "physics/scene/QZPWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "physics/CollisionDetection.h"
#include "physics/scene/QZPBody.h"
#include "physics/scene/QZPCompositeLineCollider.h"
#include "physics/scene/QZPShape.h"
#include "physics/scene/ScenePose.h"

void QZPWorld::Awake() {
    if (startSymOnAwake) InitializeWorldFromChildren();
}

void QZPWorld::FixedUpdate() {
    if (updateMode == UpdateMode::PhysicsStep) QZUpdate(engine::Time::FixedDeltaTime());
}

void QZPWorld::Update() {
    if (updateMode == UpdateMode::Frame) QZUpdate(engine::Time::DeltaTime());
}

void QZPWorld::InitializeWorldFromChildren() {
    if (!world) return;
    world->physicsBodies.Clear();
    // The bodies of the last build are out of the world's list, so they can go; they are made anew.
    staticBodies_.clear();
    InitializeWorldFromChildren(transform());
}

void QZPWorld::InitializeWorldFromChildren(const engine::Transform& parent) {
    if (!world) return;
    for (engine::SceneObject* child : parent.gameObject()->Children()) {
        if (!child->activeSelf()) continue;
        auto* bodyComponent = child->GetComponent<QZPBody>();
        auto* shapeComponent = child->GetComponent<QZPShape>();
        QZPhysics::PhysicsBody* body = nullptr;
        if (bodyComponent) {
            // This is null when the object has no shape. Then no body is added, but the children
            // are still visited.
            body = bodyComponent->GetBodyWithShape();
        } else if (shapeComponent) {
            auto made = std::make_unique<QZPhysics::PhysicsBody>();
            made->type = QZPhysics::PhysicsBody::PhysicsBodyType::StaticBody;
            made->shape = shapeComponent->shape();
            made->tag = child->tag();
            made->physicsDefinitions = defaultBodyDefinitions;
            // The plain pointer is taken before the move and stays valid, since only the ownership
            // moves.
            body = made.get();
            staticBodies_.push_back(std::move(made));
        }
        if (body) {
            // Position and rotation may come from two different objects, the same ones QZPBody
            // writes the simulated pose to.
            const engine::Transform& pos = bodyComponent && bodyComponent->positionUpdateTransform
                                               ? bodyComponent->positionTransform()
                                               : child->transform();
            const engine::Transform& rot = bodyComponent && bodyComponent->rotationUpdateTransform
                                               ? bodyComponent->rotationTransform()
                                               : child->transform();
            body->SetKelvoTransform(ScenePose::WorldPose(pos), ScenePose::WorldPose(rot));
            world->AddPhysicsBody(body);
        }
        // A composite has already taken in the lines below it; going further down would also make
        // each of them a body of its own.
        if (!dynamic_cast<QZPCompositeLineCollider*>(shapeComponent))
            InitializeWorldFromChildren(child->transform());
    }
}

void QZPWorld::QZUpdate(float deltaTime) {
    if (!world) return;
    QZPhysics::CollisionDetection::CollisionStats& stats = QZPhysics::CollisionDetection::stats;
    // Clearing before the step keeps earlier steps out of the printed counts.
    if (printCollisionStats) stats.Clear();
    world->Step(deltaTime);
    if (printCollisionStats)
        engine::Log::Info("BallBall - aabb=" + std::to_string(stats.ballBallAABBFail) +
                          ",check=" + std::to_string(stats.ballBallCheck) +
                          " BallLine - aabb=" + std::to_string(stats.ballLineAABBFail) +
                          ",check=" + std::to_string(stats.ballLineCheck) + " - Sweep(items:" +
                          std::to_string(stats.sweepItems) + " checks:" + std::to_string(stats.sweepChecks) +
                          " potential:" + std::to_string(stats.sweepPotentialCollisions) +
                          " sortIter:" + std::to_string(stats.sortIterations) + ")");
}

// Saves up time and runs all the whole steps that are due, then returns the unused part as a
// fraction of a step. With a step of 0.02, a first call with 0.05 runs 2 steps, keeps 0.01 and
// returns about 0.5.
float QZPWorld::UpdateWithTimestep(float deltaTime) {
    currentTime_ += deltaTime;
    const float step = 1 / qzUpdateNumberPerSec;
    if (currentTime_ < step) return currentTime_ / step;
    const int n = std::max(1, static_cast<int>(std::floor(currentTime_ / step)));
    for (int i = 0; i < n; ++i) QZUpdate(1 / qzUpdateNumberPerSec);
    // Subtracting the time of the steps, instead of setting zero, carries the remainder into the
    // next call.
    currentTime_ -= step * static_cast<float>(n);
    return currentTime_ / step;
}
