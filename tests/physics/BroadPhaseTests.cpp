#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "physics/CollisionDetection.h"
#include "physics/Shape.h"
#include "physics/SweepBroadPhase.h"
#include "tests/physics/BodyTypes.h"

namespace {

using namespace QZPhysics;

class BroadPhaseTest : public ::testing::Test {
protected:
    PhysicsBody* Ball(Vector3 at, float radius, bool dynamic = true) {
        auto b = std::make_unique<PhysicsBody>();
        if (dynamic) b->type = kDynamic;
        b->shape = std::make_shared<SphereShape>(radius, 1);
        b->currentTransform.position = at;
        return Keep(std::move(b));
    }
    PhysicsBody* Wall(Vector3 p1, Vector3 p2) {
        auto b = std::make_unique<PhysicsBody>();
        b->shape = std::make_shared<LineShape>(p1, p2);
        return Keep(std::move(b));
    }
    PhysicsBody* Keep(std::unique_ptr<PhysicsBody> b) {
        list.Add(b.get());
        owned.push_back(std::move(b));
        return owned.back().get();
    }
    std::vector<std::pair<PhysicsBody*, PhysicsBody*>> Pairs(float dt = 0.1f) {
        broadPhase.FillPotentialCollisions(list, dt, 0, constants);
        std::vector<std::pair<PhysicsBody*, PhysicsBody*>> out;
        for (int i = 0; i < broadPhase.potentialCollisions.Count(); ++i)
            out.push_back(
                {broadPhase.potentialCollisions[i].body1.body, broadPhase.potentialCollisions[i].body2.body});
        return out;
    }

    using PairList = std::vector<std::pair<PhysicsBody*, PhysicsBody*>>;
    std::vector<std::unique_ptr<PhysicsBody>> owned;
    QZBetterList<PhysicsBody*> list;
    SweepBroadPhase broadPhase;
    PhysicsConstants constants;
    const CollisionDetection::CollisionStats& stats = CollisionDetection::stats;
};

TEST_F(BroadPhaseTest, PairsOfOverlappingBoxes) {
    // Added out of x order: the sweep sorts them.
    PhysicsBody* c = Ball({2, 0, 0}, 0.5f);
    PhysicsBody* a = Ball({0, 0, 0}, 0.6f);
    PhysicsBody* b = Ball({1, 0, 0}, 0.6f);
    // a and b overlap, b and c overlap, a and c do not.
    EXPECT_EQ(Pairs(), (PairList{{a, b}, {b, c}}));
    EXPECT_EQ(stats.sweepItems, 3);
    EXPECT_EQ(stats.sweepChecks, 3);  // (a, b), (a, c) closing a, (b, c)
    EXPECT_EQ(stats.sweepPotentialCollisions, 2);

    // Each predicted pose is carried with its pair.
    c->myMotion.velocity = {-1, 0, 0};
    Pairs(0.5f);
    EXPECT_EQ(broadPhase.potentialCollisions[1].body2.nextTransform.position, (Vector3{1.5f, 0, 0}));
}

TEST_F(BroadPhaseTest, TouchingBoxesPairAndStaticPairsNever) {
    PhysicsBody* a = Ball({0, 0, 0}, 0.5f);
    PhysicsBody* b = Ball({1, 0, 1}, 0.5f);  // corners touch: max x = min x, max z = min z
    PhysicsBody* w1 = Wall({-5, 0, 3}, {5, 0, 3});
    PhysicsBody* w2 = Wall({-4, 0, 3}, {5, 0, 3.5f});  // overlaps w1: two statics never pair
    PhysicsBody* s = Ball({3, 0, 3}, 0.5f);
    Ball({3, 0, -3}, 0.5f, false);
    Ball({3, 0, -3.2f}, 0.5f, false);  // two static balls on each other: no pair either
    // A wall and a ball pair with the wall first: its box starts further left.
    EXPECT_EQ(Pairs(), (PairList{{a, b}, {w1, s}, {w2, s}}));
}

TEST_F(BroadPhaseTest, InactiveShapesAreSkippedButCounted) {
    PhysicsBody* a = Ball({0, 0, 0}, 0.5f);
    PhysicsBody* ghost = Ball({0.2f, 0, 0}, 0.5f);
    ghost->shape->isActive = false;
    PhysicsBody* wall = Wall({-1, 0, 0}, {1, 0, 0});
    wall->shape->isActive = false;
    EXPECT_TRUE(Pairs().empty());
    EXPECT_EQ(stats.sweepItems, 3);
    EXPECT_EQ(stats.sweepChecks, 0);
    (void)a;
}

TEST_F(BroadPhaseTest, RefreshesWhileTheCountHoldsAndRebuildsAfterClear) {
    PhysicsBody* a = Ball({0, 0, 0}, 0.5f);
    PhysicsBody* b = Ball({5, 0, 0}, 0.5f);
    EXPECT_TRUE(Pairs().empty());
    b->currentTransform.position = {0.5f, 0, 0};
    // Same count: refreshed and re-sorted by insertion (one comparison per node after the first, plus
    // one per node).
    EXPECT_EQ(Pairs(), (PairList{{a, b}}));
    EXPECT_EQ(stats.sortIterations, 2);

    // A body replaced without Clear is not seen: the list still holds the old one.
    PhysicsBody* c = Ball({0.2f, 0, 0}, 0.5f);
    list.Remove(c);
    list[1] = c;
    EXPECT_EQ(Pairs(), (PairList{{a, b}}));
    broadPhase.Clear();
    EXPECT_EQ(Pairs(), (PairList{{a, c}}));

    QZBetterList<PhysicsBody*> none;
    broadPhase.FillPotentialCollisions(none, 0.1f, 0, constants);
    EXPECT_EQ(broadPhase.potentialCollisions.Count(), 0);
    EXPECT_EQ(stats.sweepItems, 0);
}

TEST_F(BroadPhaseTest, FindsEveryOverlappingPairOfARandomScene) {
    // Against testing every pair's boxes: the same set, each pair once, the left box first.
    std::mt19937 rng(11);
    auto uniform = [&](float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(rng() % 10000) / 10000;
    };
    for (int i = 0; i < 300; ++i) {
        PhysicsBody* b = Ball({uniform(-10, 10), 0, uniform(-10, 10)}, uniform(0.05f, 0.5f), i % 7 != 0);
        b->myMotion.velocity = {uniform(-5, 5), 0, uniform(-5, 5)};
        if (i % 11 == 0) b->shape->isActive = false;
    }
    Wall({-10, 0, -10}, {10, 0, -10});
    Wall({-10, 0, -10}, {-10, 0, 10});
    for (int round = 0; round < 3; ++round) {
        auto found = Pairs(0.2f);
        std::set<std::pair<PhysicsBody*, PhysicsBody*>> swept;
        for (auto [p, q] : found) {
            AABBBounds bp = ColliderBody(p, p->TransformAfterDelta(0.2f)).bounds();
            AABBBounds bq = ColliderBody(q, q->TransformAfterDelta(0.2f)).bounds();
            EXPECT_LE(bp.bottomLeftBound.x, bq.bottomLeftBound.x);
            EXPECT_TRUE(swept.insert({std::min(p, q), std::max(p, q)}).second) << "pair listed twice";
        }
        std::set<std::pair<PhysicsBody*, PhysicsBody*>> reference;
        for (int i = 0; i < list.Count(); ++i) {
            for (int j = i + 1; j < list.Count(); ++j) {
                PhysicsBody* p = list[i];
                PhysicsBody* q = list[j];
                if (!p->shape->isActive || !q->shape->isActive || (!p->isDynamic() && !q->isDynamic()))
                    continue;
                AABBBounds bp = ColliderBody(p, p->TransformAfterDelta(0.2f)).bounds();
                AABBBounds bq = ColliderBody(q, q->TransformAfterDelta(0.2f)).bounds();
                if (AABBBounds::CanCollide(bp, bq)) reference.insert({std::min(p, q), std::max(p, q)});
            }
        }
        EXPECT_EQ(swept, reference) << round;
        // Move everything a little: the next call refreshes and re-sorts by insertion.
        for (auto& b : owned) b->AdvanceTransform(0.2f);
    }
}

}  // namespace
