/*
 * Finds the fraction of a step at which a moving ball first touches another ball or a wall, and
 * fills a Collision with the positions, contact point and motions of that moment. TryGetCollision
 * puts the ball first and picks the test by the other shape's kind; a chain runs the
 * single-segment test on its lines and keeps the earliest hit. Wall ends reuse the ball test as
 * balls of radius 0. Rotations are added last, because they depend on the time of impact. A failed
 * test leaves a default Collision, and the counters in stats are the only state kept between
 * calls.
 */
#include "physics/CollisionDetection.h"

#include <cmath>
#include <limits>

#include "physics/MathEx.h"
#include "physics/Shape.h"

namespace QZPhysics {

using Internal::MathEx;
using Internal::QZPhysicsVector3Ex;

namespace {

bool IsBall(const PhysicsBody* body) {
    return body && body->shape && body->shape->kind() == Shape::Kind::Sphere;
}

// The kind check is what makes the downcast valid; null tells the caller that there is no ball.
const SphereShape* Ball(const PhysicsBody* body) {
    return IsBall(body) ? static_cast<const SphereShape*>(body->shape.get()) : nullptr;
}

float RadiusOf(const PhysicsBody* body) {
    const SphereShape* ball = Ball(body);
    return ball ? ball->radius : 0;
}

Vector3 Ground(Vector3 v) {
    return QZPhysicsVector3Ex::OnGround(v, 0);
}

}  // namespace

CollisionDetection::CollisionStats CollisionDetection::stats;

void CollisionDetection::CollisionStats::Clear() {
    // The sort count must outlive the reset, so it is saved before the whole object is overwritten
    // with defaults.
    int sorts = sortIterations;
    *this = CollisionStats{};
    sortIterations = sorts;
}

bool CollisionDetection::IsEqual(float a, float b) {
    return std::fabs(a - b) < epsilon;
}

// Tests only the box around the segment, so it means "on the segment" just for points already on
// its line, such as crossings and feet. An axis-aligned wall has a box without thickness; the
// tolerance keeps rounding from rejecting its points.
bool CollisionDetection::IsBetweenInclusive(Vector3 start, Vector3 end, Vector3 point) {
    return IsGreaterOrEqual(point.x, MathEx::Min(start.x, end.x)) &&
           IsLessOrEqual(point.x, MathEx::Max(start.x, end.x)) &&
           IsGreaterOrEqual(point.z, MathEx::Min(start.z, end.z)) &&
           IsLessOrEqual(point.z, MathEx::Max(start.z, end.z));
}

// Writes each line as a * x + b * z = c and solves the pair by Cramer's rule. The line from (0, 0)
// to (2, 0) and the line from (1, -1) to (1, 1), as (x, z), give det = 4 and the point (1, 0).
Vector3 CollisionDetection::GetIntersectionBetweenLines(Vector3 p1Line1, Vector3 p2Line1, Vector3 p1Line2,
                                                        Vector3 p2Line2) {
    const Vector3 &a = p1Line1, &b = p2Line1, &c = p1Line2, &d = p2Line2;
    float a1 = b.z - a.z;
    float b1 = a.x - b.x;
    float a2 = d.z - c.z;
    float b2 = c.x - d.x;
    float det = a1 * b2 - b1 * a2;
    // The size of det is the product of both lengths and the sine of the angle between them, so a
    // move of almost no length lands here just as a parallel one does.
    if (IsEqual(det, 0)) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {inf, inf, inf};
    }
    float c1 = a1 * a.x + b1 * a.z;
    float c2 = a2 * c.x + b2 * c.z;
    return {(c1 * b2 - b1 * c2) / det, 0, (a1 * c2 - c1 * a2) / det};
}

// Intersects the line with its perpendicular through the point. The foot may lie beyond either
// end, so a caller that needs the segment checks it with IsBetweenInclusive.
Vector3 CollisionDetection::GetClosestLineApproachToAPoint(Vector3 p1Line1, Vector3 p2Line1, Vector3 point) {
    const Vector3 &a = p1Line1, &b = p2Line1, &p = point;
    float la = b.z - a.z;
    float lb = a.x - b.x;
    float l = la * la + lb * lb;
    // l is the squared length. Without a usable direction the point counts as its own foot, which
    // avoids a division by zero.
    if (IsEqual(l, 0)) return p;
    float c1 = la * a.x + lb * a.z;
    float c2 = la * p.z - lb * p.x;
    return {(la * c1 - lb * c2) / l, 0, (la * c2 + lb * c1) / l};
}

bool CollisionDetection::TryGetCollision(ColliderBody& body1, ColliderBody& body2, Collision& collision) {
    collision = Collision{};
    if (!body1.body || !body2.body || !body1.body->shape || !body2.body->shape) return false;
    // The exchange happens in the caller's records, so they stay matched with body1 and body2 of
    // the result.
    if (!IsBall(body1.body)) std::swap(body1, body2);
    if (!IsBall(body1.body)) return false;
    switch (body2.body->shape->kind()) {
        case Shape::Kind::Sphere:
            return TryGetSphereSphereCollision(body1, body2, collision);
        case Shape::Kind::CompositeLine:
            return TryGetSphereCompositeLineCollision(body1, body2, collision);
        case Shape::Kind::Line:
            return TryGetSphereLineCollision(body1, body2, collision);
        default:
            return false;
    }
}

void CollisionDetection::InterpolateRotations(const ColliderBody& body1, const ColliderBody& body2,
                                              Collision& collision) {
    // Needs timeOfImpact to be set already, so it runs only after a test has reported a hit.
    float t = collision.timeOfImpact;
    collision.body1.transformAtCollision.rotation =
        Nlerp(body1.body->currentTransform.rotation, body1.nextTransform.rotation, t);
    collision.body2.transformAtCollision.rotation =
        Nlerp(body2.body->currentTransform.rotation, body2.nextTransform.rotation, t);
}

bool CollisionDetection::TryGetSphereSphereCollision(const ColliderBody& cb1, const ColliderBody& cb2,
                                                     Collision& collision) {
    collision = Collision{};
    float r1 = RadiusOf(cb1.body);
    float r2 = RadiusOf(cb2.body);
    Vector3 s1Start = Ground(cb1.body->currentTransform.position);
    Vector3 s1End = Ground(cb1.nextTransform.position);
    Vector3 s2Start = Ground(cb2.body->currentTransform.position);
    Vector3 s2End = Ground(cb2.nextTransform.position);
    if (!AABBBounds::CanCollide(AABBBounds(s1Start, s1End, r1), AABBBounds(s2Start, s2End, r2))) {
        ++stats.ballBallAABBFail;
        return false;
    }
    ++stats.ballBallCheck;
    if (!TryGetSphereSphereCollision(cb1.body, cb2.body, s1Start, s1End, r1, s2Start, s2End, r2, collision))
        return false;
    InterpolateRotations(cb1, cb2, collision);
    return true;
}

// Treats body 2 as still and body 1 as a point that makes the relative move m towards a circle of
// radius r1 + r2. With both radii 1, body 1 going from x = 0 to 4 and body 2 resting at 5: p = 5,
// f = 0, s = 5 - 2 = 3 and t = 3 / 4.
bool CollisionDetection::TryGetSphereSphereCollision(PhysicsBody* body1, PhysicsBody* body2, Vector3 s1Start,
                                                     Vector3 s1End, float r1, Vector3 s2Start, Vector3 s2End,
                                                     float r2, Collision& collision) {
    // GetCollisionSphereLine passes in a record already marked as colliding; this reset is what
    // turns a miss into isColliding = false.
    collision = Collision{};
    Vector3 d = s2Start - s1Start;
    float dist = d.magnitude();
    float sumR = r1 + r2;
    Vector3 move1 = s1End - s1Start;
    Vector3 move2 = s2End - s2Start;
    Vector3 m = move1 - move2;
    float len = m.magnitude();
    // Too far apart to meet within the step.
    if (dist - sumR > len) return false;
    // Distance along the relative path to the point of closest approach.
    float p = Dot(d, m.normalized());
    // Moving apart, or not moving relative to each other.
    if (p <= 0) return false;
    // f is the squared distance by which the centres would miss each other. An exact graze, f
    // equal to rr, is no collision.
    float f = dist * dist - p * p;
    float rr = sumR * sumR;
    if (f >= rr || rr - f < 0) return false;
    float s = p - std::sqrt(rr - f);
    // Contact only after the step.
    if (len < s) return false;
    // Balls that already overlap while approaching meet where they are: the contact lies behind the
    // start, and going back to it would undo up to a whole step of each ball's own motion.
    float t = len > 0 && s > 0 ? s / len : 0;

    collision = Collision::indentity();
    collision.body1.body = body1;
    collision.body2.body = body2;
    // Each centre advances by its own move; the relative move served only to find t.
    Vector3 c1 = s1Start + move1 * t;
    Vector3 c2 = s2Start + move2 * t;
    collision.body1.transformAtCollision.position = c1;
    collision.body2.transformAtCollision.position = c2;
    collision.collisionPoint = c1 + (c2 - c1).normalized() * r1;
    collision.timeOfImpact = t;
    collision.SetMotionsBeforeCollisions();
    return true;
}

bool CollisionDetection::TryGetSphereLineCollision(const ColliderBody& body1, const ColliderBody& body2,
                                                   Collision& collision) {
    const Shape* shape = body2.body->shape.get();
    const LineShape* line =
        shape && shape->kind() == Shape::Kind::Line ? static_cast<const LineShape*>(shape) : nullptr;
    return TryGetSphereLineCollision2(body1, body2, line, collision);
}

bool CollisionDetection::TryGetSphereLineCollision2(const ColliderBody& body1, const ColliderBody& body2,
                                                    const LineShape* lineShape, Collision& collision) {
    collision = Collision{};
    const SphereShape* ball = Ball(body1.body);
    if (!ball || !lineShape) return false;
    float r = ball->radius;
    // The wall is held at its current pose for the whole test; only the ball is swept.
    const PhysicsBody::Transform& wallPose = body2.body->currentTransform;
    Vector3 p1 = Ground(wallPose.TransformLocalToWorld(lineShape->point1));
    Vector3 p2 = Ground(wallPose.TransformLocalToWorld(lineShape->point2));
    Vector3 s = Ground(body1.body->currentTransform.TransformLocalToWorld(ball->position));
    Vector3 e = Ground(body1.nextTransform.TransformLocalToWorld(ball->position));
    if (!AABBBounds::CanCollide(AABBBounds(p1, p2), AABBBounds(s, e, r))) {
        ++stats.ballLineAABBFail;
        return false;
    }
    ++stats.ballLineCheck;

    Vector3 i = GetIntersectionBetweenLines(p1, p2, s, e);
    // Parallel to the wall, or not moving: never reported against this wall, not even at its ends.
    constexpr float inf = std::numeric_limits<float>::infinity();
    if (i.x == inf || i.y == inf || i.z == inf) return false;
    // c1 and c2 are the feet of the ball's start and end on the wall's line, c3 and c4 the feet of
    // the wall's ends on the ball's path.
    Vector3 c1 = GetClosestLineApproachToAPoint(p1, p2, s);
    Vector3 c2 = GetClosestLineApproachToAPoint(p1, p2, e);
    Vector3 c3 = GetClosestLineApproachToAPoint(s, e, p1);
    Vector3 c4 = GetClosestLineApproachToAPoint(s, e, p2);

    bool crosses = IsBetweenInclusive(p1, p2, i) && IsBetweenInclusive(s, e, i);
    bool endsTouching = IsBetweenInclusive(p1, p2, c2) && (e - c2).magnitude() <= r;
    bool passesEnd1 = IsBetweenInclusive(s, e, c3) && (p1 - c3).magnitude() <= r;
    bool passesEnd2 = IsBetweenInclusive(s, e, c4) && (p2 - c4).magnitude() <= r;
    // In these four cases the centre is within r of the wall's line at some moment of the step, so
    // the contact can be worked back from the crossing i. The fallback catches a ball that stops
    // near an end before passing it: with a wall from (0, 0) to (10, 0) and r = 1, a move from
    // (12, 2) to (10.5, 0.5) fails all four, yet finishes about 0.71 from p2.
    if (crosses || endsTouching || passesEnd1 || passesEnd2) {
        collision = GetCollisionSphereLine(body1.body, body2.body, i, r, s, e, p1, p2, c1);
    } else if (!TryGetSphereSphereCollision(body1.body, body2.body, s, e, r, p2, p2, 0, collision)) {
        TryGetSphereSphereCollision(body1.body, body2.body, s, e, r, p1, p1, 0, collision);
    }
    if (collision.isColliding) InterpolateRotations(body1, body2, collision);
    return collision.isColliding;
}

bool CollisionDetection::TryGetSphereCompositeLineCollision(const ColliderBody& body1,
                                                            const ColliderBody& body2, Collision& collision) {
    collision = Collision{};
    if (!AABBBounds::CanCollide(body2.bounds(), body1.bounds())) {
        ++stats.ballLineAABBFail;
        return false;
    }
    const auto& chain = static_cast<const CompositeLineShape&>(*body2.body->shape);
    // Can be reused without clearing, since the segment test resets it on entry.
    Collision candidate;
    bool found = false;
    for (int n = 0; n < chain.lines.Count(); ++n) {
        if (!TryGetSphereLineCollision2(body1, body2, &chain.lines[n], candidate)) continue;
        // Ties keep the earlier line.
        if (!found || candidate.timeOfImpact < collision.timeOfImpact) collision = candidate;
        found = true;
    }
    return found;
}

Collision CollisionDetection::GetCollisionSphereLine(PhysicsBody* sphere, PhysicsBody* line,
                                                     Vector3 movementIntersection, float radius,
                                                     Vector3 sphereStart, Vector3 sphereEnd,
                                                     Vector3 lineStart, Vector3 lineEnd,
                                                     Vector3 closestPointOnLineToStartMove) {
    const Vector3 &i = movementIntersection, &s = sphereStart, &p1 = lineStart, &p2 = lineEnd;
    float r = radius;
    // The end tests below overwrite this whole record, including the flag, so the caller must read
    // isColliding instead of assuming a hit.
    Collision collision = Collision::indentity();
    Vector3 toLine = closestPointOnLineToStartMove - s;
    float d0 = toLine.magnitude();
    Vector3 move = sphereEnd - s;
    float len = move.magnitude();
    Vector3 dir = move.normalized();

    // A centre moving away from the wall's line never reaches its interior (a ball that overlaps the
    // wall leaves it freely); only an end can still be met.
    if (d0 > epsilon && !(Dot(toLine, dir) > 0)) {
        if (!TryGetSphereSphereCollision(sphere, line, s, sphereEnd, r, p2, p2, 0, collision))
            TryGetSphereSphereCollision(sphere, line, s, sphereEnd, r, p1, p1, 0, collision);
        return collision;
    }
    // How far before the crossing the centre is at distance r from the line, by similar triangles. A ball
    // that already reaches the line (its centre on it included) meets it where it is: going back along
    // its path would undo its own motion.
    float dI = (i - s).magnitude();
    float back = d0 > epsilon ? dI * r / d0 : dI;
    Vector3 k = back < dI ? i - dir * back : s;
    Vector3 q = GetClosestLineApproachToAPoint(p1, p2, k);

    if (IsBetweenInclusive(p1, p2, q)) {
        // A contact 3.75 along a move of 7.5 gives 0.5. An almost motionless ball gets 0 instead
        // of a division by a tiny length.
        collision.timeOfImpact = len * len < kSquaredThreshold ? 0 : MathEx::Max(Dot(k - s, dir) / len, 0.0f);
        collision.body1.body = sphere;
        collision.body1.transformAtCollision.position = k;
        collision.body2.body = line;
        collision.body2.transformAtCollision.position = line->currentTransform.position;
        collision.collisionPoint = q;
        // A centre on the line gives no direction to the contact: take the wall's normal on the side the ball
        // moves to, a radius ahead.
        if (d0 <= epsilon) {
            Vector3 along = (p2 - p1).normalized();
            Vector3 normal{-along.z, 0, along.x};
            collision.collisionPoint = q + normal * (Dot(normal, dir) >= 0 ? r : -r);
        }
        collision.SetMotionsBeforeCollisions();
        return collision;
    }
    // The contact falls beyond an end: meet that end as a still point.
    Vector3 end = Dot(p2 - p1, q - p1) > 0 ? p2 : p1;
    // q is outside the segment here, so the sign of the projection picks the end: on a wall from 0
    // to 10, q = 11 gives 110 and p2, q = -1 gives -10 and p1.
    TryGetSphereSphereCollision(sphere, line, s, sphereEnd, r, end, end, 0, collision);
    return collision;
}

}  // namespace QZPhysics
