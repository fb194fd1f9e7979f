// The game's own ball engine on a box of balls, N = 16 .. 4096 at constant density, stepped at 60 Hz;
// beside it the same scene in Box2D (circles on a frictionless plane, edge walls, the floor friction as
// linear damping), and the broad phase against testing every pair.
//
// Every sample of a step benchmark is the same work: kCycle steps from the scene's warmed-up state (100
// steps in), with nothing carried over from the sample before. Samples of ours and of Box2D's alternate
// (ours, Box2D's, ours, ...) so that a change in the machine's load falls on both alike. An untimed run
// of the same steps, after the warm-up, checks every step from the start: the balls outside the walls
// (must be 0) and the largest overlap of two balls. The tables at the end give each case's median sample
// with the smallest and the largest, and the median of the ratios of paired samples. "--samples=N" sets
// the number of samples per case.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
// Steps per sample of the step benchmarks.
constexpr int kCycle = 300;
constexpr uint32_t kSeed = 12345;
// The ball counts: kFewest, then kFactor times more up to kMost.
constexpr int kFewest = 16;
constexpr int kMost = 4096;
constexpr int kFactor = 4;
constexpr int kDefaultSamples = 9;

// Ours at one N: the scene, its warmed-up state, and what the untimed run of a sample's steps saw.
class OwnCase {
public:
    explicit OwnCase(int n) : scene(n, kSeed) {
        for (int i = 0; i < kWarmUp; ++i) {
            scene.world.Step(kDt);
            Check();
        }
        warm_ = scene.Save();
        // Also brings every list to its largest size before any sample is timed.
        Restart();
        for (int i = 0; i < kCycle; ++i) {
            scene.world.Step(kDt);
            const auto& s = CollisionDetection::stats;
            collisions += scene.world.collisions.Count();
            sweptBoxPairs += s.sweepPotentialCollisions;
            sweepChecks += s.sweepChecks;
            sortIterations += s.sortIterations;
            Check();
        }
        end_ = scene.Save();
    }

    // Back to the warmed-up state, the broad phase's sorted list included.
    void Restart() {
        scene.Restore(warm_);
        scene.world.broadPhase.Clear();
    }
    bool EndsAsChecked() const { return scene.Save() == end_; }

    BallScene scene;
    // Sums over the checked run's steps.
    double collisions = 0, sweptBoxPairs = 0, sweepChecks = 0, sortIterations = 0;
    // The worst step from the start, warm-up included.
    int outside = 0;
    float overlap = 0;

private:
    void Check() {
        outside = std::max(outside, scene.CountOutside());
        overlap = std::max(overlap, scene.LargestOverlap());
    }

    std::vector<BallScene::BallState> warm_, end_;
};

OwnCase& OwnCaseFor(int n) {
    static std::map<int, std::unique_ptr<OwnCase>> cases;
    auto& c = cases[n];
    if (!c) c = std::make_unique<OwnCase>(n);
    return *c;
}

benchmark::Counter PerBody(int n) {
    return benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void OwnEngineStep(benchmark::State& state, int n) {
    OwnCase& c = OwnCaseFor(n);
    c.Restart();
    testsupport::AllocationScope allocations;
    for (auto _ : state) c.scene.world.Step(kDt);
    // Read before the counters below, which allocate.
    const double allocated = static_cast<double>(allocations.Count());
    state.counters["per_body"] = PerBody(n);
    state.counters["balls_outside"] = c.outside;
    state.counters["overlap_of_radius"] = c.overlap;
    // Swept-test hits, and the broad phase's pairs of overlapping swept boxes.
    state.counters["collisions"] = c.collisions / kCycle;
    state.counters["swept_box_pairs"] = c.sweptBoxPairs / kCycle;
    state.counters["sweep_checks"] = c.sweepChecks / kCycle;
    state.counters["sort_iter"] = c.sortIterations / kCycle;
    state.counters["allocs"] = allocated / kCycle;
    // 1 when the sample ended exactly where the checked run did: the same work.
    state.counters["same_work"] = c.EndsAsChecked() ? 1 : 0;
}

#ifdef BOCCE_HAVE_BOX2D
struct Box2DBall {
    b2Vec2 position;
    float angle;
    b2Vec2 velocity;
    float spin;
    float radius;
    float mass;

    bool operator==(const Box2DBall& o) const {
        return position.x == o.position.x && position.y == o.position.y && angle == o.angle &&
               velocity.x == o.velocity.x && velocity.y == o.velocity.y && spin == o.spin;
    }
};

// The same balls, walls, speeds and materials in Box2D, seen from above: no gravity, the table's friction
// as linear damping. Made anew for every sample, so that no contact is carried over.
class Box2DScene {
public:
    Box2DScene(float halfSize, const std::vector<Box2DBall>& balls) : world_(b2Vec2(0, 0)), half_(halfSize) {
        float h = halfSize;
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
        for (const Box2DBall& ball : balls) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position = ball.position;
            bd.angle = ball.angle;
            bd.linearVelocity = ball.velocity;
            bd.angularVelocity = ball.spin;
            bd.linearDamping = 0.1f;
            bd.angularDamping = 0.1f;
            b2Body* body = world_.CreateBody(&bd);
            b2CircleShape circle;
            circle.m_radius = ball.radius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = ball.mass / (b2_pi * ball.radius * ball.radius);
            fd.friction = 0.2f;
            fd.restitution = 0.9f;
            body->CreateFixture(&fd);
            bodies_.push_back({body, ball.radius, ball.mass});
        }
    }
    void Step() { world_.Step(kDt, 8, 3); }
    std::vector<Box2DBall> Save() const {
        std::vector<Box2DBall> out;
        for (const auto& b : bodies_)
            out.push_back({b.body->GetPosition(), b.body->GetAngle(), b.body->GetLinearVelocity(),
                           b.body->GetAngularVelocity(), b.radius, b.mass});
        return out;
    }
    // Pairs whose fattened boxes overlap (Box2D's contact list), and those of them whose shapes touch.
    int BoxPairs() const { return world_.GetContactCount(); }
    int Touching() const {
        int touching = 0;
        for (const b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
        return touching;
    }
    int Outside() const {
        int outside = 0;
        for (const auto& b : bodies_) {
            b2Vec2 p = b.body->GetPosition();
            if (!(std::fabs(p.x) < half_ && std::fabs(p.y) < half_)) ++outside;
        }
        return outside;
    }
    float LargestOverlap() const {
        std::vector<physicstests::Disc> discs;
        for (const auto& b : bodies_)
            discs.push_back({b.body->GetPosition().x, b.body->GetPosition().y, b.radius});
        return physicstests::LargestOverlap(std::move(discs));
    }

private:
    struct Ball {
        b2Body* body;
        float radius;
        float mass;
    };
    b2World world_;
    float half_;
    std::vector<Ball> bodies_;
};

// Box2D at one N: its own warmed-up state, and what the untimed run of a sample's steps saw.
class Box2DCase {
public:
    explicit Box2DCase(int n) {
        BallScene source(n, kSeed);
        halfSize = source.halfSize;
        std::vector<Box2DBall> start;
        for (const auto& ball : source.balls) {
            const auto& sphere = static_cast<const SphereShape&>(*ball->shape);
            const Vector3& p = ball->currentTransform.position;
            const Vector3& v = ball->myMotion.velocity;
            start.push_back({{p.x, p.z}, 0, {v.x, v.z}, 0, sphere.radius, sphere.mass});
        }
        Box2DScene warming(halfSize, start);
        for (int i = 0; i < kWarmUp; ++i) {
            warming.Step();
            Check(warming);
        }
        warm = warming.Save();

        Box2DScene checked(halfSize, warm);
        for (int i = 0; i < kCycle; ++i) {
            checked.Step();
            boxPairs += checked.BoxPairs();
            touching += checked.Touching();
            Check(checked);
        }
        end = checked.Save();
    }

    float halfSize = 0;
    std::vector<Box2DBall> warm, end;
    double boxPairs = 0, touching = 0;
    int outside = 0;
    float overlap = 0;

private:
    void Check(const Box2DScene& scene) {
        outside = std::max(outside, scene.Outside());
        overlap = std::max(overlap, scene.LargestOverlap());
    }
};

Box2DCase& Box2DCaseFor(int n) {
    static std::map<int, std::unique_ptr<Box2DCase>> cases;
    auto& c = cases[n];
    if (!c) c = std::make_unique<Box2DCase>(n);
    return *c;
}

void Box2DStep(benchmark::State& state, int n) {
    Box2DCase& c = Box2DCaseFor(n);
    auto scene = std::make_unique<Box2DScene>(c.halfSize, c.warm);
    for (auto _ : state) scene->Step();
    state.counters["per_body"] = PerBody(n);
    state.counters["balls_outside"] = c.outside;
    state.counters["overlap_of_radius"] = c.overlap;
    state.counters["fat_box_pairs"] = c.boxPairs / kCycle;
    state.counters["touching_pairs"] = c.touching / kCycle;
    state.counters["same_work"] = scene->Save() == c.end ? 1 : 0;
}
#endif

// The detection of one step's collisions (look-ahead 0.1 s) through the broad phase and by testing
// every pair, on the warmed-up scene; both must find the same collisions.
void CheckDetection(benchmark::State& state, OwnCase& c) {
    static std::map<const OwnCase*, std::pair<bool, int>> checked;
    auto found = checked.find(&c);
    if (found == checked.end()) {
        PhysicsWorld& world = c.scene.world;
        SweepBroadPhase broadPhase;
        QZBetterList<Collision> swept, reference;
        QZBetterList<ColliderBody> scratch;
        physicstests::DetectWithBroadPhase(broadPhase, world.physicsBodies, 0.1f, world.worldConstants,
                                           swept);
        physicstests::DetectAllPairs(world.physicsBodies, 0.1f, world.worldConstants, scratch, reference);
        bool same = physicstests::CollisionSet(swept) == physicstests::CollisionSet(reference) &&
                    physicstests::FirstTimeOfImpact(swept) == physicstests::FirstTimeOfImpact(reference);
        if (!same)
            std::fprintf(stderr, "broad phase and all pairs disagree at N = %d\n",
                         static_cast<int>(c.scene.balls.size()));
        found = checked.emplace(&c, std::make_pair(same, reference.Count())).first;
    }
    state.counters["same"] = found->second.first ? 1 : 0;
    state.counters["collisions"] = found->second.second;
}

void DetectBroadPhase(benchmark::State& state, int n) {
    OwnCase& c = OwnCaseFor(n);
    c.Restart();
    CheckDetection(state, c);
    PhysicsWorld& world = c.scene.world;
    SweepBroadPhase broadPhase;
    QZBetterList<Collision> out;
    for (auto _ : state) {
        physicstests::DetectWithBroadPhase(broadPhase, world.physicsBodies, 0.1f, world.worldConstants, out);
        benchmark::DoNotOptimize(out.Count());
    }
}

void DetectAllPairs(benchmark::State& state, int n) {
    OwnCase& c = OwnCaseFor(n);
    c.Restart();
    CheckDetection(state, c);
    PhysicsWorld& world = c.scene.world;
    QZBetterList<Collision> out;
    QZBetterList<ColliderBody> scratch;
    for (auto _ : state) {
        physicstests::DetectAllPairs(world.physicsBodies, 0.1f, world.worldConstants, scratch, out);
        benchmark::DoNotOptimize(out.Count());
    }
}

// For every N, `samples` samples of each benchmark, the two alternating.
void RegisterAlternating(const char* first, void (*a)(benchmark::State&, int), const char* second,
                         void (*b)(benchmark::State&, int), int samples, int iterations) {
    for (int n = kFewest; n <= kMost; n *= kFactor)
        for (int s = 0; s < samples; ++s)
            for (auto [name, fn] : {std::make_pair(first, a), std::make_pair(second, b)}) {
                if (!fn) continue;
                auto* bench = benchmark::RegisterBenchmark(
                    (std::string(name) + "/" + std::to_string(n)).c_str(), fn, n);
                bench->Unit(benchmark::kMicrosecond);
                if (iterations > 0) bench->Iterations(iterations);
            }
}

// Prints what the console reporter prints and keeps every sample's real time per iteration, in order,
// and the counters of each benchmark's last sample.
class SampleReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            samples_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            counters_[run.run_name.function_name] = run.counters;
        }
    }
    const std::vector<double>& Samples(const std::string& name) const {
        static const std::vector<double> none;
        auto x = samples_.find(name);
        return x == samples_.end() ? none : x->second;
    }
    double Counter(const std::string& name, const std::string& counter) const {
        auto x = counters_.find(name);
        if (x == counters_.end()) return 0;
        auto y = x->second.find(counter);
        return y == x->second.end() ? 0 : y->second.value;
    }

private:
    std::map<std::string, std::vector<double>> samples_;
    std::map<std::string, benchmark::UserCounters> counters_;
};

// The median with the smallest and the largest value.
struct Spread {
    double median = 0, low = 0, high = 0;
};

Spread SpreadOf(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    size_t m = v.size() / 2;
    double median = v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    return {median, v.front(), v.back()};
}

std::string Format(const Spread& s, int decimals) {
    char text[96];
    std::snprintf(text, sizeof text, "%.*f [%.*f .. %.*f]", decimals, s.median, decimals, s.low, decimals,
                  s.high);
    return text;
}

// Our time over the other's for each N that both ran: each side's median sample with its range, and the
// median of the ratios of paired samples (the i-th of ours over the i-th of the other's) with its range.
void PrintRatios(const SampleReporter& reporter, const std::string& top, const std::string& bottom,
                 const char* title) {
    bool header = false;
    for (int n = kFewest; n <= kMost; n *= kFactor) {
        const auto& a = reporter.Samples(top + "/" + std::to_string(n));
        const auto& b = reporter.Samples(bottom + "/" + std::to_string(n));
        if (a.empty() || b.empty()) continue;
        std::vector<double> ratios;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) ratios.push_back(a[i] / b[i]);
        if (!header)
            std::printf("\n%s: median of %zu samples [smallest .. largest], us\n%-6s %-30s %-30s %s\n", title,
                        a.size(), "N", top.c_str(), bottom.c_str(), "ratio of paired samples");
        header = true;
        std::printf("%-6d %-30s %-30s %s\n", n, Format(SpreadOf(a), 1).c_str(),
                    Format(SpreadOf(b), 1).c_str(), Format(SpreadOf(ratios), 3).c_str());
    }
}

// What the checked runs of the step benchmarks saw, per N; false when one of our balls left the court or a
// sample of ours did other work than the checked run.
bool PrintChecks(const SampleReporter& reporter) {
    bool header = false, sound = true;
    for (int n = kFewest; n <= kMost; n *= kFactor) {
        std::string own = "OwnEngineStep/" + std::to_string(n), other = "Box2DStep/" + std::to_string(n);
        if (reporter.Samples(own).empty()) continue;
        if (!header)
            std::printf(
                "\nchecked steps: balls outside the walls (most at any of the %d steps from the start; "
                "must be 0) and largest overlap of two balls (fraction of the smaller radius); per "
                "step of a sample: our swept-test collisions and swept-box pairs, Box2D's "
                "fattened-box pairs and touching pairs\n%-6s %8s %8s %11s %10s %8s %8s %10s %9s\n",
                kWarmUp + kCycle, "N", "outside", "overlap", "collisions", "box pairs", "Box2D:", "overlap",
                "box pairs", "touching");
        header = true;
        if (reporter.Counter(own, "balls_outside") != 0 || reporter.Counter(own, "same_work") != 1) {
            std::fprintf(stderr, "N = %d: balls left the court, or a sample differed from the checked run\n",
                         n);
            sound = false;
        }
        std::printf("%-6d %8.0f %8.3f %11.1f %10.1f", n, reporter.Counter(own, "balls_outside"),
                    reporter.Counter(own, "overlap_of_radius"), reporter.Counter(own, "collisions"),
                    reporter.Counter(own, "swept_box_pairs"));
        if (!reporter.Samples(other).empty())
            std::printf(" %8.0f %8.3f %10.1f %9.1f", reporter.Counter(other, "balls_outside"),
                        reporter.Counter(other, "overlap_of_radius"),
                        reporter.Counter(other, "fat_box_pairs"), reporter.Counter(other, "touching_pairs"));
        std::printf("\n");
    }
    return sound;
}

// Takes "--samples=N" out of the arguments; the default when absent or not a positive number.
int TakeSamples(int& argc, char** argv) {
    int samples = kDefaultSamples;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--samples=", 0) == 0) {
            int value = std::atoi(arg.c_str() + 10);
            if (value > 0) samples = value;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    const int samples = TakeSamples(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
#ifdef BOCCE_HAVE_BOX2D
    RegisterAlternating("OwnEngineStep", OwnEngineStep, "Box2DStep", Box2DStep, samples, kCycle);
#else
    RegisterAlternating("OwnEngineStep", OwnEngineStep, "Box2DStep", nullptr, samples, kCycle);
#endif
    RegisterAlternating("DetectBroadPhase", DetectBroadPhase, "DetectAllPairs", DetectAllPairs, samples, 0);
    // Colours only on a terminal; counters beside each row, as the rows of the two engines differ.
    SampleReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Color
                                                   : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, "OwnEngineStep", "Box2DStep", "step time, ours / Box2D");
    const bool sound = PrintChecks(reporter);
    PrintRatios(reporter, "DetectBroadPhase", "DetectAllPairs", "detection, broad phase / all pairs");
    benchmark::Shutdown();
    return sound ? 0 : 1;
}
