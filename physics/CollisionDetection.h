#pragma once
#include "physics/AABBBounds.h"
#include "physics/Collision.h"

namespace QZPhysics {

class LineShape;

// Swept tests of two bodies moving in straight lines over one step, in the ground plane: ball and ball,
// ball and wall segment, ball and chain of segments. Each test first compares boxes and counts what it
// did in the engine-wide statistics.
class CollisionDetection {
public:
    using AABBBounds = QZPhysics::AABBBounds;

    class CollisionStats {
    public:
        int ballBallCheck = 0;
        int ballLineCheck = 0;
        int ballBallAABBFail = 0;
        int ballLineAABBFail = 0;
        // Written by the broad phase.
        int sweepItems = 0;
        int sweepChecks = 0;
        int sortIterations = 0;
        int sweepPotentialCollisions = 0;

        // Everything but sortIterations.
        void Clear();
    };

    static constexpr float epsilon = 0.00001f;
    // Shared by every world; used only by the thread that steps them.
    static CollisionStats stats;

    // Body 1 of the result is always the ball: when the caller's body1 is not one, the two records are
    // exchanged.
    static bool TryGetCollision(ColliderBody& body1, ColliderBody& body2, Collision& collision);
    static bool TryGetSphereSphereCollision(const ColliderBody& cb1, const ColliderBody& cb2,
                                            Collision& collision);
    // The swept test in body 1's frame relative to body 2.
    static bool TryGetSphereSphereCollision(PhysicsBody* body1, PhysicsBody* body2, Vector3 s1Start,
                                            Vector3 s1End, float r1, Vector3 s2Start, Vector3 s2End, float r2,
                                            Collision& collision);

protected:
    static bool TryGetSphereLineCollision(const ColliderBody& body1, const ColliderBody& body2,
                                          Collision& collision);
    static bool TryGetSphereLineCollision2(const ColliderBody& body1, const ColliderBody& body2,
                                           const LineShape* lineShape, Collision& collision);
    static bool TryGetSphereCompositeLineCollision(const ColliderBody& body1, const ColliderBody& body2,
                                                   Collision& collision);
    static bool IsBetweenInclusive(Vector3 start, Vector3 end, Vector3 point);

private:
    static Collision GetCollisionSphereLine(PhysicsBody* sphere, PhysicsBody* line,
                                            Vector3 movementIntersection, float radius, Vector3 sphereStart,
                                            Vector3 sphereEnd, Vector3 lineStart, Vector3 lineEnd,
                                            Vector3 closestPointOnLineToStartMove);
    // The infinite lines in the x-z plane; +infinity in every component when they are parallel.
    static Vector3 GetIntersectionBetweenLines(Vector3 p1Line1, Vector3 p2Line1, Vector3 p1Line2,
                                               Vector3 p2Line2);
    // The foot of the perpendicular from point onto the infinite line.
    static Vector3 GetClosestLineApproachToAPoint(Vector3 p1Line1, Vector3 p2Line1, Vector3 point);
    static bool IsEqual(float a, float b);
    static bool IsLessOrEqual(float a, float b) { return a < b || IsEqual(a, b); }
    static bool IsGreaterOrEqual(float a, float b) { return a > b || IsEqual(a, b); }
    static void InterpolateRotations(const ColliderBody& body1, const ColliderBody& body2,
                                     Collision& collision);
};

}  // namespace QZPhysics
