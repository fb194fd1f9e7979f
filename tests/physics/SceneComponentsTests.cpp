// The physics scene components and test benches on scene objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "physics/CollisionDetection.h"
#include "physics/Shape.h"
#include "physics/scene/PhysicsEngineMemoryTest.h"
#include "physics/scene/PhysicsEngineTest.h"
#include "physics/scene/PhysicsGizmos.h"
#include "physics/scene/QZPBody.h"
#include "physics/scene/QZPCompositeLineCollider.h"
#include "physics/scene/QZPLineCollider.h"
#include "physics/scene/QZPSphereCollider.h"
#include "physics/scene/QZPWorld.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;
using QZPhysics::PhysicsBody;

// A scene with one physics world on the object "World". Tests hang balls and lines below root and
// then build the world's body list from them with InitializeWorldFromChildren; until that call the
// list does not contain them.
class PhysicsSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = SceneObject::Create("World");
        world = root->AddComponent<QZPWorld>();
        world->world = std::make_shared<QZPhysics::PhysicsWorld>();
        // With no update mode an engine step leaves the world alone, so a test decides itself when
        // physics advances.
        world->updateMode = QZPWorld::UpdateMode::None;
    }

    // The points are in the collider's own frame, not in world space. The collider is added
    // without a body, which is what makes it a wall or a segment of a composite.
    QZPLineCollider* AddLine(SceneObject* parent, const std::string& name, QZPhysics::Vector3 a,
                             QZPhysics::Vector3 b) {
        auto* line = SceneObject::Create(name, parent)->AddComponent<QZPLineCollider>();
        line->line->point1 = a;
        line->line->point2 = b;
        return line;
    }

    // A dynamic ball of radius 0.5 at (x, 0.5, z).
    QZPBody* AddBall(SceneObject* parent, const std::string& name, float x = 0, float z = 0) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->transform().SetPosition({x, 0.5f, z});
        object->AddComponent<QZPSphereCollider>()->sphere->radius = 0.5f;
        auto* body = object->AddComponent<QZPBody>();
        body->body->type = PhysicsBody::PhysicsBodyType::DynamicBody;
        return body;
    }

    // Both helpers read through world->world, so they must not be called after a test has reset
    // it. Indices follow the order in which the scene was walked.
    int BodyCount() const { return world->world->physicsBodies.Count(); }
    PhysicsBody* Body(int i) const { return world->world->physicsBodies[i]; }

    SceneObject* root = nullptr;
    QZPWorld* world = nullptr;
};

// Five objects lie below root's direct children or are one of them, but only three balls count:
// First, then its child BelowFirst, then Deep. The ball under Hidden is active itself and is still
// left out, because the walk does not enter an inactive object.
TEST_F(PhysicsSceneTest, BuildingWalksActiveChildrenParentFirstAndAnInactiveChildHidesItsSubtree) {
    QZPBody* first = AddBall(root, "First");
    QZPBody* below = AddBall(first->gameObject(), "BelowFirst");
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    hidden->SetActive(false);
    AddBall(hidden, "ActiveUnderHidden");
    SceneObject* plain = SceneObject::Create("Plain", root);  // neither component: only walked through
    QZPBody* deep = AddBall(plain, "Deep");

    world->InitializeWorldFromChildren();
    ASSERT_EQ(BodyCount(), 3);
    EXPECT_EQ(Body(0), first->body.get());
    EXPECT_EQ(Body(1), below->body.get());
    EXPECT_EQ(Body(2), deep->body.get());
    // The body takes its shape and the object's pose.
    EXPECT_EQ(first->body->shape, first->GetComponent<QZPSphereCollider>()->sphere);
    EXPECT_EQ(first->body->currentTransform.position, (QZPhysics::Vector3{0, 0.5f, 0}));
}

// The shape and the definitions are compared as pointers, so a later change to the line or to the
// world's default definitions also reaches this body. Only the tag and the position come from the
// scene object.
TEST_F(PhysicsSceneTest, ABareLineColliderBecomesAStaticBodySharingItsLine) {
    SceneObject* child = SceneObject::Create("Wall", root);
    child->SetTag("Cushion");
    child->transform().SetPosition({3, 0, 4});
    auto* line = child->AddComponent<QZPLineCollider>();

    world->InitializeWorldFromChildren();
    ASSERT_EQ(BodyCount(), 1);
    const PhysicsBody& body = *Body(0);
    EXPECT_EQ(body.type, PhysicsBody::PhysicsBodyType::StaticBody);
    EXPECT_EQ(body.shape, line->line);
    EXPECT_EQ(body.tag, "Cushion");
    EXPECT_EQ(body.physicsDefinitions, world->defaultBodyDefinitions);
    EXPECT_EQ(body.currentTransform.position, (QZPhysics::Vector3{3, 0, 4}));
}

// The second build has to replace the list rather than extend it; otherwise the count would be 4.
// The ball keeps the body owned by its component.
TEST_F(PhysicsSceneTest, BuildingTwiceGivesOneBodyPerObject) {
    QZPBody* ball = AddBall(root, "Ball");
    AddLine(root, "Wall", {-1, 0, 0}, {1, 0, 0});
    world->InitializeWorldFromChildren();
    world->InitializeWorldFromChildren();
    ASSERT_EQ(BodyCount(), 2);
    EXPECT_EQ(Body(0), ball->body.get());
    EXPECT_FALSE(Body(1)->isDynamic());
}

TEST_F(PhysicsSceneTest, ACompositeCollectsItsDescendantsSegmentsWhichNeverBecomeBodies) {
    SceneObject* chain = SceneObject::Create("Chain", root);
    chain->transform().SetPosition({10, 0, 0});
    auto* composite = chain->AddComponent<QZPCompositeLineCollider>();
    QZPLineCollider* a = AddLine(chain, "A", {0, 0, 0}, {1, 0, 0});
    // A local offset, which must show up in the collected points of A and of everything below it,
    // whereas the chain's own offset of 10 must not.
    a->transform().SetLocalPosition({0, 0, 2});
    AddLine(a->gameObject(), "UnderA", {0, 0, 0}, {0, 0, 1});
    SceneObject* off = SceneObject::Create("Off", chain);
    off->SetActive(false);
    AddLine(off, "UnderOff", {0, 0, 0}, {5, 0, 0});
    AddLine(chain, "B", {-1, 0, 0}, {-2, 0, 0});

    world->InitializeWorldFromChildren();
    // One body for the whole chain: the line colliders below the composite would each have become
    // a static body without it.
    ASSERT_EQ(BodyCount(), 1);
    auto shape = Body(0)->GetShape<QZPhysics::CompositeLineShape>();
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->lines.Count(), 3);
    // In the chain's axes, in world units, depth-first in child order.
    EXPECT_EQ(shape->lines[0].point1, (QZPhysics::Vector3{0, 0, 2}));
    EXPECT_EQ(shape->lines[0].point2, (QZPhysics::Vector3{1, 0, 2}));
    EXPECT_EQ(shape->lines[1].point2, (QZPhysics::Vector3{0, 0, 3}));
    EXPECT_EQ(shape->lines[2].point2, (QZPhysics::Vector3{-2, 0, 0}));
    // Each access builds anew.
    EXPECT_NE(composite->shape(), composite->shape());
}

TEST_F(PhysicsSceneTest, ABodyWithoutAShapeIsLoggedAndSkippedButItsChildrenAreWalked) {
    SceneObject* bare = SceneObject::Create("Bare", root);
    bare->AddComponent<QZPBody>();
    QZPBody* child = AddBall(bare, "Child");
    // The capture has to exist before the build, since it is the build that logs the message.
    engine::Log::Capture log;
    world->InitializeWorldFromChildren();
    EXPECT_TRUE(log.Contains("Bare has not got any shape"));
    ASSERT_EQ(BodyCount(), 1);
    EXPECT_EQ(Body(0), child->body.get());
}

TEST_F(PhysicsSceneTest, WithoutAWorldNothingHappens) {
    AddBall(root, "Ball");
    world->world.reset();
    // Frame mode makes the engine step at the end really reach the component while it has no
    // world.
    world->updateMode = QZPWorld::UpdateMode::Frame;
    world->InitializeWorldFromChildren();
    world->QZUpdate(0.1f);
    // The fraction is still computed: 0.05 of a fixed step of 0.1 is 0.5.
    EXPECT_FLOAT_EQ(world->UpdateWithTimestep(0.05f), 0.5f);
    engine::Engine::Step(0.1f);
}

// Time is collected until it fills whole steps of 0.1, and the result is the unused part as a
// fraction of a step. A delta of 0.25 runs 2 steps and leaves 0.05, which is 0.5 of a step; a
// delta of 0.1 runs exactly one and leaves nothing.
TEST_F(PhysicsSceneTest, UpdateWithTimestepStepsWhatHasAccumulatedInFixedSteps) {
    struct Case {
        float delta;
        float fraction;
        size_t steps;
        float left;
    };
    // Each step logs one statistics line.
    world->printCollisionStats = true;
    for (const Case& c : {Case{0.05f, 0.5f, 0, 0.05f}, Case{0.25f, 0.5f, 2, 0.05f}, Case{0.1f, 0, 1, 0}}) {
        // Clears the remainder of the previous case, which would otherwise be added to this delta.
        world->SetCurrentTime(0);
        engine::Log::Capture log;
        EXPECT_NEAR(world->UpdateWithTimestep(c.delta), c.fraction, 1e-5f) << c.delta;
        EXPECT_NEAR(world->currentTime(), c.left, 1e-6f) << c.delta;
        size_t steps = 0;
        for (const std::string& line : log.Texts())
            if (line.rfind("BallBall - aabb=", 0) == 0) ++steps;
        EXPECT_EQ(steps, c.steps) << c.delta;
    }
}

// The world has no bodies, so every counter prints as 0 and the whole text can be compared. One
// QZUpdate gives exactly one line.
TEST_F(PhysicsSceneTest, TheStatisticsLineNamesEveryCounter) {
    world->printCollisionStats = true;
    engine::Log::Capture log;
    world->QZUpdate(0.1f);
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_TRUE(
        log.Contains("BallBall - aabb=0,check=0 BallLine - aabb=0,check=0 - Sweep(items:0 checks:0 "
                     "potential:0 sortIter:0)"))
        << log.Texts()[0];
}

// In QZUpdate mode, as in None, an engine step alone moves nothing.
TEST_F(PhysicsSceneTest, OnlyTheSteppingModesMoveTheWorldByThemselves) {
    QZPBody* ball = AddBall(root, "Ball");
    world->InitializeWorldFromChildren();
    for (auto mode : {QZPWorld::UpdateMode::PhysicsStep, QZPWorld::UpdateMode::Frame,
                      QZPWorld::UpdateMode::QZUpdate, QZPWorld::UpdateMode::None}) {
        world->updateMode = mode;
        // Position and velocity are set again for each mode, so movement from an earlier one
        // cannot pass for movement in this one.
        ball->body->currentTransform.position = {0, 0.5f, 0};
        ball->body->myMotion.velocity = {1, 0, 0};
        engine::Engine::Step(0.1f);
        const bool steps = mode == QZPWorld::UpdateMode::PhysicsStep || mode == QZPWorld::UpdateMode::Frame;
        EXPECT_EQ(ball->body->currentTransform.position.x > 0, steps) << static_cast<int>(mode);
    }
}

TEST_F(PhysicsSceneTest, TheBodyCopiesXAndZAtItsObjectsHeightAfterTheFrameAndCanSkipAFrame) {
    QZPBody* ball = AddBall(root, "Ball");
    SceneObject* marker = SceneObject::Create("Marker");
    marker->transform().SetPosition({0, 7, 0});
    // The body's height of 9 differs from the object's 0.5, so a copied y would be noticed.
    ball->body->currentTransform.position = {2, 9, 3};
    ball->skipUpdateForAFrame = true;
    engine::Engine::Step(0.1f);
    EXPECT_EQ(ball->transform().position(), (engine::Vector3{0, 0.5f, 0}));
    // The flag is used up by the frame it skips; the next frame copies the position again without
    // further action.
    EXPECT_FALSE(ball->skipUpdateForAFrame);
    engine::Engine::Step(0.1f);
    EXPECT_EQ(ball->transform().position(), (engine::Vector3{2, 0.5f, 3}));

    // Another object receives the position, at the height of the body's own object.
    ball->positionUpdateTransform = marker;
    ball->body->currentTransform.position = {4, 9, 5};
    engine::Engine::Step(0.1f);
    EXPECT_EQ(marker->transform().position(), (engine::Vector3{4, 0.5f, 5}));
}

TEST_F(PhysicsSceneTest, SyncWithTimeBlendsTowardsThePoseAfterTheStep) {
    QZPBody* ball = AddBall(root, "Ball");
    ball->body->currentTransform.position = {0, 0, 0};
    ball->body->myMotion.velocity = {2, 0, 0};
    // At a speed of 2 the pose after a step of 1 is x = 2, and a blend of 0.25 gives 0.5. The
    // height stays that of the object, although the body is at y = 0.
    ball->SyncKelvoTransformWithTime(1, 0.25f);
    EXPECT_FLOAT_EQ(ball->transform().position().x, 0.5f);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 0.5f);
}

// Only the scale goes into the made shape: (1, 0, 0) becomes (2, 0, 0) and (0, 0, 1) becomes (0,
// 0, 3). The position and the turn of 90 degrees are left out, since they belong to the body's
// transform.
TEST_F(PhysicsSceneTest, CollidersMapTheirPointsIntoTheScaledFrame) {
    QZPLineCollider* line = AddLine(root, "Wall", {1, 0, 0}, {0, 0, 1});
    line->transform().SetPosition({5, 0, 5});
    line->transform().SetLocalScale({2, 2, 3});
    line->transform().SetEulerAngles({0, 90, 0});
    auto made = std::static_pointer_cast<QZPhysics::LineShape>(line->CreateShapeForEngine());
    EXPECT_NEAR(made->point1.x, 2, 1e-5f);
    EXPECT_NEAR(made->point1.z, 0, 1e-5f);
    EXPECT_NEAR(made->point2.x, 0, 1e-5f);
    EXPECT_NEAR(made->point2.z, 3, 1e-5f);
    // The engine shape is a separate object, so the scaling does not alter the points stored in
    // the collider.
    EXPECT_NE(made, line->line);

    QZPBody* ball = AddBall(root, "Ball");
    ball->transform().SetLocalScale({2, 2, 2});
    auto* sphere = ball->GetComponent<QZPSphereCollider>();
    sphere->sphere->position = {0, 0, 1};
    sphere->sphere->mass = 3;
    auto madeSphere = std::static_pointer_cast<QZPhysics::SphereShape>(sphere->CreateShapeForEngine());
    EXPECT_NEAR(madeSphere->position.z, 2, 1e-5f);
    // The offset of the sphere is doubled by the scale, but its radius is not.
    EXPECT_EQ(madeSphere->radius, 0.5f);
    EXPECT_EQ(madeSphere->mass, 3);
}

TEST_F(PhysicsSceneTest, FittingToTheMeshLaysTheSegmentOnTheLongestAxisAndTheSphereOnTheBounds) {
    QZPLineCollider* line = AddLine(root, "Wall", {9, 9, 9}, {9, 9, 9});
    line->SetParamsFromMesh();  // no mesh renderer: unchanged
    EXPECT_EQ(line->line->point1, (QZPhysics::Vector3{9, 9, 9}));
    // The bounds are a centre and half sizes. x and y tie at 2 and the segment goes along x, from
    // -2 to 2.
    line->gameObject()->AddComponent<engine::MeshRenderer>()->bounds = {{0, 0, 0}, {2, 2, 1}};
    line->SetParamsFromMesh();
    EXPECT_EQ(line->line->point1, (QZPhysics::Vector3{-2, 0, 0}));
    EXPECT_EQ(line->line->point2, (QZPhysics::Vector3{2, 0, 0}));

    QZPBody* ball = AddBall(root, "Ball", 1, 1);
    ball->gameObject()->AddComponent<engine::MeshRenderer>()->bounds = {{1, 1, 2}, {0.3f, 0.7f, 0.2f}};
    auto* sphere = ball->GetComponent<QZPSphereCollider>();
    sphere->SetParamsFromMesh();
    // The ball's object is at (1, 0.5, 1) and the bounds' centre at (1, 1, 2), which leaves (0,
    // 0.5, 1) as the sphere's offset. The radius is the largest half size, 0.7.
    EXPECT_NEAR(sphere->sphere->position.y, 0.5f, 1e-6f);
    EXPECT_NEAR(sphere->sphere->position.z, 1, 1e-6f);
    EXPECT_EQ(sphere->sphere->radius, 0.7f);
}

TEST_F(PhysicsSceneTest, ShapesDrawThemselvesInTheirColoursAndKeepTheDrawingColour) {
    AddLine(root, "Wall", {0, 0, 0}, {1, 0, 0});
    // The recorder must be alive while the shapes draw, as the checks read what it collected.
    PhysicsGizmos::Recorder drawn;
    // A colour other than the line's green, so that the last check notices a shape that does not
    // put the drawing colour back.
    PhysicsGizmos::SetColor(engine::Color::gray());
    root->GetComponentInChildren<QZPLineCollider>()->OnDrawGizmos();
    AddBall(root, "Ball")->GetComponent<QZPSphereCollider>()->OnDrawGizmos();
    ASSERT_EQ(drawn.lines.size(), 1u);
    EXPECT_EQ(drawn.lines[0].color, engine::Color::green());
    ASSERT_EQ(drawn.spheres.size(), 1u);
    EXPECT_EQ(drawn.spheres[0].radius, 0.5f);
    EXPECT_EQ(PhysicsGizmos::color(), engine::Color::gray());
}

// The test bench: impulses, the per-step stepping and the preview.
class PhysicsBenchTest : public PhysicsSceneTest {
protected:
    PhysicsEngineTest* AddBench() {
        SceneObject* object = SceneObject::Create("Bench");
        // The object is inactive before the component is added, so the bench does not start until
        // a test activates it. That leaves time to set the world and the impulses.
        object->SetActive(false);
        auto* bench = object->AddComponent<PhysicsEngineTest>();
        bench->world = world;
        return bench;
    }
};

TEST_F(PhysicsBenchTest, AnImpulseByAngleAndStrengthPushesAlongTheTurnedForward) {
    QZPBody* ball = AddBall(root, "Ball");
    PhysicsEngineTest::ImpulseDefinition impulse;
    impulse.body = ball;
    impulse.useAngleStrength = true;
    // A turn of 90 degrees about the vertical takes forward, +z, to +x, so a strength of 2 gives
    // the force (2, 0, 0).
    impulse.angle = 90;
    impulse.strength = 2;
    impulse.impulseTime = 0.1f;
    const engine::Vector3 force = impulse.Force();
    EXPECT_NEAR(force.x, 2, 1e-6f);
    EXPECT_NEAR(force.y, 0, 1e-6f);
    EXPECT_NEAR(force.z, 0, 1e-6f);
    // The world is not built in this test, so the body gets its shape here by hand before the
    // force is applied.
    ball->body->shape = ball->GetComponent<QZPSphereCollider>()->sphere;
    impulse.Apply();

    // A second body with the same shape gets the same force through ApplyForce directly. The
    // motions are compared exactly, so Apply has to pass on the same arguments.
    PhysicsBody twin;
    twin.type = PhysicsBody::PhysicsBodyType::DynamicBody;
    twin.shape = ball->body->shape;
    twin.ApplyForce({force.x, force.y, force.z}, {0, 0, 0}, 0.1f, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(ball->body->myMotion, twin.myMotion);
    EXPECT_GT(ball->body->myMotion.velocity.x, 0);
}

// The amplitude becomes the velocity itself, without regard to mass or impulse time, and replaces
// the previous motion instead of adding to it.
TEST_F(PhysicsBenchTest, ADirectImpulseSetsTheVelocityAndStopsTheSpin) {
    QZPBody* ball = AddBall(root, "Ball");
    ball->body->myMotion.angularVelocity = {1, 2, 3};
    PhysicsEngineTest::ImpulseDefinition impulse;
    impulse.body = ball;
    impulse.applyForceDirectly = true;
    impulse.forceAmplitude = 4;
    impulse.Apply();
    EXPECT_EQ(ball->body->myMotion.velocity, (QZPhysics::Vector3{0, 0, 4}));
    EXPECT_EQ(ball->body->myMotion.angularVelocity, QZPhysics::Vector3::zero());

    // Without a target nothing happens.
    PhysicsEngineTest::ImpulseDefinition none;
    none.applyForceDirectly = true;
    none.Apply();
    // The earlier target is detached and the amplitude changed to 9, so a push that still reached
    // the ball would replace its velocity of 4.
    impulse.body = nullptr;
    impulse.forceAmplitude = 9;
    impulse.Apply();
    EXPECT_EQ(ball->body->myMotion.velocity, (QZPhysics::Vector3{0, 0, 4}));
}

TEST_F(PhysicsBenchTest, TheBenchBuildsTheWorldAppliesItsImpulsesAndStepsEachPhysicsStep) {
    QZPBody* ball = AddBall(root, "Ball");
    PhysicsEngineTest* bench = AddBench();
    PhysicsEngineTest::ImpulseDefinition push;
    push.body = ball;
    push.applyForceDirectly = true;
    push.forceAmplitude = 1;
    // The list stores a copy, so the impulse must be complete before it is added.
    bench->impulses.push_back(push);
    // Activation alone builds the world and applies the impulses: the three checks that follow run
    // before any engine step.
    bench->gameObject()->SetActive(true);
    EXPECT_EQ(bench->myTestWorld, world->world);
    ASSERT_EQ(BodyCount(), 1);
    EXPECT_EQ(ball->body->myMotion.velocity.z, 1);
    engine::Engine::Step(0.1f);
    // The world's own update mode is still None, so the movement comes from the bench stepping it.
    EXPECT_GT(ball->body->currentTransform.position.z, 0);
}

TEST_F(PhysicsBenchTest, ThePreviewDrawsOnePathLinePerStepOfEachMovingBodyAtTheBenchsHeight) {
    QZPBody* ball = AddBall(root, "Ball");
    // Far enough away at z = 50 that the ball, covering 1 unit in the preview, never meets it.
    AddLine(root, "Wall", {-1, 0, 50}, {1, 0, 50});
    PhysicsEngineTest* bench = AddBench();
    bench->gameObject()->transform().SetPosition({0, 3, 0});
    PhysicsEngineTest::ImpulseDefinition push;
    push.body = ball;
    push.applyForceDirectly = true;
    push.forceAmplitude = 1;
    bench->impulses.push_back(push);
    bench->drawSymulationLines = true;
    bench->printCollisionStats = true;

    PhysicsGizmos::Recorder drawn;
    engine::Log::Capture log;
    // The bench stays inactive here; the preview is called directly and does its own building and
    // pushing. The argument tells it whether the game is playing.
    bench->OnDrawGizmos(false);
    ASSERT_EQ(drawn.lines.size(), 10u);  // ceil(1 / 0.1) steps, the static wall skipped
    for (const auto& line : drawn.lines) {
        EXPECT_EQ(line.color, engine::Color::white());
        EXPECT_EQ(line.from.y, 3);
        EXPECT_EQ(line.to.y, 3);
    }
    // At speed 1, ten steps of 0.1 end at z = 1.
    EXPECT_NEAR(drawn.lines[9].from.z, 1, 1e-5f);  // the predicted end of the last step
    EXPECT_TRUE(log.ContainsSubstring("BallBall - aabb="));
    // The preview prints only the pair counters, without the sweep part that the world's own
    // statistics line has.
    EXPECT_FALSE(log.ContainsSubstring("sortIter"));

    // Without a positive step it only rebuilds, pushes and attaches the markers.
    drawn.Clear();
    bench->deltaTime = 0;
    bench->OnDrawGizmos(false);
    EXPECT_TRUE(drawn.lines.empty());
    EXPECT_EQ(ball->body->myMotion.velocity.z, 1);
    // This is the second preview call, and there is still one handler: attaching again must not
    // leave the first one behind as well.
    EXPECT_EQ(world->world->onCollision.Count(), 1u);
    // While the game plays it only detaches them.
    bench->OnDrawGizmos(true);
    EXPECT_EQ(world->world->onCollision.Count(), 0u);
}

TEST_F(PhysicsBenchTest, TheMemoryBenchMakesItsWorldOfDefaultSpheresAndCastsOnlyWhenAsked) {
    auto* bench = SceneObject::Create("Memory")->AddComponent<PhysicsEngineMemoryTest>();
    // The object is active from the start, so the next engine step initialises the bench. Casting
    // is off by default, and this number has no effect until it is switched on.
    bench->sphereCastTimes = 5;
    engine::Engine::Step(0.1f);
    ASSERT_TRUE(bench->world);
    EXPECT_TRUE(bench->world->useBroadPhase);
    ASSERT_EQ(bench->world->physicsBodies.Count(), 20);
    for (int i = 0; i < 20; ++i) {
        const PhysicsBody& body = *bench->world->physicsBodies[i];
        EXPECT_FALSE(body.isDynamic());
        EXPECT_EQ(body.currentTransform.position, QZPhysics::Vector3::zero());
        auto sphere = body.GetShape<QZPhysics::SphereShape>();
        ASSERT_TRUE(sphere);
        EXPECT_EQ(sphere->radius, 0);
        // All spheres share one definitions object, so changing it changes every body.
        EXPECT_EQ(body.physicsDefinitions, bench->defaultBodyDefinition);
    }
    // The casts show in the engine's counters of ball-ball tests.
    auto tests = [] {
        const auto& stats = QZPhysics::CollisionDetection::stats;
        // A ball-ball test ends either in the full check or in the early rejection by bounding
        // boxes. Adding both counters gives the number of tests whatever their outcome.
        return stats.ballBallCheck + stats.ballBallAABBFail;
    };
    // The counters are shared by the whole process, so only differences mean anything.
    const int before = tests();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(tests(), before);
    bench->sphereCastOnUpdate = true;
    engine::Engine::Step(0.1f);
    // 5 casts against 20 bodies add 100 tests.
    EXPECT_EQ(tests(), before + 5 * 20);

    // Again: the same world, refilled.
    QZPhysics::PhysicsWorld* same = bench->world.get();
    bench->numBodies = 3;
    bench->InitWithBodies();
    EXPECT_EQ(bench->world.get(), same);
    // The refill drops the previous 20 bodies first; otherwise there would be 23.
    EXPECT_EQ(bench->world->physicsBodies.Count(), 3);
}

}  // namespace
