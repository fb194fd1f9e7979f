// The game's own ball engine on a box of balls, N = 16 .. 4096 at constant density, stepped at 60 Hz
// after 100 warm-up steps; beside it the same scene in Box2D (circles on a frictionless plane, edge walls,
// the floor friction as linear damping), and the broad phase against testing every pair. The scene is
// put back to its warmed-up state every kCycle steps (untimed) so that the balls keep moving.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/MedianReporter.h"
#include "physics/CollisionDetection.h"
#include "physics/Shape.h"
#include "tests/physics/BallScene.h"
#include "tests/physics/ReferenceDetector.h"
#include "tests/support/HeapCounter.h"

#ifdef BOCCE_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

namespace {

using namespace QZPhysics;
using physicstests::BallScene;

constexpr float kDt = 1.0f / 60;
constexpr int kWarmUp = 100;
constexpr int kCycle = 300;
constexpr uint32_t kSeed = 12345;
// The ball counts: kFewest, then kFactor times more up to kMost.
constexpr int kFewest = 16;
constexpr int kMost = 4096;
constexpr int kFactor = 4;

void OwnEngineStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BallScene scene(n, kSeed);
    for (int i = 0; i < kWarmUp; ++i) scene.world.Step(kDt);
    const std::vector<BallScene::BallState> warm = scene.Save();
    // One cycle untimed, so that every list has reached its largest size before the count starts.
    for (int i = 0; i < kCycle; ++i) scene.world.Step(kDt);
    scene.Restore(warm);
    scene.world.Step(kDt);

    double collisions = 0, checks = 0, pairs = 0, sorts = 0;
    int sinceRestore = 0;
    testsupport::AllocationScope allocations;
    for (auto _ : state) {
        if (++sinceRestore == kCycle) {
            state.PauseTiming();
            scene.Restore(warm);
            // Lets the sorted list catch up with the jump back outside the timing.
            scene.world.Step(kDt);
            sinceRestore = 0;
            state.ResumeTiming();
        }
        scene.world.Step(kDt);
        const auto& s = CollisionDetection::stats;
        collisions += scene.world.collisions.Count();
        checks += s.sweepChecks;
        pairs += s.sweepPotentialCollisions;
        sorts += s.sortIterations;
    }
    // Read before the counters below, which allocate.
    const double allocated = static_cast<double>(allocations.Count());
    const double steps = static_cast<double>(state.iterations());
    state.counters["per_body"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["collisions"] = collisions / steps;
    state.counters["sweep_checks"] = checks / steps;
    state.counters["pairs"] = pairs / steps;
    state.counters["sort_iter"] = sorts / steps;
    state.counters["allocs"] = allocated / steps;
}
BENCHMARK(OwnEngineStep)->RangeMultiplier(kFactor)->Range(kFewest, kMost)->Unit(benchmark::kMicrosecond);

#ifdef BOCCE_HAVE_BOX2D
// The same balls, walls, speeds and materials in Box2D, seen from above: no gravity, the table's friction
// as linear damping.
class Box2DScene {
public:
    explicit Box2DScene(const BallScene& source) : world_(b2Vec2(0, 0)) {
        float h = source.halfSize;
        b2BodyDef wallDef;
        b2Body* walls = world_.CreateBody(&wallDef);
        b2Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        for (int i = 0; i < 4; ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(corners[i], corners[(i + 1) % 4]);
            b2FixtureDef fd;
            fd.shape = &edge;
            fd.friction = 0.2f;
            fd.restitution = 0.9f;
            walls->CreateFixture(&fd);
        }
        for (const auto& ball : source.balls) {
            const auto& sphere = static_cast<const SphereShape&>(*ball->shape);
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position.Set(ball->currentTransform.position.x, ball->currentTransform.position.z);
            bd.linearVelocity.Set(ball->myMotion.velocity.x, ball->myMotion.velocity.z);
            bd.linearDamping = 0.1f;
            bd.angularDamping = 0.1f;
            b2Body* body = world_.CreateBody(&bd);
            b2CircleShape circle;
            circle.m_radius = sphere.radius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = sphere.mass / (b2_pi * sphere.radius * sphere.radius);
            fd.friction = 0.2f;
            fd.restitution = 0.9f;
            body->CreateFixture(&fd);
            bodies_.push_back(body);
        }
    }
    void Step() { world_.Step(kDt, 8, 3); }
    int ContactCount() const { return world_.GetContactCount(); }
    void Save() {
        saved_.clear();
        for (b2Body* b : bodies_)
            saved_.push_back(
                {b->GetPosition(), b->GetAngle(), b->GetLinearVelocity(), b->GetAngularVelocity()});
    }
    void Restore() {
        for (size_t i = 0; i < bodies_.size(); ++i) {
            bodies_[i]->SetTransform(saved_[i].position, saved_[i].angle);
            bodies_[i]->SetLinearVelocity(saved_[i].velocity);
            bodies_[i]->SetAngularVelocity(saved_[i].spin);
            bodies_[i]->SetAwake(true);
        }
    }

private:
    struct Saved {
        b2Vec2 position;
        float angle;
        b2Vec2 velocity;
        float spin;
    };
    b2World world_;
    std::vector<b2Body*> bodies_;
    std::vector<Saved> saved_;
};

void Box2DStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BallScene source(n, kSeed);
    Box2DScene scene(source);
    for (int i = 0; i < kWarmUp; ++i) scene.Step();
    scene.Save();
    double contacts = 0;
    int sinceRestore = 0;
    for (auto _ : state) {
        if (++sinceRestore == kCycle) {
            state.PauseTiming();
            scene.Restore();
            scene.Step();
            sinceRestore = 0;
            state.ResumeTiming();
        }
        scene.Step();
        contacts += scene.ContactCount();
    }
    state.counters["per_body"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
}
BENCHMARK(Box2DStep)->RangeMultiplier(kFactor)->Range(kFewest, kMost)->Unit(benchmark::kMicrosecond);
#endif

// The detection of one step's collisions (look-ahead 0.1 s) through the broad phase and by testing
// every pair; both must find the same collisions.
void DetectionSetup(benchmark::State& state, BallScene& scene) {
    for (int i = 0; i < kWarmUp; ++i) scene.world.Step(kDt);
    SweepBroadPhase broadPhase;
    QZBetterList<Collision> swept, reference;
    QZBetterList<ColliderBody> scratch;
    physicstests::DetectWithBroadPhase(broadPhase, scene.world.physicsBodies, 0.1f,
                                       scene.world.worldConstants, swept);
    physicstests::DetectAllPairs(scene.world.physicsBodies, 0.1f, scene.world.worldConstants, scratch,
                                 reference);
    bool same = physicstests::CollisionSet(swept) == physicstests::CollisionSet(reference) &&
                physicstests::FirstTimeOfImpact(swept) == physicstests::FirstTimeOfImpact(reference);
    if (!same)
        std::fprintf(stderr, "broad phase and all pairs disagree at N = %d\n",
                     static_cast<int>(state.range(0)));
    state.counters["same"] = same ? 1 : 0;
    state.counters["collisions"] = reference.Count();
}

void DetectBroadPhase(benchmark::State& state) {
    BallScene scene(static_cast<int>(state.range(0)), kSeed);
    DetectionSetup(state, scene);
    SweepBroadPhase broadPhase;
    QZBetterList<Collision> out;
    for (auto _ : state) {
        physicstests::DetectWithBroadPhase(broadPhase, scene.world.physicsBodies, 0.1f,
                                           scene.world.worldConstants, out);
        benchmark::DoNotOptimize(out.Count());
    }
}
BENCHMARK(DetectBroadPhase)->RangeMultiplier(kFactor)->Range(kFewest, kMost)->Unit(benchmark::kMicrosecond);

void DetectAllPairs(benchmark::State& state) {
    BallScene scene(static_cast<int>(state.range(0)), kSeed);
    DetectionSetup(state, scene);
    QZBetterList<Collision> out;
    QZBetterList<ColliderBody> scratch;
    for (auto _ : state) {
        physicstests::DetectAllPairs(scene.world.physicsBodies, 0.1f, scene.world.worldConstants, scratch,
                                     out);
        benchmark::DoNotOptimize(out.Count());
    }
}
BENCHMARK(DetectAllPairs)->RangeMultiplier(kFactor)->Range(kFewest, kMost)->Unit(benchmark::kMicrosecond);

// Our time over the other's for each N that both ran, under a title.
void PrintRatios(const benchsupport::MedianReporter& reporter, const std::string& top,
                 const std::string& bottom, const char* title) {
    bool header = false;
    for (int n = kFewest; n <= kMost; n *= kFactor) {
        double t = reporter.Median(top + "/" + std::to_string(n));
        double other = reporter.Median(bottom + "/" + std::to_string(n));
        if (t == 0 || other == 0) continue;
        if (!header) std::printf("\n%-6s %14s %14s  %s\n", "N", top.c_str(), bottom.c_str(), title);
        header = true;
        std::printf("%-6d %12.1fus %12.1fus  %.3f\n", n, t, other, t / other);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Colours only on a terminal.
    benchsupport::MedianReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Defaults
                                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, "OwnEngineStep", "Box2DStep", "ours / Box2D");
    PrintRatios(reporter, "DetectBroadPhase", "DetectAllPairs", "broad phase / all pairs");
    benchmark::Shutdown();
    return 0;
}
