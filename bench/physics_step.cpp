// The engine's physics step beside a bare Bullet world with the same bodies and settings: a closed court
// (floor, four walls and a lid, so no ball leaves), 9, 100 and 1000 balls set rolling from the same start
// in every repetition, and a fixed number of steps per repetition. Before timing, both run once and must
// end with every ball in the same place, bit for bit: the bare world then does exactly the engine's
// simulation, and the ratio is what the engine adds to it. The table at the end gives the engine's median
// time over bare Bullet's for each ball count.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/MedianReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kSteps = 50;  // one second at the engine's fixed step
constexpr float kStep = 0.02f;
constexpr float kRadius = 0.25f;
constexpr float kMass = 0.9f;
constexpr float kBounciness = 0.3f;
constexpr int kPerRow = 20;
const int kBallCounts[] = {9, 100, 1000};

struct Box {
    const char* name;
    btVector3 centre, size;
};
// Room for 1000 balls in rows of 20; the lid keeps bouncing balls in.
const Box kCourt[] = {
    {"Floor", {0, -0.5f, -16}, {12, 1, 34}},
    {"WallLeft", {-6.1f, 0.6f, -16}, {0.2f, 1.2f, 34}},
    {"WallRight", {6.1f, 0.6f, -16}, {0.2f, 1.2f, 34}},
    {"WallBack", {0, 0.6f, -33.1f}, {12.4f, 1.2f, 0.2f}},
    {"WallFront", {0, 0.6f, 1.1f}, {12.4f, 1.2f, 0.2f}},
    {"Lid", {0, 1.7f, -16}, {12.4f, 1, 34.4f}},
};

btVector3 BallStart(int i) {
    return {-5.2f + 0.55f * float(i % kPerRow), kRadius, -0.5f - 0.6f * float(i / kPerRow)};
}
btVector3 BallVelocity(int i) {
    return {float(i % 7) - 3.0f, 0, -8.0f - float(i % 5)};
}

void BuildEngineScene(int balls) {
    using namespace engine;
    Engine::Reset();
    for (const Box& b : kCourt) {
        auto* o = SceneObject::Create(b.name);
        o->transform().SetPosition({b.centre.x(), b.centre.y(), b.centre.z()});
        o->AddComponent<BoxCollider>(Vector3{b.size.x(), b.size.y(), b.size.z()});
    }
    for (int i = 0; i < balls; ++i) {
        auto* o = SceneObject::Create("ball" + std::to_string(i));
        btVector3 at = BallStart(i), v = BallVelocity(i);
        o->transform().SetPosition({at.x(), at.y(), at.z()});
        o->AddComponent<SphereCollider>(kRadius)->SetMaterial({0, kBounciness});
        auto* body = o->AddComponent<Rigidbody>();
        body->SetMass(kMass);
        body->SetVelocity({v.x(), v.y(), v.z()});
    }
}

// The timed loops, apart so that callgrind can count what runs inside them
// (bench/tools/callgrind_physics.sh).
[[gnu::noinline]] void EngineSteps() {
    for (int i = 0; i < kSteps; ++i) engine::Engine::Step(kStep);
}
[[gnu::noinline]] void BareSteps(btDiscreteDynamicsWorld& world) {
    for (int i = 0; i < kSteps; ++i) world.stepSimulation(kStep, 0);
}

std::vector<btVector3> EngineEndPositions(int balls) {
    BuildEngineScene(balls);
    EngineSteps();
    std::vector<btVector3> at;
    for (int i = 0; i < balls; ++i) {
        engine::Vector3 p = engine::SceneObject::Find("ball" + std::to_string(i))->transform().position();
        at.emplace_back(p.x, p.y, p.z);
    }
    engine::Engine::Reset();
    return at;
}

void BM_Engine(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    for (auto _ : state) {
        state.PauseTiming();
        BuildEngineScene(int(state.range(0)));
        state.ResumeTiming();
        EngineSteps();
    }
    engine::Engine::Reset();
}

// What the engine sets up: its collision configuration, broadphase and solver, the closed-form sphere-box
// test, no sleeping, no damping, no gyroscopic term for the balls, continuous collision for the balls, the
// larger restitution of a pair, static boxes with a thin margin.
struct BareWorld {
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit BareWorld(int balls) {
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        world.setGravity({0, -9.81f, 0});
        for (const Box& b : kCourt) {
            auto box = std::make_unique<btBoxShape>(b.size * 0.5f);
            float inner = std::min({b.size.x(), b.size.y(), b.size.z()}) * 0.5f;
            box->setMargin(std::min(0.04f, 0.25f * inner));
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, box.get());
            info.m_startWorldTransform.setOrigin(b.centre);
            info.m_friction = 0;
            info.m_restitution = 0;
            Add(std::move(box), info, false);
        }
        auto sphere = std::make_unique<btSphereShape>(kRadius);
        btVector3 inertia;
        sphere->calculateLocalInertia(kMass, inertia);
        for (int i = 0; i < balls; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, sphere.get(), inertia);
            info.m_startWorldTransform.setOrigin(BallStart(i));
            info.m_friction = 0;
            info.m_restitution = kBounciness;
            info.m_linearSleepingThreshold = 0;
            info.m_angularSleepingThreshold = 0;
            btRigidBody* body = Add(nullptr, info, true);
            body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
            body->setLinearVelocity(BallVelocity(i));
            body->setCcdMotionThreshold(kRadius * 0.5f);
            body->setCcdSweptSphereRadius(kRadius * 0.9f);
        }
        shapes.push_back(std::move(sphere));
    }
    ~BareWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    btRigidBody* Add(std::unique_ptr<btCollisionShape> shape,
                     const btRigidBody::btRigidBodyConstructionInfo& info, bool dynamic) {
        auto body = std::make_unique<btRigidBody>(info);
        body->setRollingFriction(0);
        body->setSpinningFriction(0);
        if (dynamic) body->forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        if (shape) shapes.push_back(std::move(shape));
        return bodies.back().get();
    }
    // The balls come after the court's boxes.
    std::vector<btVector3> BallPositions() const {
        std::vector<btVector3> at;
        for (size_t i = std::size(kCourt); i < bodies.size(); ++i)
            at.push_back(bodies[i]->getWorldTransform().getOrigin());
        return at;
    }
};

btScalar MaxRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

std::vector<btVector3> BulletEndPositions(int balls) {
    gCalculateCombinedRestitutionCallback = &MaxRestitution;
    BareWorld w(balls);
    BareSteps(w.world);
    return w.BallPositions();
}

// The number of balls whose end positions differ, after printing the first of them.
int Differences(int balls) {
    std::vector<btVector3> mine = EngineEndPositions(balls), bare = BulletEndPositions(balls);
    int differ = 0;
    for (int i = 0; i < balls; ++i) {
        if (mine[i] == bare[i]) continue;
        if (differ++ == 0)
            std::fprintf(stderr,
                         "%d balls: ball %d ends at (%.9g, %.9g, %.9g) in the engine, (%.9g, %.9g, %.9g) in "
                         "bare Bullet\n",
                         balls, i, mine[i].x(), mine[i].y(), mine[i].z(), bare[i].x(), bare[i].y(),
                         bare[i].z());
    }
    return differ;
}

void BM_Bullet(benchmark::State& state) {
    gCalculateCombinedRestitutionCallback = &MaxRestitution;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<BareWorld>(int(state.range(0)));
        state.ResumeTiming();
        BareSteps(w->world);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_Engine)->Arg(9)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bullet)->Arg(9)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// --check-only=N runs the position check for N balls and no timing: for counting instructions.
int main(int argc, char** argv) {
    std::vector<int> counts(std::begin(kBallCounts), std::end(kBallCounts));
    bool checkOnly = argc == 2 && std::strncmp(argv[1], "--check-only=", 13) == 0;
    if (checkOnly) {
        counts = {std::atoi(argv[1] + 13)};
        if (counts[0] <= 0) return 1;
        argc = 1;
    }
    if (!benchsupport::Initialize(argc, argv,
                                  {"--benchmark_repetitions=7", "--benchmark_enable_random_interleaving=true",
                                   "--benchmark_report_aggregates_only=true"}))
        return 1;
    engine::Log::SetEchoToStderr(false);
    int differ = 0;
    for (int balls : counts) differ += Differences(balls);
    if (checkOnly) {
        std::printf("%d steps\n", kSteps);
        return differ > 0 ? 1 : 0;
    }
    if (differ > 0) {
        std::fprintf(stderr, "%d balls end elsewhere than in bare Bullet: the two worlds are not set alike\n",
                     differ);
        return 1;
    }
    benchsupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nengine / bare Bullet (median time of %d steps; 1 is no cost over Bullet)\n", kSteps);
    for (int balls : kBallCounts) {
        std::string arg = std::to_string(balls);
        std::printf("%5d balls  %6.2f\n", balls, reporter.Ratio("BM_Engine/" + arg, "BM_Bullet/" + arg));
    }
    benchmark::Shutdown();
    return 0;
}
