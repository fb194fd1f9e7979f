// The frame loop: 1,000 objects that each have an update, and the match scene with idle widgets beside it
// (labels with no per-frame callback, every other one inactive), which should cost next to nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/support/HeadlessMatch.h"
#include "bench/support/MedianReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace {
class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

void BM_FrameLoop1000Objects(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine::Reset();
    for (int i = 0; i < 1000; ++i) engine::SceneObject::Create(std::to_string(i))->AddComponent<Spinner>();
    for (auto _ : state) engine::Engine::Step(1.0f / 60.0f);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameLoop1000Objects);

constexpr int kFrames = 600;  // the match's first 12 s: the first throws and their rolls

void AddIdleWidgets(int count) {
    engine::SceneObject* root = engine::SceneObject::Create("IdleWidgets");
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* widget = engine::SceneObject::Create("Idle" + std::to_string(i), root);
        widget->AddComponent<engine::Label>()->SetText("idle");
        if (i % 2 == 1) widget->SetActive(false);
    }
}

// The wall time of the match's first frames, with `widgets` idle widgets beside it.
double TimeFrames(int widgets) {
    benchsupport::HeadlessMatch match(2);
    if (!match.Started()) return -1;
    if (widgets > 0) AddIdleWidgets(widgets);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) engine::Engine::Step(match.FrameTime());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same frames of the same match are timed without and with the widgets; the difference is their cost.
void BM_MatchWithIdleWidgets(benchmark::State& state) {
    const int widgets = static_cast<int>(state.range(0));
    double without = 0, with = 0;
    for (auto _ : state) {
        const double bare = TimeFrames(0);
        const double beside = TimeFrames(widgets);
        if (bare < 0 || beside < 0) {
            state.SkipWithError("the game does not boot");
            return;
        }
        state.SetIterationTime(beside);
        without += bare;
        with += beside;
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["us_per_frame"] = with * 1e6 / frames;
    state.counters["us_per_frame_without_widgets"] = without * 1e6 / frames;
    state.counters["ns_per_idle_widget_per_frame"] = (with - without) * 1e9 / frames / widgets;
}
BENCHMARK(BM_MatchWithIdleWidgets)
    ->ArgName("widgets")
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!benchsupport::Initialize(argc, argv,
                                  {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
                                   "--benchmark_report_aggregates_only=true"}))
        return 1;
    benchsupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
