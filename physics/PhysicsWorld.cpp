/*
 * Drives the simulation: it detects swept collisions among the registered bodies, moves everything
 * to the earliest impact, resolves that impact and repeats with the time left. Clusters of
 * touching balls can instead go through a force simulation in tiny steps, which uses its own
 * overlap broad phase. The methods that return a list by reference hand out the world's own lists,
 * which are cleared and refilled on the next call. Bodies are held as plain pointers and need a
 * shape before they are stepped.
 */
#include "physics/PhysicsWorld.h"

#include <cmath>

#include "physics/CollisionDetection.h"
#include "physics/CollisionResolution.h"
#include "physics/MathEx.h"
#include "physics/Shape.h"

namespace QZPhysics {

using Internal::MathEx;
using Internal::QZPhysicsVector3Ex;
using Internal::RadiusDown;

namespace {

bool AnyDynamic(const Collision& col) {
    return col.body1.body->isDynamic() || col.body2.body->isDynamic();
}

// The centres closer in the ground plane than the two radii and the gap.
bool Touching(const PhysicsBody& a, const PhysicsBody& b, float gap) {
    // Comparing squares saves the root. Radii of 0.03 and a gap of 0.001 reach 0.061, so centres
    // 0.0605 apart touch; with gap 0, balls that exactly meet do not.
    float reach = gap + RadiusDown(a) + RadiusDown(b);
    Vector3 d = QZPhysicsVector3Ex::OnGround(a.currentTransform.position - b.currentTransform.position, 0);
    return d.sqrMagnitude() < reach * reach;
}

// The swept test of one candidate pair. The test may exchange its two records; the pair keeps its order.
void AddCollisionOf(const SweepBroadPhase::CollisionPair& pair, QZBetterList<Collision>& out) {
    ColliderBody c1 = pair.body1;
    ColliderBody c2 = pair.body2;
    Collision col;
    if (CollisionDetection::TryGetCollision(c1, c2, col)) out.Add(col);
}

// Length of the whole relative velocity, not just the part along the line of centres.
float ApproachSpeed(const Collision& col) {
    return (col.body1.motionBeforeCollision.velocity - col.body2.motionBeforeCollision.velocity).magnitude();
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    auto body = std::make_unique<PhysicsBody>();
    body->type = PhysicsBody::PhysicsBodyType::DynamicBody;
    // SphereCastAll casts this shape to SphereShape without a check, and sets its radius and mass
    // on each cast.
    body->shape = std::make_shared<SphereShape>(0.0f, 1.0f);
    SetSphereCastBody(std::move(body));
}

void PhysicsWorld::AddPhysicsBody(PhysicsBody* body) {
    // A body listed twice would be advanced twice in each step, so duplicates are dropped.
    if (!body || physicsBodies.Contains(body)) return;
    physicsBodies.Add(body);
    broadPhase.Clear();
}

void PhysicsWorld::RemovePhysicsBody(PhysicsBody* body) {
    if (!body) return;
    physicsBodies.Remove(body);
    broadPhase.Clear();
}

void PhysicsWorld::ClearAllBodies() {
    physicsBodies.Clear();
    broadPhase.Clear();
}

bool PhysicsWorld::ContainsBody(const PhysicsBody* body) const {
    // The cast only matches the list's element type; the body is not changed.
    return body && physicsBodies.Contains(const_cast<PhysicsBody*>(body));
}

PhysicsWorld::CollisionsAndContacts PhysicsWorld::DetectCollisionsAndContactsBroadPhase(
    const CollisionsAndContactsSettings& settings) {
    collisions.Clear();
    contacts.Clear();
    broadPhase.FillPotentialCollisions(physicsBodies, settings.deltaTime, settings.integrationDelta,
                                       worldConstants);
    // The broad phase lists no pair of two static bodies.
    QZBetterList<SweepBroadPhase::CollisionPair>& pairs = broadPhase.potentialCollisions;
    // Each pair gets two independent tests, so it may land in both lists: the swept one for
    // collisions, and a distance check at the present poses for contacts. Step uses the contacts
    // to recognise clusters.
    for (int i = 0; i < pairs.Count(); ++i) {
        AddCollisionOf(pairs[i], collisions);
        PhysicsBody& b1 = *pairs[i].body1.body;
        PhysicsBody& b2 = *pairs[i].body2.body;
        if (b1.isDynamic() && b2.isDynamic() && Touching(b1, b2, settings.distanceEpsilon))
            contacts.Add(Contact{{&b1}, {&b2}});
    }
    return {collisions, contacts};
}

PhysicsWorld::CollisionsAndContacts PhysicsWorld::DetectCollisionsAndContactsBroadPhase(
    float deltaTime, float integrateTime, float distanceEpsilon) {
    // The argument orders differ: here the integration time comes before the gap, while the
    // settings take the gap first. In the overload with two floats the second is the gap.
    return DetectCollisionsAndContactsBroadPhase({deltaTime, distanceEpsilon, integrateTime});
}

PhysicsWorld::CollisionsAndContacts PhysicsWorld::DetectCollisionsAndContactsBroadPhase(
    float deltaTime, float distanceEpsilon) {
    return DetectCollisionsAndContactsBroadPhase({deltaTime, distanceEpsilon, 0});
}

QZBetterList<Collision>& PhysicsWorld::DetectCollisionsBroadPhase(float deltaTime) {
    // The contacts keep what an earlier detection left in them.
    collisions.Clear();
    broadPhase.FillPotentialCollisions(physicsBodies, deltaTime, 0, worldConstants);
    QZBetterList<SweepBroadPhase::CollisionPair>& pairs = broadPhase.potentialCollisions;
    for (int i = 0; i < pairs.Count(); ++i) AddCollisionOf(pairs[i], collisions);
    return collisions;
}

QZBetterList<Collision>& PhysicsWorld::DetectCollisions(float deltaTime) {
    return DetectCollisionsBroadPhase(deltaTime);
}

QZBetterList<Contact>& PhysicsWorld::DetectContactsBroadPhase(QZBetterList<PhysicsBody*>& bodies, float dt) {
    // This is the same list the full detection fills, so its earlier contacts are lost.
    contacts.Clear();
    overlapBroadPhase.FillPotentialCollisions(bodies, dt, 0, worldConstants);
    QZBetterList<SweepBroadPhase::CollisionPair>& pairs = overlapBroadPhase.potentialCollisions;
    for (int i = 0; i < pairs.Count(); ++i) {
        PhysicsBody& b1 = *pairs[i].body1.body;
        PhysicsBody& b2 = *pairs[i].body2.body;
        if (Touching(b1, b2, 0)) contacts.Add(Contact{{&b1}, {&b2}});
    }
    return contacts;
}

Collision PhysicsWorld::GetFirstCollision(const QZBetterList<Collision>& list) const {
    // The first entry is taken unconditionally, so the default time of impact is never compared.
    // On a tie the earlier entry wins. An empty list returns a default Collision, so callers check
    // isColliding before using the bodies.
    Collision first;
    for (int i = 0; i < list.Count(); ++i)
        if (i == 0 || list[i].timeOfImpact < first.timeOfImpact) first = list[i];
    return first;
}

QZBetterList<Collision>& PhysicsWorld::GetCollisionGroup(const QZBetterList<Collision>&,
                                                         const Collision& firstCollision) {
    // The group is the first collision alone, or empty.
    collisionGroups.Clear();
    if (firstCollision.isColliding) collisionGroups.Add(firstCollision);
    return collisionGroups;
}

int PhysicsWorld::ContactCount(const QZBetterList<Contact>& list, const PhysicsBody* body) const {
    int count = 0;
    for (int i = 0; i < list.Count(); ++i)
        if (list[i].body1.body == body || list[i].body2.body == body) ++count;
    return count;
}

// Cancelled collisions and those between two static bodies do not count, because they contribute
// nothing to the shares that ResolveCollisionGroup divides by this number.
int PhysicsWorld::BodyCountInGroup(const QZBetterList<Collision>& colGroup, const PhysicsBody* body) const {
    int count = 0;
    for (int i = 0; i < colGroup.Count(); ++i) {
        const Collision& c = colGroup[i];
        if (!c.isCanceled && AnyDynamic(c) && c.ContainsBody(body)) ++count;
    }
    return count;
}

// Guards the duration formula in ResolveCollisionGroupForce, which would divide by zero without
// speed, mass or radius. Only body 1 is examined, as the formula takes its size and mass from
// there.
bool PhysicsWorld::HasImpactDuration(const Collision& col) {
    const PhysicsBody& body = *col.body1.body;
    return ApproachSpeed(col) > CollisionDetection::epsilon && body.shape->mass > 0 && RadiusDown(body) > 0;
}

// Each pass spends the time up to the earliest impact and detects again over the rest. The last
// pass, reached when nothing collides or the pass limit is hit, spends all the remaining time.
void PhysicsWorld::Step(float deltaTime) {
    float remaining = deltaTime;
    int pass = 0;
    while (true) {
        CollisionsAndContacts result =
            DetectCollisionsAndContactsBroadPhase({remaining, minDistanceForContact, 0});
        Collision first = GetFirstCollision(result.collisions);
        const QZBetterList<Collision>& group = GetCollisionGroup(result.collisions, first);

        float span = remaining;
        bool lastPass = true;
        // The counter rises by 2, so a limit of 5 allows splitting passes at 0, 2 and 4, and the
        // pass at 6 is the last. It also rises for impacts at time 0, which keeps the loop finite.
        if (first.isColliding && pass + 1 <= maxCollisionSubsteps) {
            // The time of impact is a fraction of the remaining time: 0.25 of 0.02 gives a span of
            // 0.005 and leaves 0.015. A negative one counts as 0.
            span = remaining * MathEx::Max(first.timeOfImpact, 0.0f);
            remaining = MathEx::Max(0.0f, remaining - span);
            lastPass = false;
        }

        for (int i = 0; i < physicsBodies.Count(); ++i) {
            PhysicsBody* body = physicsBodies[i];
            if (!body->shape->isActive || !body->isDynamic()) continue;
            bool inGroup = false;
            for (int g = 0; g < group.Count() && !inGroup; ++g) inGroup = group[g].ContainsBody(body);
            // The colliding pair is not moved here. The force branch places it at its impact pose
            // itself.
            if (inGroup) continue;
            // Pose before motion, so the bodies travel at the velocity the detection started from.
            body->AdvanceTransform(span);
            body->AdvanceMotion(span, worldConstants);
        }

        PhysicsBody* b1 = first.body1.body;
        PhysicsBody* b2 = first.body2.body;
        // Inside a cluster of touching balls: one of them touches two or more at the start of the pass.
        if (first.isColliding && useForceResolution && b1->isDynamic() && b2->isDynamic() &&
            (ContactCount(result.contacts, b1) > 1 || ContactCount(result.contacts, b2) > 1) &&
            HasImpactDuration(first)) {
            ResolveCollisionGroupForce(group);
            if (lastPass) return;
        } else if (lastPass) {
            // The last pass resolves every listed collision, not just the first, since no further
            // detection follows.
            ResolveCollisions(result.collisions);
            return;
        } else {
            Collision col = first;
            ResolveCollision(col);
        }
        pass += 2;
        if (remaining == 0) return;
    }
}

// Covers the span with floor friction integrated in sub-steps of h. If the detection finds
// nothing, the bodies take the whole span at once. Otherwise they walk h by h until a listed pair
// would hit within the next h; the plain Step resolves that slice and detection starts afresh.
void PhysicsWorld::Step(float symDeltaTime, float integrateDeltaTime) {
    float h = integrateDeltaTime;
    // The motion integration would never finish.
    if (!(h > 0)) return;
    float s = symDeltaTime;
    while (s > 0) {
        CollisionsAndContacts result = DetectCollisionsAndContactsBroadPhase({s, minDistanceForContact, h});
        if (result.collisions.Count() == 0) {
            for (int i = 0; i < physicsBodies.Count(); ++i) {
                PhysicsBody* body = physicsBodies[i];
                if (body->shape->isActive && body->isDynamic())
                    body->AdvanceTransformAndMotion(s, h, worldConstants);
            }
            return;
        }
        for (int n = 0;; ++n) {
            bool hit = false;
            for (int i = 0; i < result.collisions.Count() && !hit; ++i) {
                PhysicsBody* a = result.collisions[i].body1.body;
                PhysicsBody* b = result.collisions[i].body2.body;
                // Probes one straight step ahead from the current pose without moving the body.
                ColliderBody ca(a, a->TransformAfterDelta(h));
                ColliderBody cb(b, b->TransformAfterDelta(h));
                Collision probe;
                hit = CollisionDetection::TryGetCollision(ca, cb, probe);
            }
            if (hit) {
                Step(h);
                // The n free slices and the one given to Step are spent: with s = 0.1, h = 0.01
                // and a hit at n = 3, 0.06 remains.
                float rest = s - static_cast<float>(n + 1) * h;
                // Too small a step to shorten the span ends it.
                s = rest < s ? rest : 0;
                break;
            }
            for (int i = 0; i < physicsBodies.Count(); ++i) {
                PhysicsBody* body = physicsBodies[i];
                if (!body->shape->isActive || !body->isDynamic()) continue;
                body->AdvanceTransform(h);
                body->AdvanceMotion(h, worldConstants);
            }
            if (static_cast<float>(n) * h >= s) return;
        }
    }
}

// The record is passed by reference so that a handler of onCollision can cancel it; then neither
// the response nor onAfterCollision runs. For two static bodies onCollision and the response are
// skipped, but onAfterCollision is still called.
void PhysicsWorld::ResolveCollision(Collision& col) {
    bool dynamic = AnyDynamic(col);
    if (dynamic) onCollision(col);
    if (col.isCanceled) return;
    if (dynamic) col.ResolveCollisionAndApply();
    onAfterCollision(col);
}

void PhysicsWorld::ResolveCollisions(const QZBetterList<Collision>& list) {
    placedBodies_.Clear();
    for (int i = 0; i < list.Count(); ++i) {
        Collision col = list[i];
        // A body already placed by an earlier collision in the list starts from where it is now.
        // Its recorded impact pose would make it jump.
        for (CollidingBody* side : {&col.body1, &col.body2})
            if (placedBodies_.Contains(side->body)) side->transformAtCollision = side->body->currentTransform;
        ResolveCollision(col);
        if (col.isCanceled) continue;
        for (CollidingBody* side : {&col.body1, &col.body2})
            if (side->body->isDynamic() && !placedBodies_.Contains(side->body)) placedBodies_.Add(side->body);
    }
}

// Replaces the single impulse by a spring simulation: overlapping balls push each other apart over
// many short steps, so the shock can travel through a cluster. No friction acts meanwhile, and the
// simulated time is not taken from Step's remaining time.
void PhysicsWorld::ResolveCollisionGroupForce(const QZBetterList<Collision>& colGroup) {
    if (colGroup.Count() == 0 || !colGroup[0].isColliding) return;
    Collision c = colGroup[0];
    if (!HasImpactDuration(c)) return;
    onCollision(c);
    if (c.isCanceled) return;

    // A Hertz-like impact duration from body 1's size and the approach speed.
    const PhysicsBody& body = *c.body1.body;
    float m = body.shape->mass;
    float rho = RadiusDown(body);
    float k = std::sqrt(rho * 0.5f) * 46720000000.0f / 13.266f;
    // Equals m / 2, which treats the two balls as equally heavy.
    float reducedMass = m * m / (2 * m);
    float v = ApproachSpeed(c);
    // Faster impacts are shorter: 32 times the speed halves the duration.
    float duration = std::pow(reducedMass * reducedMass / (k * k * v), 0.2f);
    int steps = totalStepsInForceResolution;

    for (int i = 0; i < colGroup.Count(); ++i) {
        const Collision& col = colGroup[i];
        if (!AnyDynamic(col)) continue;
        // Step left these bodies at the start of the pass, so they are brought to the impact here.
        // The poses come from the list, not from the copy c that the handler received.
        col.body1.body->currentTransform = col.body1.transformAtCollision;
        col.body2.body->currentTransform = col.body2.transformAtCollision;
    }

    dynamicBodies.Clear();
    float vmax = 0;
    for (int i = 0; i < physicsBodies.Count(); ++i) {
        PhysicsBody* b = physicsBodies[i];
        if (!b->isDynamic()) continue;
        dynamicBodies.Add(b);
        // The fastest speed before the impact caps each push and the resulting speeds below.
        vmax = MathEx::Max(b->myMotion.velocity.magnitude(), vmax);
    }
    overlapBroadPhase.Clear();
    // Keeps tau from dividing by zero. The group's bodies have been placed by now, but their
    // velocities stay as they were.
    if (totalStepsInForceResolution < 1) return;

    float tau = duration * 2.94f / static_cast<float>(steps);
    for (int i = 0; i < totalStepsInForceResolution; ++i) {
        for (int j = 0; j < dynamicBodies.Count(); ++j) dynamicBodies[j]->AdvanceTransform(tau);
        QZBetterList<Contact>& touching = DetectContactsBroadPhase(dynamicBodies, tau);
        if (touching.Count() == 0) {
            // No early exit in the first five steps: at the impact pose the balls may only just
            // meet, which is not yet a contact with gap 0.
            if (i >= 5 && exitOnFirstChanceInForceResolution) break;
            continue;
        }
        for (int j = 0; j < touching.Count(); ++j) {
            PhysicsBody& p = *touching[j].body1.body;
            PhysicsBody& q = *touching[j].body2.body;
            Vector3 d =
                QZPhysicsVector3Ex::OnGround(p.currentTransform.position - q.currentTransform.position, 0);
            float distance = d.magnitude();
            float overlap = RadiusDown(p) + RadiusDown(q) - distance;
            // Coincident centres give no direction to push along.
            if (overlap < 0 || !(distance > 0)) continue;
            // Points from q to p, so p is pushed along n and q against it.
            Vector3 n = d / distance;
            if (overlap > 1) overlap = std::pow(overlap, breakStiffnessPower);
            // Spring force times tau over mass, with k as the stiffness; the heavier ball gains
            // less speed.
            float dp = MathEx::Min(tau * k * overlap / p.shape->mass, vmax);
            float dq = MathEx::Min(tau * k * overlap / q.shape->mass, vmax);
            p.myMotion.velocity += n * dp;
            q.myMotion.velocity -= n * dq;
            // Above the cap the whole velocity is replaced, so any sideways part is lost too.
            if (p.myMotion.velocity.sqrMagnitude() > vmax * vmax) p.myMotion.velocity = n * vmax;
            if (q.myMotion.velocity.sqrMagnitude() > vmax * vmax) q.myMotion.velocity = n * -vmax;
        }
    }
}

// Works in three rounds: resolve every collision from the bodies' unchanged motion, clear that
// motion, then add up the shares. A body in two collisions with results (2, 0, 0) and (0, 0, 2)
// ends at (1, 0, 1).
void PhysicsWorld::ResolveCollisionGroup(QZBetterList<Collision>& colGroup) {
    for (int i = 0; i < colGroup.Count(); ++i) {
        Collision c = colGroup[i];
        bool dynamic = AnyDynamic(c);
        if (dynamic) onCollision(c);
        if (!c.isCanceled && dynamic) {
            c.body1.useMassMult = true;
            c.body2.useMassMult = true;
            c.body1.massMult = 1.0f / static_cast<float>(BodyCountInGroup(colGroup, c.body1.body));
            c.body2.massMult = 1.0f / static_cast<float>(BodyCountInGroup(colGroup, c.body2.body));
            CollisionResolution::ResolveCollision3(c);
        }
        // Written back because the counts read isCanceled and the last round reads
        // motionResolution from the list.
        colGroup[i] = c;
    }
    // Needs its own loop: a body may occur in several collisions, and stopping it while shares are
    // being added would erase earlier ones.
    for (int i = 0; i < colGroup.Count(); ++i) {
        colGroup[i].body1.body->Stop();
        colGroup[i].body2.body->Stop();
    }
    for (int i = 0; i < colGroup.Count(); ++i) {
        const Collision& c = colGroup[i];
        if (c.isCanceled || !AnyDynamic(c)) continue;
        for (const CollidingBody* side : {&c.body1, &c.body2}) {
            float share = static_cast<float>(BodyCountInGroup(colGroup, side->body));
            side->body->myMotion.velocity += side->motionResolution.velocity / share;
            side->body->myMotion.angularVelocity += side->motionResolution.angularVelocity / share;
        }
    }
}

// Sweeps a sphere along the ray and lists the bodies it hits, in the order of physicsBodies and
// not by distance. The ray's direction need not be of unit length; a zero direction leaves the
// sphere at the origin.
QZBetterList<Collision>& PhysicsWorld::SphereCastAll(
    const Ray& ray, float radius, float mass, float maxDistance,
    const std::shared_ptr<PhysicsBodyDefinition>& definitions, Vector3 angVel) {
    PhysicsBody& cast = *sphereCastBody_;
    // A null argument gets a default material, because the pair functions for friction and
    // restitution dereference it.
    cast.physicsDefinitions = definitions ? definitions : std::make_shared<PhysicsBodyDefinition>();
    auto& sphere = static_cast<SphereShape&>(*cast.shape);
    sphere.radius = radius;
    sphere.mass = mass;
    cast.currentTransform.position = ray.origin;
    Vector3 dir = ray.direction.normalized();
    Vector3 end = ray.origin + dir * maxDistance;
    // The whole cast length as velocity, as though the sweep took one unit of time.
    cast.myMotion.velocity = dir * maxDistance;
    cast.myMotion.angularVelocity = angVel;

    sphereCastCollisions.Clear();
    ColliderBody caster(&cast, PhysicsBody::Transform{end, cast.currentTransform.rotation});
    AABBBounds castBounds = caster.bounds();
    for (int i = 0; i < physicsBodies.Count(); ++i) {
        PhysicsBody* body = physicsBodies[i];
        if (!body->shape->isActive) continue;
        // The same pose twice: the other body is taken as standing still during the cast.
        AABBBounds bounds = body->shape->GetBounds(body->currentTransform, body->currentTransform);
        if (!AABBBounds::CanCollide(bounds, castBounds)) continue;
        // A fresh copy for each body, since the test may exchange its two records and would spoil
        // the caster for the next one.
        ColliderBody probe = caster;
        ColliderBody other(body, body->currentTransform);
        Collision col;
        if (CollisionDetection::TryGetCollision(probe, other, col)) sphereCastCollisions.Add(col);
    }
    return sphereCastCollisions;
}

// Friction comes first here, so the move uses the slowed velocity, the reverse of the order in
// Step.
void PhysicsWorld::Integrate(PhysicsBody& body, float deltaTime) {
    body.AdvanceMotion(deltaTime, worldConstants);
    body.AdvanceTransform(deltaTime);
}

}  // namespace QZPhysics
