/*
 * Drives the engine's physics in fixed steps and checks motion, contacts, triggers, queries and
 * lifetime against values worked out by hand. A test builds its scene with the fixture's helpers,
 * advances it with Steps, then reads the bodies or the strings that Listener components gathered
 * from the callbacks. The world, gravity and time scale are shared by the whole process, so tests
 * that need a second scene call Engine::Reset before building it. Pointers taken before a reset
 * are not used after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Fifty of these steps make one second, so a body at speed v covers v * 0.02 in a step. Most
// expected positions below come from that product.
constexpr float kStep = 0.02f;

// Records the physics callbacks its object hears.
class Listener : public Component {
public:
    // Belongs to the component and goes when the object is destroyed. A test whose object dies
    // midway must read sink instead.
    std::vector<std::string> events;
    // One vector may be shared by several listeners, which then gives a single order of events
    // across objects.
    std::shared_ptr<std::vector<std::string>> sink;  // outlives the listener
    std::function<void(Collider&)> onTriggerEnter;
    // This and the two fields below describe the latest collision enter only. They are overwritten
    // by each new one and untouched by exits and triggers.
    SceneObject* lastCollisionWith = nullptr;
    Vector3 lastNormal;
    std::vector<ContactPoint> lastContacts;

protected:
    // The sink gets its copy first because the second push moves the string away; in the other
    // order the sink would receive a moved-from string.
    void Record(std::string e) {
        if (sink) sink->push_back(e);
        events.push_back(std::move(e));
    }
    void OnTriggerEnter(Collider& other) override {
        Record("enter:" + other.name());
        // Runs after the event is recorded, since the hook may destroy or deactivate an object and
        // the enter must still be counted.
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Record("exit:" + other.name()); }
    void OnCollisionEnter(const Collision& c) override {
        Record("hit:" + c.gameObject->name());
        lastCollisionWith = c.gameObject;
        // With no contacts there is no element 0 to read, so lastNormal keeps its earlier value
        // while lastContacts becomes empty.
        if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
        lastContacts = c.contacts;
    }
    void OnCollisionExit(const Collision& c) override { Record("left:" + c.gameObject->name()); }
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    // Makes an object without a Rigidbody, so the box is static unless the caller adds a body. The
    // size goes to the collider and the transform's scale is left alone, so a box at z = -5 with
    // depth 2 spans z = -6 to -4.
    static SceneObject* Box(const std::string& name, Vector3 center, Vector3 size, bool trigger = false) {
        auto* o = SceneObject::Create(name);
        o->transform().SetPosition(center);
        auto* box = o->AddComponent<BoxCollider>(size);
        box->SetIsTrigger(trigger);
        return o;
    }
    // A floor whose top is at y = 0, 40 x 40 around (x, z).
    static SceneObject* Floor(float x = 0, float z = 0, const std::string& name = "Floor") {
        return Box(name, {x, -0.5f, z}, {40, 1, 40});
    }
    // Returns the body rather than the object; callers reach the object through gameObject(). With
    // the default radius of 0.5, a centre at y = 0.5 just touches the top of Floor. The body
    // starts dynamic and under gravity, and tests switch either off where it would disturb the
    // result.
    static Rigidbody* Ball(const std::string& name, Vector3 position, float radius = 0.5f, float mass = 1) {
        auto* o = SceneObject::Create(name);
        o->transform().SetPosition(position);
        o->AddComponent<SphereCollider>(radius);
        auto* body = o->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(kStep);
    }
};

TEST_F(PhysicsTest, SphereOnFlatFloorKeepsItsSpeedWithoutForce) {
    Floor();
    auto* ball = Ball("ball", {0, 0.5f, 0});
    Steps(5);  // settle on the floor
    ball->SetVelocity({0, 0, -5});
    Steps(1);
    EXPECT_NEAR(ball->velocity().z, -5.0f, 1e-4f);
    EXPECT_NEAR(ball->velocity().y, 0.0f, 1e-3f);
    // With the step above this makes 100 steps, or 2 s at speed 5: 10 units, still well inside the
    // floor's edge at z = -20.
    Steps(99);  // two seconds in all: no damping, no rolling friction, no sleep
    EXPECT_NEAR(ball->velocity().z, -5.0f, 1e-4f);
    EXPECT_NEAR(ball->position().z, -10.0f, 0.01f);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);
    // The ball slides without starting to turn, because contact between default surfaces applies
    // no friction.
    EXPECT_NEAR(ball->angularVelocity().Magnitude(), 0.0f, 1e-4f);
}

// A game-side rolling friction (a constant force against the motion, zeroed where it would reverse it)
// is all that slows a ball: launched at sqrt(2 mu g d) it stops d further on.
TEST_F(PhysicsTest, BallUnderItsOwnRollingFrictionStopsAtTheTarget) {
    // Takes mu * g * dt = 0.5 * 9.81 * 0.02 = 0.0981 off the speed in each step. The mass cancels
    // out, so the odd mass of 1.3 must not change the stopping distance.
    struct Friction : Component {
        Rigidbody* body = nullptr;
        float mu = 0.5f;
        void FixedUpdate() override {
            Vector3 v = body->velocity();
            float g = Physics::Gravity().Magnitude();
            float f = mu * body->mass() * g;
            // Below one step's loss of 0.0981 the force would push the ball backwards and it would
            // jitter about zero, so the velocity is set to zero instead.
            if (v.Magnitude() < f * Time::DeltaTime() / body->mass())
                body->SetVelocity(Vector3::zero());
            else
                body->AddForce(v.Normalized() * -f);
        }
    };
    Floor();
    auto* ball = Ball("ball", {0, 0.5f, 0}, 0.5f, 1.3f);
    // FixedUpdate dereferences body, so it has to be set before the first step runs.
    ball->gameObject()->AddComponent<Friction>()->body = ball;
    Steps(3);
    float speed = std::sqrt(2 * 0.5f * 9.81f * 10);
    EXPECT_NEAR(speed, 9.905f, 1e-3f);
    ball->SetVelocity({0, 0, -speed});
    // Stopping takes 9.905 / 4.905 = 2.02 s, about 101 steps. The remaining steps check that the
    // ball then stays at rest.
    Steps(150);
    EXPECT_LT(ball->velocity().Magnitude(), 1e-4f);
    // The formula is for continuous motion, while the simulation moves in steps. The tolerance is
    // one step's travel at launch speed, 9.905 * 0.02 = 0.198.
    EXPECT_NEAR(ball->position().z, -10.0f, speed * kStep);
}

TEST_F(PhysicsTest, SlowBallIsNeverPutToSleep) {
    Floor();
    auto* ball = Ball("ball", {0, 0.5f, 0});
    Steps(5);
    ball->SetVelocity({0.02f, 0, 0});
    Steps(300);  // six seconds below any sleeping threshold
    EXPECT_NEAR(ball->velocity().x, 0.02f, 1e-4f);
    // 0.02 units per second for 6 s gives 0.12. A body put to sleep on the way would fall short of
    // that.
    EXPECT_NEAR(ball->position().x, 0.12f, 0.002f);
}

TEST_F(PhysicsTest, ForcesChangeVelocityForOneStepOnly) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity change along x for F = 4, m = 2, dt = 0.02
    };
    // Only Force uses both mass and time: 4 * 0.02 / 2 = 0.04. Acceleration leaves out the mass
    // and gives 0.08, Impulse leaves out the time and gives 4 / 2 = 2, and VelocityChange adds the
    // 4 as it is.
    for (Case c : {Case{ForceMode::Force, 4 * kStep / 2}, Case{ForceMode::Acceleration, 4 * kStep},
                   Case{ForceMode::Impulse, 2.0f}, Case{ForceMode::VelocityChange, 4.0f}}) {
        // Each mode starts in an empty world; otherwise the earlier ball would share the spot and
        // collide with the new one.
        Engine::Reset();
        auto* ball = Ball("ball", {0, 10, 0}, 0.5f, 2);
        ball->SetUseGravity(false);
        ball->SetVelocity({1, 0, 0});
        ball->AddForce({4, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(ball->velocity().x, 1 + c.expected, 1e-5f) << static_cast<int>(c.mode);
        Steps(1);  // cleared after the step
        EXPECT_NEAR(ball->velocity().x, 1 + c.expected, 1e-5f) << static_cast<int>(c.mode);
    }
}

TEST_F(PhysicsTest, GravityIsAVectorAndCanBeSwitchedPerBody) {
    Physics::SetGravity({0, -5, 0});
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -5, 0));
    auto* falling = Ball("falling", {0, 10, 0});
    auto* floating = Ball("floating", {5, 10, 0});
    floating->SetUseGravity(false);
    Steps(1);
    // One step of the new gravity gives -5 * 0.02 = -0.1.
    EXPECT_NEAR(falling->velocity().y, -5 * kStep, 1e-5f);
    // Compared exactly, as is the position: with gravity off nothing acts on this body, so not
    // even rounding may change it.
    EXPECT_EQ(floating->velocity(), Vector3::zero());
    EXPECT_EQ(floating->position(), Vector3(5, 10, 0));

    Vector3 before = falling->position();
    falling->SetUseGravity(false);  // keeps position and velocity
    EXPECT_EQ(falling->position(), before);
    EXPECT_NEAR(falling->velocity().y, -5 * kStep, 1e-5f);
    Steps(1);
    EXPECT_NEAR(falling->velocity().y, -5 * kStep, 1e-5f);

    // Gravity is global, so a reset has to bring back the default or the -5 would reach whatever
    // runs next.
    Engine::Reset();
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
}

TEST_F(PhysicsTest, KinematicBodyIsNotMovedAndSwitchingKeepsThePosition) {
    Floor();
    // A sphere of radius 0.5 like the ball, so the two touch when their centres are 1 apart, with
    // the ball at z = -2.
    auto* wall = Ball("kinematic", {0, 0.5f, -3});
    wall->SetIsKinematic(true);
    wall->SetVelocity({0, 0, 3});  // ignored while kinematic
    auto* ball = Ball("ball", {0, 0.5f, 0});
    ball->SetVelocity({0, 0, -6});
    // One second at speed 6 would carry the ball to z = -6 if nothing were in its way.
    Steps(50);
    EXPECT_EQ(wall->position(), Vector3(0, 0.5f, -3));
    EXPECT_EQ(wall->velocity(), Vector3::zero());
    EXPECT_GT(ball->position().z, -2.0f);  // it was stopped by the kinematic body

    wall->transform().SetPosition({0, 3, -3});  // kinematic bodies follow their transform
    Steps(1);
    EXPECT_EQ(wall->position(), Vector3(0, 3, -3));
    wall->SetIsKinematic(false);
    EXPECT_EQ(wall->position(), Vector3(0, 3, -3));
    Steps(1);
    EXPECT_LT(wall->velocity().y, 0.0f);  // dynamic again: it falls
    // Taken after the fall has begun, so the check below shows that switching to kinematic keeps
    // the current pose and does not return to an earlier one.
    Vector3 held = wall->position();
    wall->SetIsKinematic(true);
    EXPECT_EQ(wall->position(), held);
    Steps(10);
    EXPECT_EQ(wall->position(), held);
}

TEST_F(PhysicsTest, TransformSetFromOutsideTeleportsTheBody) {
    Floor();
    auto* ball = Ball("ball", {0, 0.5f, 0});
    Steps(2);
    ball->SetVelocity({1, 0, 0});
    // Written to the transform, not to the body. The next step takes the pose over, keeps the
    // velocity, and then moves the ball on by 1 * 0.02 to x = 5.02.
    ball->transform().SetPosition({5, 0.5f, 5});
    Steps(1);
    EXPECT_NEAR(ball->position().x, 5 + kStep, 1e-4f);
    EXPECT_NEAR(ball->position().z, 5.0f, 1e-4f);
    EXPECT_NEAR(ball->velocity().x, 1.0f, 1e-4f);
    // No step follows before the raycast, so the query must already see the new pose. The ray
    // comes down on the ball's top at 0.5 + 0.5 = 1; had the ball stayed behind, it would reach
    // the floor at 0.
    ball->SetPosition({-5, 0.5f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({-5, 5, 0}, Vector3::down()), hit));
    EXPECT_EQ(hit.rigidbody, ball);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, NonFiniteInputIsRefusedAndLogged) {
    auto* ball = Ball("ball", {0, 10, 0});
    ball->SetUseGravity(false);
    ball->SetVelocity({1, 2, 3});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Opened after the valid setup, so that its lines come from the refused calls alone.
    Log::Capture capture;
    ball->SetVelocity({nan, 0, 0});
    ball->SetAngularVelocity({0, inf, 0});
    ball->AddForce({0, 0, inf});
    ball->AddForce({nan, 0, 0}, ForceMode::Impulse);
    ball->SetPosition({0, nan, 0});
    ball->SetMass(-1);
    ball->SetMass(nan);
    // One line for each refused call: two velocities, two forces, one position and two masses. The
    // old values must all remain.
    EXPECT_EQ(capture.Lines().size(), 7u);
    EXPECT_EQ(ball->velocity(), Vector3(1, 2, 3));
    EXPECT_EQ(ball->angularVelocity(), Vector3::zero());
    EXPECT_EQ(ball->position(), Vector3(0, 10, 0));
    EXPECT_EQ(ball->mass(), 1.0f);
    // A refused force that had been stored anyway would show up only when a step applies it.
    Steps(1);
    EXPECT_NEAR(ball->velocity().x, 1.0f, 1e-6f);

    // A transform made non-finite from outside goes back to the body's pose.
    Vector3 good = ball->position();
    // The transform accepts this value, so the bad pose is found during the step. The body then
    // goes on from its own last pose, x = 0.02, and ends at 0.04.
    ball->transform().SetPosition({inf, 0, 0});
    Steps(1);
    EXPECT_TRUE(ball->position().IsFinite());
    EXPECT_NEAR(ball->position().x, good.x + kStep, 1e-4f);
    EXPECT_TRUE(capture.ContainsSubstring("not finite"));
}

TEST_F(PhysicsTest, TriggerReportsEnterAndExitOnceEachWithTheOtherObject) {
    Floor();
    auto* volume = Box("Volume", {0, 0.5f, -5}, {4, 2, 2}, true);
    auto* heard = volume->AddComponent<Listener>();
    auto* ball = Ball("ball", {0, 0.5f, 0});
    auto* ballHeard = ball->gameObject()->AddComponent<Listener>();
    Steps(2);
    ball->SetVelocity({0, 0, -6});
    // Two seconds at speed 6 end near z = -12. The volume spans z = -6 to -4, so the ball is clear
    // of it once past z = -6.5 and the exit has been told.
    Steps(100);
    ASSERT_LT(ball->position().z, -8.0f);  // through the volume: a trigger stops nothing
    EXPECT_EQ(heard->events, (std::vector<std::string>{"enter:ball", "exit:ball"}));
    std::vector<std::string> ballTriggers;
    // The ball also hears its collision with the floor, so only the trigger events are kept for
    // the comparison.
    for (auto& e : ballHeard->events)
        if (e.rfind("enter:", 0) == 0 || e.rfind("exit:", 0) == 0) ballTriggers.push_back(e);
    EXPECT_EQ(ballTriggers, (std::vector<std::string>{"enter:Volume", "exit:Volume"}));
}

TEST_F(PhysicsTest, StaticCollidersDoNotTriggerAndKinematicBodiesDo) {
    auto* volume = Box("Volume", {0, 0, 0}, {4, 4, 4}, true);
    auto* heard = volume->AddComponent<Listener>();
    Box("Static", {0, 0, 0}, {1, 1, 1});
    // Starts far above the volume, so the first two steps test the static box alone although it
    // overlaps the volume completely.
    auto* held = Ball("held", {0, 10, 0});
    held->SetIsKinematic(true);
    Steps(2);
    EXPECT_TRUE(heard->events.empty());
    // Moving a kinematic body through its transform is enough to raise the enter. The second step
    // still overlaps but adds no further event.
    held->transform().SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_EQ(heard->events, (std::vector<std::string>{"enter:held"}));
}

TEST_F(PhysicsTest, CollisionEnterNamesTheOtherObject) {
    Floor();
    auto* ball = Ball("ball", {0, 2, 0});
    auto* heard = ball->gameObject()->AddComponent<Listener>();
    // Falling 1.5 units takes about 0.55 s, or 28 steps. The rest show that a resting ball does
    // not report the floor again.
    Steps(50);
    EXPECT_EQ(heard->events, (std::vector<std::string>{"hit:Floor"}));
    EXPECT_EQ(heard->lastCollisionWith, SceneObject::Find("Floor"));
    EXPECT_NEAR(heard->lastNormal.y, 1.0f, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, BodyDestroyedInsideACallbackGetsNoMoreCallbacks) {
    Floor();
    // Both volumes fill the same space, so the ball reaches them in the same step and the second
    // could still report it after the first has destroyed it.
    auto* first = Box("First", {0, 0.5f, -3}, {4, 2, 2}, true)->AddComponent<Listener>();
    auto* second = Box("Second", {0, 0.5f, -3}, {4, 2, 2}, true)->AddComponent<Listener>();
    auto* ball = Ball("ball", {0, 0.5f, 0});
    auto ballLog = std::make_shared<std::vector<std::string>>();
    // The ball's own listener dies with it, so its events are read from this shared vector.
    ball->gameObject()->AddComponent<Listener>()->sink = ballLog;
    auto destroyOther = [](Collider& other) { Object::Destroy(other.gameObject()); };
    first->onTriggerEnter = destroyOther;
    second->onTriggerEnter = destroyOther;
    // Counts are compared with this one, so the test does not depend on how many bodies the scene
    // itself holds.
    int before = Physics::BodyCount();
    Steps(2);
    ball->SetVelocity({0, 0, -10});
    // Turns false once the object is destroyed, which ends the loop below. The raw ball pointer
    // gives no such sign and must not be used after that.
    Ref<SceneObject> ballObject(ball->gameObject());
    // The ball touches the volumes at z = -1.5, about 8 steps away at 0.2 a step, so 40 is only an
    // upper bound.
    for (int i = 0; i < 40 && ballObject; ++i) Steps(1);
    EXPECT_FALSE(ballObject);
    // The sum is checked because either volume may be told first; just one of them may hear the
    // ball.
    EXPECT_EQ(first->events.size() + second->events.size(), 1u);
    std::vector<std::string> ballTriggers;
    for (auto& e : *ballLog)
        if (e.rfind("hit:", 0) != 0) ballTriggers.push_back(e);
    EXPECT_TRUE(ballTriggers.size() <= 1u);  // only what it heard before the volume destroyed it
    // Leaves time for a late enter or exit about the dead body to appear.
    Steps(5);
    EXPECT_EQ(first->events.size() + second->events.size(), 1u);
    EXPECT_EQ(Physics::BodyCount(), before - 1);
}

TEST_F(PhysicsTest, DeactivatedObjectLeavesTheWorldAndComesBack) {
    Floor();
    auto* volume = Box("Volume", {0, 0.5f, 0}, {4, 2, 4}, true)->AddComponent<Listener>();
    auto* ball = Ball("ball", {0, 0.5f, 0});
    // The ball starts inside the volume, so this runs in the first step, while callbacks are being
    // delivered.
    volume->onTriggerEnter = [](Collider& other) { other.gameObject()->SetActive(false); };
    int before = Physics::BodyCount();
    Steps(1);
    EXPECT_EQ(volume->events, (std::vector<std::string>{"enter:ball"}));
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(Physics::BodyCount(), before - 1);
    Steps(5);  // no exit for a body that left the world
    EXPECT_EQ(volume->events, (std::vector<std::string>{"enter:ball"}));

    // Without this the hook would deactivate the ball again as soon as it came back.
    volume->onTriggerEnter = nullptr;
    ball->gameObject()->SetActive(true);
    // The body is back in the world as soon as the object is active, before any step runs.
    EXPECT_EQ(Physics::BodyCount(), before);
    Steps(1);
    // The second enter shows that the earlier touch was forgotten when the body left; a remembered
    // pair would stay silent.
    EXPECT_EQ(volume->events, (std::vector<std::string>{"enter:ball", "enter:ball"}));
}

TEST_F(PhysicsTest, TimeScaleZeroFreezesBodies) {
    Floor();
    auto* ball = Ball("ball", {0, 0.5f, 0});
    Steps(2);
    ball->SetVelocity({3, 0, 0});
    Vector3 at = ball->position();
    // The steps still run but move nothing, and the velocity survives: the first step at normal
    // scale covers 3 * 0.02 = 0.06.
    Time::SetTimeScale(0);
    Steps(20);
    EXPECT_EQ(ball->position(), at);
    Time::SetTimeScale(1);
    Steps(1);
    EXPECT_NEAR(ball->position().x, at.x + 3 * kStep, 1e-4f);
}

TEST_F(PhysicsTest, RoutineWaitingForFixedUpdateResumesAfterTheStep) {
    struct Waiter : Component {
        Rigidbody* body = nullptr;
        float seen = 0;
        Routine Watch() {
            body->SetVelocity({1, 0, 0});
            // The velocity is set before this point and the position read after it. Resuming
            // before the physics step would read 0 instead of 0.02.
            co_yield WaitForFixedUpdate{};
            seen = body->position().x;
        }
    };
    auto* ball = Ball("ball", {0, 10, 0});
    ball->SetUseGravity(false);
    auto* waiter = ball->gameObject()->AddComponent<Waiter>();
    waiter->body = ball;
    waiter->StartRoutine(waiter->Watch());
    Steps(1);
    EXPECT_NEAR(waiter->seen, kStep, 1e-5f);
}

TEST_F(PhysicsTest, CallbacksComeBetweenFixedUpdateAndTheFixedUpdateRoutines) {
    struct Order : Component {
        std::vector<std::string>* log = nullptr;
        void FixedUpdate() override { log->push_back("FixedUpdate"); }
        void OnTriggerEnter(Collider&) override { log->push_back("OnTriggerEnter"); }
        void Update() override { log->push_back("Update"); }
        Routine AfterStep() {
            co_yield WaitForFixedUpdate{};
            log->push_back("routine");
        }
    };
    std::vector<std::string> log;
    auto* order = Box("Volume", {0, 0, 0}, {2, 2, 2}, true)->AddComponent<Order>();
    // Must be set before the first step, because FixedUpdate writes through it.
    order->log = &log;
    // Starts inside the volume, so the trigger fires in the one step that the test runs.
    Ball("ball", {0, 0, 0})->SetUseGravity(false);
    order->StartRoutine(order->AfterStep());
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "OnTriggerEnter", "routine", "Update"}));
}

TEST_F(PhysicsTest, TwoCourtsApartDoNotInteract) {
    Floor(0, 0, "Floor0");
    Floor(100, 0, "Floor1");
    auto* a = Ball("a", {0, 0.5f, 0});
    auto* b = Ball("b", {100, 0.5f, 0});
    // Stands only in the second court, at the same z that a passes in its own. Bodies from
    // different courts meeting by mistake would change a's speed.
    auto* target = Ball("target", {100, 0.5f, -4});
    auto* heardA = a->gameObject()->AddComponent<Listener>();
    Steps(2);
    a->SetVelocity({0, 0, -5});
    b->SetVelocity({0, 0, -5});
    // 1.2 s at speed 5 is 6 units, while b meets the target after 3, when the centres are 1 apart.
    Steps(60);
    // Only b's court has a target ball; a rolls on undisturbed.
    EXPECT_NEAR(a->velocity().z, -5.0f, 1e-4f);
    EXPECT_LT(target->position().z, -4.01f);
    for (auto& e : heardA->events) EXPECT_EQ(e, "hit:Floor0");
}

// At speed 18 a ball moves 0.36 in a step. The small one is 0.2 across and the wall 0.02 thick, so
// it could be in front of the wall at one step and behind it at the next without ever overlapping
// it.
TEST_F(PhysicsTest, FastBallDoesNotPassThroughAThinWall) {
    for (float radius : {0.1f, 0.5f}) {
        Engine::Reset();
        // Comes after the reset, which would put the default gravity back.
        Physics::SetGravity(Vector3::zero());
        Box("Wall", {0, 0, -3}, {10, 10, 0.02f});
        auto* ball = Ball("ball", {0, 0, 0}, radius);
        ball->SetVelocity({0, 0, -18});
        for (int i = 0; i < 50; ++i) {
            Steps(1);
            // Tested after every step, so a failure names the step in which the ball got through.
            ASSERT_GT(ball->position().z, -3.0f) << "radius " << radius << " step " << i;
        }
    }
}

TEST_F(PhysicsTest, MaterialsGiveFrictionAndBounce) {
    auto* floor = Floor();
    // The first number acts as friction, the second as bounce. This floor has no bounce of its
    // own, so the bouncy ball's 1 has to prevail when the two are combined; an average of 0.5
    // would return the ball only to about y = 1.1.
    floor->GetComponent<Collider>()->SetMaterial({1, 0});
    auto* bouncy = Ball("bouncy", {0, 3, 0});
    bouncy->gameObject()->GetComponent<Collider>()->SetMaterial({0, 1});
    auto* dead = Ball("dead", {5, 3, 0});
    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        // Heights count only after the first landing, otherwise the starting height of 3 would
        // pass as the rebound.
        if (bouncy->position().y < 0.6f) landed = true;
        if (landed) highest = std::max(highest, bouncy->position().y);
    }
    EXPECT_GT(highest, 2.0f);  // back up most of the way
    EXPECT_NEAR(dead->position().y, 0.5f, 0.02f);

    // Friction on both surfaces slows a sliding ball; the default surface does not.
    Engine::Reset();
    Floor()->GetComponent<Collider>()->SetMaterial({0.5f, 0});
    auto* rough = Ball("rough", {0, 0.5f, 0});
    rough->gameObject()->GetComponent<Collider>()->SetMaterial({0.5f, 0});
    auto* smooth = Ball("smooth", {5, 0.5f, 0});
    Steps(3);
    rough->SetVelocity({0, 0, -5});
    smooth->SetVelocity({0, 0, -5});
    Steps(20);
    EXPECT_LT(std::fabs(rough->velocity().z), 4.9f);
    // This ball slides on the same floor of friction 0.5, so the floor's friction alone does not
    // slow a ball with the default surface.
    EXPECT_NEAR(smooth->velocity().z, -5.0f, 1e-4f);
}

TEST_F(PhysicsTest, RayAndSphereCasts) {
    Floor();
    auto* ball = Ball("ball", {0, 0.5f, -5});
    ball->SetIsKinematic(true);
    Box("Volume", {0, 0.5f, -2}, {4, 2, 1}, true);
    RaycastHit hit;
    // The ball's near side is at z = -5 + 0.5 = -4.5, hence the distance of 4.5. The volume in
    // between spans z = -2.5 to -1.5.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0.5f, 0}, Vector3::back()), hit));
    EXPECT_EQ(hit.gameObject(), ball->gameObject());  // triggers are skipped
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-3f);
    ASSERT_TRUE(
        Physics::Raycast(Ray({0, 0.5f, 0}, Vector3::back()), hit, 10, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject()->name(), "Volume");
    // The limit of 4 ends the ray half a unit short of the ball.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0.5f, 0}, Vector3::back()), hit, 4.0f));
    ASSERT_TRUE(Physics::Raycast(Ray({3, 5, 3}, Vector3::down()), hit));
    EXPECT_EQ(hit.gameObject()->name(), "Floor");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);

    // A sphere of radius 0.3 along x at z = -5.6 grazes the ball.
    ASSERT_TRUE(Physics::SphereCast(Ray({-5, 0.5f, -5.6f}, Vector3::right()), 0.3f, hit));
    EXPECT_EQ(hit.rigidbody, ball);
    EXPECT_FALSE(Physics::SphereCast(Ray({-5, 0.5f, -6.0f}, Vector3::right()), 0.3f, hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, Vector3::up()), hit));
}

TEST_F(PhysicsTest, InstantiatedTemplateBringsItsBody) {
    auto* original = Ball("template", {0, 5, 0}, 0.25f, 3);
    original->SetIsKinematic(true);
    original->gameObject()->GetComponent<Collider>()->SetMaterial({0.2f, 0.4f});
    auto* copyObject = SceneObject::Instantiate(*original->gameObject());
    auto* copy = copyObject->GetComponent<Rigidbody>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isKinematic());
    EXPECT_EQ(copy->mass(), 3.0f);
    auto* sphere = copyObject->GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->radius(), 0.25f);
    EXPECT_EQ(sphere->material(), (PhysicsMaterial{0.2f, 0.4f}));
    // Only the copy is released, so a body shared with the template would show here.
    copy->SetIsKinematic(false);
    Steps(1);
    EXPECT_LT(copy->velocity().y, 0.0f);
    // The template stays put exactly, although the falling copy began in the same place, because a
    // kinematic body is not pushed.
    EXPECT_EQ(original->position(), Vector3(0, 5, 0));
}

TEST_F(PhysicsTest, DestroyingAndRemovingColliders) {
    Floor();
    auto* ball = Ball("ball", {0, 0.5f, 0});
    int count = Physics::BodyCount();
    Object::DestroyImmediate(ball->gameObject()->GetComponent<Collider>());
    EXPECT_EQ(Physics::BodyCount(), count);  // the body stays, without a shape
    // 0.6 s of free fall is about 1.8 units, from y = 0.5 to well below the floor's top.
    Steps(30);
    EXPECT_LT(ball->position().y, 0.0f);  // nothing holds it up now
    // Destroys the Rigidbody component alone; that is enough to take the body out of the world.
    Object::DestroyImmediate(ball);
    EXPECT_EQ(Physics::BodyCount(), count - 1);
    Engine::Reset();
    EXPECT_EQ(Physics::BodyCount(), 0);
}

}  // namespace

namespace {

// A static collider is put where its transform is whenever anything above it changed: its parent moved
// or scaled, or it was moved to another parent.
TEST_F(PhysicsTest, StaticColliderFollowsEveryChangeAboveIt) {
    auto* holder = SceneObject::Create("holder");
    auto* other = SceneObject::Create("other");
    other->transform().SetPosition({0, 0, -20});
    auto* wall = Box("wall", {0, 0, -5}, {4, 4, 1});
    // The holder is still at the origin, so this changes no position and the first distance is
    // that of the wall itself: 5 less half its depth, 4.5.
    wall->SetParent(holder);
    const Ray ray({0, 0, 0}, Vector3::back());
    RaycastHit hit;
    Steps(1);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // The wall moves along to z = -7, with its near face at -6.5.
    holder->transform().SetPosition({0, 0, -2});
    Steps(1);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);

    wall->SetParent(other, false);  // local (0, 0, -5) under other: z = -25
    Steps(1);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 24.5f, 1e-3f);

    // The scale acts on the local offset as well as on the depth: -20 + 3 * -5 = -35, and the near
    // face is 1.5 closer, at -33.5.
    other->transform().SetLocalScale({1, 1, 3});  // the wall, 3 thick, now centred at z = -35
    Steps(1);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 33.5f, 1e-3f);
    Steps(1);  // nothing moved: the same place
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 33.5f, 1e-3f);
}

// Touches that begin and end in the same steps are told in the order the bodies entered the world, on
// both sides.
TEST_F(PhysicsTest, TouchesOfOneStepComeInTheOrderOfTheBodies) {
    auto sink = std::make_shared<std::vector<std::string>>();
    auto* floor = Floor();
    floor->AddComponent<Listener>()->sink = sink;
    auto* volume = Box("Volume", {0, 0.5f, 0}, {20, 2, 20}, true);
    volume->AddComponent<Listener>()->sink = sink;
    std::vector<Rigidbody*> balls;
    for (const char* name : {"b1", "b2", "b3"}) {
        // balls.size() is read before the new ball is added, which gives x = -2, 0 and 2. The
        // balls are 2 apart and 1 across, so they do not touch each other.
        balls.push_back(Ball(name, {static_cast<float>(balls.size()) * 2 - 2, 1.5f, 0}));
        balls.back()->gameObject()->AddComponent<Listener>()->sink = sink;
    }
    Steps(60);
    std::vector<std::string> hits, enters;
    for (auto& e : *sink) {
        if (e.rfind("hit:", 0) == 0) hits.push_back(e);
        if (e.rfind("enter:", 0) == 0) enters.push_back(e);
    }
    // Each touch gives two entries: first the volume's listener names the ball, then the ball's
    // names the volume.
    EXPECT_EQ(enters, (std::vector<std::string>{"enter:b1", "enter:Volume", "enter:b2", "enter:Volume",
                                                "enter:b3", "enter:Volume"}));
    EXPECT_EQ(hits, (std::vector<std::string>{"hit:b1", "hit:Floor", "hit:b2", "hit:Floor", "hit:b3",
                                              "hit:Floor"}));
    sink->clear();
    // Lifts all the balls out of the volume at once, so the exits belong to a single step and
    // their order is not decided by timing.
    for (auto* ball : balls) ball->transform().SetPosition(ball->position() + Vector3(0, 30, 0));
    Steps(1);
    std::vector<std::string> exits;
    for (auto& e : *sink)
        if (e.rfind("exit:", 0) == 0) exits.push_back(e);
    EXPECT_EQ(exits, (std::vector<std::string>{"exit:b1", "exit:Volume", "exit:b2", "exit:Volume", "exit:b3",
                                               "exit:Volume"}));
}

// Which objects meet: a trigger meets what a body moves, two solids meet when one of them is dynamic. (A
// trigger on an object with a body is paired with static colliders too, but two objects that never move
// are never tested against each other.) Each pair overlaps from the start.
TEST_F(PhysicsTest, WhichObjectsMeet) {
    // The values index names, so both lists must keep the same order.
    enum Kind { Static, Dynamic, Kinematic, Trigger, BodyTrigger };
    const char* names[] = {"static", "dynamic", "kinematic", "trigger", "trigger on a body"};
    auto make = [](Kind kind, const std::string& name, float x) {
        SceneObject* o = nullptr;
        if (kind == Dynamic || kind == Kinematic) {
            auto* body = Ball(name, {x, 0, 0});
            body->SetIsKinematic(kind == Kinematic);
            o = body->gameObject();
        } else {
            // Every kind that reaches this branch except Static is a trigger.
            o = Box(name, {x, 0, 0}, {1, 1, 1}, kind != Static);
            // Kinematic, so the trigger has a body but still stays where it was put.
            if (kind == BodyTrigger) o->AddComponent<Rigidbody>()->SetIsKinematic(true);
        }
        return o->AddComponent<Listener>();
    };
    struct Case {
        Kind a, b;
        bool meet;
    };
    // All 15 unordered pairs of the five kinds, each kind with itself included. A new kind needs a
    // row against every other.
    const Case cases[] = {
        {Static, Static, false},       {Static, Dynamic, true},       {Static, Kinematic, false},
        {Static, Trigger, false},      {Static, BodyTrigger, false},  {Dynamic, Dynamic, true},
        {Dynamic, Kinematic, true},    {Dynamic, Trigger, true},      {Dynamic, BodyTrigger, true},
        {Kinematic, Kinematic, false}, {Kinematic, Trigger, true},    {Kinematic, BodyTrigger, true},
        {Trigger, Trigger, false},     {Trigger, BodyTrigger, false}, {BodyTrigger, BodyTrigger, false},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Physics::SetGravity(Vector3::zero());
        auto* a = make(c.a, "a", 0);
        // Centres 0.3 apart, with shapes reaching 0.5 from their centres, overlap in every
        // combination.
        auto* b = make(c.b, "b", 0.3f);
        Steps(2);
        // An event on either side counts, be it a trigger or a collision, since the table says
        // only whether the two meet.
        EXPECT_EQ(!a->events.empty() || !b->events.empty(), c.meet) << names[c.a] << " with " << names[c.b];
    }
}

// A trigger on a body's own object never reports that body, and still reports others.
TEST_F(PhysicsTest, ATriggerDoesNotMeetTheBodyOfItsOwnObject) {
    Physics::SetGravity(Vector3::zero());
    auto* ball = Ball("ball", {0, 0, 0});
    // Surrounds the ball's own solid sphere from the start, so a missing exclusion would show in
    // the first steps.
    auto* around = ball->gameObject()->AddComponent<SphereCollider>(2.0f);
    around->SetIsTrigger(true);
    auto* heard = ball->gameObject()->AddComponent<Listener>();
    auto* other = Ball("other", {0, 0, -6});
    Steps(2);
    EXPECT_TRUE(heard->events.empty());
    other->SetVelocity({0, 0, 5});
    // The trigger is reached when the centres are 2.5 apart, after 0.7 s, and the solid sphere
    // when they are 1 apart, after 1 s. So the enter comes before the hit, and 60 steps cover
    // both.
    Steps(60);
    ASSERT_GE(heard->events.size(), 2u);
    EXPECT_EQ(heard->events[0], "enter:other");
    EXPECT_EQ(heard->events[1], "hit:other");
    for (const auto& e : heard->events) EXPECT_EQ(e.find("ball"), std::string::npos) << e;
}

// A body of two colliders resting on the floor on both touches it once, with the contacts of both.
TEST_F(PhysicsTest, ABodyOfTwoCollidersTouchesTheFloorOnceWithEveryContact) {
    Floor();
    auto* pair = SceneObject::Create("pair");
    pair->transform().SetPosition({0, 1, 0});
    // Both spheres hang at the same height, so they land in the same step and the one enter
    // carries both contacts.
    pair->AddComponent<SphereCollider>(0.5f)->SetCenter({-1, 0, 0});
    pair->AddComponent<SphereCollider>(0.5f)->SetCenter({1, 0, 0});
    pair->AddComponent<Rigidbody>();
    auto* heard = pair->AddComponent<Listener>();
    Steps(60);
    EXPECT_EQ(heard->events, (std::vector<std::string>{"hit:Floor"}));
    ASSERT_EQ(heard->lastContacts.size(), 2u);
    // The contacts lie at x = -1 and x = 1. Testing the sum and one absolute value leaves their
    // order open.
    EXPECT_NEAR(heard->lastContacts[0].point.x + heard->lastContacts[1].point.x, 0.0f, 1e-3f);
    EXPECT_NEAR(std::fabs(heard->lastContacts[0].point.x), 1.0f, 1e-3f);
    for (const auto& contact : heard->lastContacts) EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f);
}

// What runs after a reset moves exactly as it does in a new process, whatever ran before it.
TEST_F(PhysicsTest, AfterAResetBodiesMoveAsInANewWorld) {
    auto play = [](int balls, int steps) {
        Floor();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < balls; ++i) {
            // Rows of ten, 0.9 apart with balls 0.8 across, so nothing touches at first. The
            // differing velocities below then drive the balls into each other, which makes the
            // result sensitive to the order of solving.
            bodies.push_back(Ball(
                "b" + std::to_string(i),
                {0.9f * static_cast<float>(i % 10) - 4.5f, 0.4f, -0.9f * static_cast<float>(i / 10)}, 0.4f));
            bodies.back()->SetVelocity(
                {static_cast<float>(i % 5) - 2.0f, 0, -6.0f - static_cast<float>(i % 3)});
        }
        Steps(steps);
        std::vector<Vector3> at;
        // Copied before the reset, after which the body pointers must not be used.
        for (auto* body : bodies) at.push_back(body->position());
        Engine::Reset();
        return at;
    };
    const std::vector<Vector3> fresh = play(80, 150);
    play(300, 20);  // leaves its shape in the broadphase's tree
    // Compared exactly, without tolerance: state left from the 300 balls that changed even the
    // rounding would make this fail.
    EXPECT_TRUE(play(80, 150) == fresh);
}

}  // namespace
