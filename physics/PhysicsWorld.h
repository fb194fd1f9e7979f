#pragma once
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "physics/Collision.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsConstants.h"
#include "physics/QZBetterList.h"
#include "physics/SweepBroadPhase.h"

namespace QZPhysics {

// Balls and wall segments on a flat table. A step predicts every body's pose at its end, finds the
// candidate pairs with the broad phase, tests them with the swept tests, cuts the step at the earliest
// impact, moves the other bodies with the floor model and resolves the collision. Heights play no part
// in the collision geometry. The world does not own its bodies: the owner keeps them alive while they are
// in it.
class PhysicsWorld {
public:
    using PhysicsConstants = QZPhysics::PhysicsConstants;
    // Handlers receive the collision by reference; setting isCanceled in onCollision skips it.
    using CollisionHandler = std::function<void(Collision&)>;
    using CollisionEvent = engine::Delegate<void(Collision&)>;

    struct CollisionsAndContactsSettings {
        // The span to look ahead.
        float deltaTime = 0;
        // Extra gap under which two dynamic balls count as touching.
        float distanceEpsilon = 0;
        // Sub-step of the motion prediction; 0 predicts with one straight step.
        float integrationDelta = 0;
    };

    // The world's own two lists, not copies.
    struct CollisionsAndContacts {
        QZBetterList<Collision>& collisions;
        QZBetterList<Contact>& contacts;
    };

    static constexpr float epsilon = 0.000001f;

    CollisionEvent onCollision;
    CollisionEvent onAfterCollision;
    PhysicsConstants worldConstants;
    SweepBroadPhase broadPhase;
    // Carried for the owner; the step always uses the broad phase.
    bool useBroadPhase = false;
    // Allows the contact-force resolution of a collision inside a cluster of touching balls.
    bool useForceResolution = false;
    bool exitOnFirstChanceInForceResolution = false;
    int totalStepsInForceResolution = 20;
    QZBetterList<PhysicsBody*> physicsBodies;
    // A step takes at most ceil(maxCollisionSubsteps / 2) time-of-impact sub-steps.
    int maxCollisionSubsteps = 0;
    float minDistanceForContact = 0.001f;
    // Exponent applied to overlaps above 1 in the contact-force resolution.
    float breakStiffnessPower = 1;
    QZBetterList<Collision> collisionGroups;
    QZBetterList<Collision> collisions;
    QZBetterList<Collision> sphereCastCollisions;
    QZBetterList<Contact> contacts;
    SweepBroadPhase overlapBroadPhase;
    QZBetterList<PhysicsBody*> dynamicBodies;

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    virtual ~PhysicsWorld() = default;

    // Adding none or a body already in the world does nothing.
    void AddPhysicsBody(PhysicsBody* body);
    void RemovePhysicsBody(PhysicsBody* body);
    void ClearAllBodies();
    bool ContainsBody(const PhysicsBody* body) const;

    void Step(float deltaTime);
    // Steps in fixed integration steps of integrateDeltaTime; an integration step of 0 or less does nothing.
    void Step(float symDeltaTime, float integrateDeltaTime);

    // Every collision a test ball swept along the ray would have, in body order; the result is
    // sphereCastCollisions, overwritten by the next cast. No body moves and no event is raised.
    QZBetterList<Collision>& SphereCastAll(const Ray& ray, float radius, float mass, float maxDistance,
                                           const std::shared_ptr<PhysicsBodyDefinition>& definitions,
                                           Vector3 angVel);
    PhysicsBody* sphereCastBody() const { return sphereCastBody_.get(); }

protected:
    void SetSphereCastBody(std::unique_ptr<PhysicsBody> body) { sphereCastBody_ = std::move(body); }
    // The one with the smallest time of impact, the earlier on a tie; an all-zero record when there is none.
    Collision GetFirstCollision(const QZBetterList<Collision>& list) const;
    // Floor friction first, then the pose, unlike the step.
    void Integrate(PhysicsBody& body, float deltaTime);

private:
    QZBetterList<Collision>& DetectCollisions(float deltaTime);
    QZBetterList<Collision>& DetectCollisionsBroadPhase(float deltaTime);
    CollisionsAndContacts DetectCollisionsAndContactsBroadPhase(
        const CollisionsAndContactsSettings& settings);
    CollisionsAndContacts DetectCollisionsAndContactsBroadPhase(float deltaTime, float integrateTime,
                                                                float distanceEpsilon);
    CollisionsAndContacts DetectCollisionsAndContactsBroadPhase(float deltaTime, float distanceEpsilon);
    QZBetterList<Contact>& DetectContactsBroadPhase(QZBetterList<PhysicsBody*>& bodies, float dt);
    QZBetterList<Collision>& GetCollisionGroup(const QZBetterList<Collision>& list,
                                               const Collision& firstCollision);
    int ContactCount(const QZBetterList<Contact>& list, const PhysicsBody* body) const;
    int BodyCountInGroup(const QZBetterList<Collision>& colGroup, const PhysicsBody* body) const;
    void ResolveCollision(Collision& col);
    // Every collision in list order, each from the bodies' state at that moment. A body that an earlier one
    // has already put at its impact stays there: its later collisions were found on its old path.
    void ResolveCollisions(const QZBetterList<Collision>& list);
    // Spring-like contact forces between all touching balls over the impact's duration.
    void ResolveCollisionGroupForce(const QZBetterList<Collision>& colGroup);
    // Each collision resolved with masses shared among the group's collisions, the results averaged.
    void ResolveCollisionGroup(QZBetterList<Collision>& colGroup);
    // Whether the contact-force model can time this impact: it needs an approach speed, a mass and a radius.
    static bool HasImpactDuration(const Collision& col);

    std::unique_ptr<PhysicsBody> sphereCastBody_;
    // The bodies ResolveCollisions has placed so far.
    QZBetterList<PhysicsBody*> placedBodies_;
};

}  // namespace QZPhysics
