#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "physics/CollisionDetection.h"
#include "physics/Shape.h"
#include "tests/physics/BodyTypes.h"

namespace {

using namespace QZPhysics;
using Transform = PhysicsBody::Transform;
using Stats = CollisionDetection::CollisionStats;

std::unique_ptr<PhysicsBody> MakeBall(Vector3 at, float radius = 1) {
    auto b = std::make_unique<PhysicsBody>();
    b->type = kDynamic;
    b->shape = std::make_shared<SphereShape>(radius, 1);
    b->currentTransform.position = at;
    return b;
}

std::unique_ptr<PhysicsBody> MakeWall(Vector3 p1, Vector3 p2, Vector3 at = {}) {
    auto b = std::make_unique<PhysicsBody>();
    b->shape = std::make_shared<LineShape>(p1, p2);
    b->currentTransform.position = at;
    return b;
}

ColliderBody Moving(PhysicsBody& body, Vector3 to) {
    return ColliderBody(&body, Transform{to, body.currentTransform.rotation});
}

ColliderBody Still(PhysicsBody& body) {
    return ColliderBody(&body, body.currentTransform);
}

void ExpectVec(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5) << what;
}

// The time of impact, both sides' positions at impact and the contact point.
struct Hit {
    float toi = 0;
    Vector3 at1, at2, point;
};

void ExpectHit(const Collision& col, const PhysicsBody* body1, const PhysicsBody* body2, const Hit& hit,
               const char* what) {
    EXPECT_TRUE(col.isColliding) << what;
    EXPECT_NEAR(col.timeOfImpact, hit.toi, 1e-5) << what;
    EXPECT_EQ(col.body1.body, body1) << what;
    EXPECT_EQ(col.body2.body, body2) << what;
    ExpectVec(col.body1.transformAtCollision.position, hit.at1, what);
    ExpectVec(col.body2.transformAtCollision.position, hit.at2, what);
    ExpectVec(col.collisionPoint, hit.point, what);
    EXPECT_FALSE(col.isCanceled) << what;
    EXPECT_EQ(col.body1.motionBeforeCollision, body1->myMotion) << what;
}

TEST(CollisionDetection, BallAgainstBall) {
    struct Case {
        const char* name;
        Vector3 aFrom, aTo, bFrom, bTo;
        bool hits;
        Hit hit;
    } cases[] = {
        {"head-on",
         {0, 0, 0},
         {4, 0, 0},
         {5, 0, 0},
         {5, 0, 0},
         true,
         {0.75f, {3, 0, 0}, {5, 0, 0}, {4, 0, 0}}},
        {"short", {0, 0, 0}, {2.9f, 0, 0}, {5, 0, 0}, {5, 0, 0}, false, {}},
        {"parallel", {0, 0, 0}, {4, 0, 0}, {0, 0, 1.5f}, {4, 0, 1.5f}, false, {}},
        {"apart", {0, 0, 0}, {-1, 0, 0}, {1.5f, 0, 0}, {2.5f, 0, 0}, false, {}},
        {"beside", {0, 0, 0}, {10, 0, 0}, {5, 0, 2.5f}, {5, 0, 2.5f}, false, {}},
        // Already overlapping while approaching: they meet where they are, never behind the start.
        {"overlap, one at rest",
         {0, 0, 0},
         {1, 0, 0},
         {1.5f, 0, 0},
         {1.5f, 0, 0},
         true,
         {0, {0, 0, 0}, {1.5f, 0, 0}, {1, 0, 0}}},
        {"overlap, same way",
         {0, 0, 0},
         {3.01f, 0, 0},
         {1.99f, 0, 0},
         {4.99f, 0, 0},
         true,
         {0, {0, 0, 0}, {1.99f, 0, 0}, {1, 0, 0}}},
        {"overlap, head-on",
         {0, 0, 0},
         {1, 0, 0},
         {1.99f, 0, 0},
         {0.99f, 0, 0},
         true,
         {0, {0, 0, 0}, {1.99f, 0, 0}, {1, 0, 0}}},
        // Heights are dropped: the result lies on the table.
        {"heights",
         {0, 3, 0},
         {4, 3, 0},
         {5, -2, 0},
         {5, -2, 0},
         true,
         {0.75f, {3, 0, 0}, {5, 0, 0}, {4, 0, 0}}},
        // Both moving: the test runs relative to the second ball.
        {"both", {0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {2, 0, 0}, true, {0.5f, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}}},
    };
    for (const auto& c : cases) {
        auto a = MakeBall(c.aFrom);
        auto b = MakeBall(c.bFrom);
        a->myMotion.velocity = {1, 2, 3};
        ColliderBody ca = Moving(*a, c.aTo), cb = Moving(*b, c.bTo);
        Collision col;
        col.isColliding = true;
        bool hit = CollisionDetection::TryGetCollision(ca, cb, col);
        EXPECT_EQ(hit, c.hits) << c.name;
        EXPECT_EQ(col.isColliding, c.hits) << c.name;
        if (c.hits) ExpectHit(col, a.get(), b.get(), c.hit, c.name);
    }
}

TEST(CollisionDetection, RotationAtImpactFollowsTheTimeOfImpact) {
    auto a = MakeBall({0, 0, 0});
    auto b = MakeBall({5, 0, 0});
    float h = std::sqrt(0.5f);
    Quaternion turn{0, 0, -h, h};
    ColliderBody ca(a.get(), Transform{{4, 0, 0}, turn});
    ColliderBody cb = Still(*b);
    Collision col;
    ASSERT_TRUE(CollisionDetection::TryGetCollision(ca, cb, col));
    EXPECT_EQ(col.body1.transformAtCollision.rotation, Nlerp(Quaternion::identity(), turn, 0.75f));
    EXPECT_EQ(col.body2.transformAtCollision.rotation, Quaternion::identity());
}

TEST(CollisionDetection, BallAgainstWall) {
    struct Case {
        const char* name;
        Vector3 from, to;
        bool hits;
        Hit hit;
    } cases[] = {
        // Across the middle: the contact centre one radius before the line.
        {"across", {0, 0, 5}, {0, 0, -5}, true, {0.4f, {0, 0, 1}, {0, 0.5f, 0}, {0, 0, 0}}},
        // Ending the step within reach of the wall's interior.
        {"ends touching", {0, 0, 3}, {0, 0, 0.5f}, true, {0.8f, {0, 0, 1}, {0, 0.5f, 0}, {0, 0, 0}}},
        // Passing 0.5 beside an end: the end is met as a still point.
        {"beside the end",
         {3.5f, 0, 5},
         {3.5f, 0, -5},
         true,
         {(5 - std::sqrt(0.75f)) / 10, {3.5f, 0, 0.866025f}, {3, 0, 0}, {3, 0, 0}}},
        {"misses the end", {4.5f, 0, 5}, {4.5f, 0, -5}, false, {}},
        // Parallel to the wall, beside it or straight at its end: never reported.
        {"parallel", {-10, 0, 0.5f}, {10, 0, 0.5f}, false, {}},
        {"at the end", {10, 0, 0}, {2, 0, 0}, false, {}},
        // Starting within reach of the line while approaching it: met where it is, at a shallow angle
        // too, and with the centre on the line (no division by zero; the contact a radius ahead).
        {"overlap, into it", {0, 0, 0.5f}, {0, 0, -1}, true, {0, {0, 0, 0.5f}, {0, 0.5f, 0}, {0, 0, 0}}},
        {"overlap, grazing", {0, 0, 0.9f}, {2, 0, 0.8f}, true, {0, {0, 0, 0.9f}, {0, 0.5f, 0}, {0, 0, 0}}},
        {"on the line", {0, 0, 0}, {0, 0, -2}, true, {0, {0, 0, 0}, {0, 0.5f, 0}, {0, 0, -1}}},
        // Leaving the line while still within reach: no contact (and not carried through to the far
        // side).
        {"overlap, leaving", {0, 0, 0.5f}, {0, 0, 0.8f}, false, {}},
    };
    for (const auto& c : cases) {
        auto ball = MakeBall(c.from);
        auto wall = MakeWall({-3, 0, 0}, {3, 0, 0}, {0, 0.5f, 0});
        // The wall is passed first: the dispatch puts the ball first.
        ColliderBody cw = Still(*wall), cb = Moving(*ball, c.to);
        Collision col;
        bool hit = CollisionDetection::TryGetCollision(cw, cb, col);
        EXPECT_EQ(cw.body, ball.get()) << c.name;
        EXPECT_EQ(hit, c.hits) << c.name;
        if (c.hits) ExpectHit(col, ball.get(), wall.get(), c.hit, c.name);
    }
}

TEST(CollisionDetection, ChainTakesTheEarliestLine) {
    struct Case {
        const char* name;
        LineShape first, second;
        Vector3 point;
    } cases[] = {
        // The second line is met first.
        {"earlier", LineShape({-3, 0, -1}, {3, 0, -1}), LineShape({-3, 0, 0}, {3, 0, 0}), {0, 0, 0}},
        // Two ends met at the same moment: the earlier line in the list.
        {"tie", LineShape({-5, 0, 0}, {-0.5f, 0, 0}), LineShape({0.5f, 0, 0}, {5, 0, 0}), {-0.5f, 0, 0}},
    };
    for (const auto& c : cases) {
        auto ball = MakeBall({0, 0, 5});
        auto chain = std::make_unique<PhysicsBody>();
        auto shape = std::make_shared<CompositeLineShape>();
        shape->lines.Add(c.first);
        shape->lines.Add(c.second);
        chain->shape = shape;
        ColliderBody cb = Moving(*ball, {0, 0, -5}), cc = Still(*chain);
        Collision col;
        ASSERT_TRUE(CollisionDetection::TryGetCollision(cb, cc, col)) << c.name;
        EXPECT_EQ(col.body2.body, chain.get());
        ExpectVec(col.collisionPoint, c.point, c.name);
    }
}

TEST(CollisionDetection, CountersAndUnpairableShapes) {
    CollisionDetection::stats = Stats{};
    auto a = MakeBall({0, 0, 0});
    auto far = MakeBall({50, 0, 0});
    auto near = MakeBall({2.05f, 0, 0.5f});
    auto wall = MakeWall({-3, 0, 10}, {3, 0, 10});
    auto wall2 = MakeWall({-3, 0, 0}, {3, 0, 0});
    auto chain = std::make_unique<PhysicsBody>();
    auto lines = std::make_shared<CompositeLineShape>();
    lines->lines.Add(LineShape({-3, 0, 10}, {3, 0, 10}));
    chain->shape = lines;
    auto bare = std::make_unique<PhysicsBody>();
    auto other = std::make_unique<PhysicsBody>();
    other->shape = std::make_shared<Shape>();

    Collision col;
    auto test = [&](PhysicsBody& x, PhysicsBody& y) {
        ColliderBody cx = Moving(x, x.currentTransform.position + Vector3{0.1f, 0, 0}), cy = Still(y);
        return CollisionDetection::TryGetCollision(cx, cy, col);
    };
    EXPECT_FALSE(test(*a, *far));
    EXPECT_FALSE(test(*a, *near));  // boxes overlap, the paths do not meet
    EXPECT_FALSE(test(*a, *wall));
    EXPECT_FALSE(test(*a, *chain));
    EXPECT_FALSE(test(*wall, *wall2));  // two walls never collide
    EXPECT_FALSE(test(*a, *bare));      // no shape
    EXPECT_FALSE(test(*a, *other));     // a shape no test pairs with a ball
    const Stats& s = CollisionDetection::stats;
    EXPECT_EQ(s.ballBallAABBFail, 1);
    EXPECT_EQ(s.ballBallCheck, 1);
    EXPECT_EQ(s.ballLineAABBFail, 2);
    EXPECT_EQ(s.ballLineCheck, 0);

    CollisionDetection::stats.sortIterations = 4;
    CollisionDetection::stats.Clear();
    EXPECT_EQ(s.ballBallCheck, 0);
    EXPECT_EQ(s.sortIterations, 4);
}

TEST(CollisionDetection, DegenerateBallsGiveNoNaN) {
    for (float radius : {0.0f, -1.0f}) {
        auto a = MakeBall({0, 0, 3}, radius);
        auto b = MakeBall({0, 0, 0}, radius);
        auto wall = MakeWall({-3, 0, 0}, {3, 0, 0});
        auto point = MakeWall({1, 0, 0}, {1, 0, 0});
        Collision col;
        for (PhysicsBody* other : {b.get(), wall.get(), point.get()}) {
            ColliderBody ca = Moving(*a, {0, 0, -3}), co = Still(*other);
            CollisionDetection::TryGetCollision(ca, co, col);
            EXPECT_TRUE(col.collisionPoint.isFinite()) << radius;
            EXPECT_TRUE(std::isfinite(col.timeOfImpact)) << radius;
            EXPECT_TRUE(col.body1.transformAtCollision.position.isFinite()) << radius;
        }
    }
}

}  // namespace
