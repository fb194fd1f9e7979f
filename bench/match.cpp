// A whole match against the computer, headless: the human's throws come from a script through the typed
// commands, as `bocce --script` plays them, at the largest frame time that keeps one fixed step per
// frame. Every repetition is the same match: a fresh profile (a new data folder) and the same seed. The
// repetitions of the three levels interleave; each reports simulated match seconds per wall-clock second
// and the wall time of a fixed step, with the median and the spread over the repetitions.
//
// `bench_match --steps=N` plays only the first N fixed steps of the hard match, for counting instructions
// under callgrind (bench/tools/callgrind_steps.sh runs it and prints the instructions per step).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include "bench/support/HeadlessMatch.h"
#include "bench/support/MedianReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

constexpr long kFrameLimit = 500000;
constexpr int kHardLevel = 2;

void BM_MatchAgainstTheComputer(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    // The first repetition's match length; every later one must be the same match.
    static std::map<int, double> firstLength;
    double simulated = 0, wall = 0;
    long steps = 0;
    for (auto _ : state) {
        benchsupport::HeadlessMatch match(level);
        if (!match.Started()) {
            state.SkipWithError("the game does not boot");
            return;
        }
        const double timeBefore = engine::Time::TimeSinceStart();
        const long stepsBefore = match.FixedSteps();
        long frames = 0;
        const auto start = std::chrono::steady_clock::now();
        while (!match.Over() && frames < kFrameLimit) {
            engine::Engine::Step(match.FrameTime());
            ++frames;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (frames >= kFrameLimit) {
            state.SkipWithError("the match did not end");
            return;
        }
        const double length = engine::Time::TimeSinceStart() - timeBefore;
        auto [first, inserted] = firstLength.emplace(level, length);
        if (!inserted && first->second != length) {
            state.SkipWithError("a repetition played a different match");
            return;
        }
        simulated += length;
        wall += seconds;
        steps += match.FixedSteps() - stepsBefore;
    }
    if (steps == 0) return;
    const auto n = static_cast<double>(state.iterations());
    state.counters["match_sim_s"] = simulated / n;
    state.counters["fixed_steps"] = static_cast<double>(steps) / n;
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["us_per_fixed_step"] = wall * 1e6 / static_cast<double>(steps);
}
BENCHMARK(BM_MatchAgainstTheComputer)
    ->ArgName("level")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);

// The steps callgrind counts: only what runs inside this function is collected.
[[gnu::noinline]] long MeasuredSteps(benchsupport::HeadlessMatch& match, long steps) {
    long frames = 0;
    const long before = match.FixedSteps();
    while (match.FixedSteps() - before < steps && !match.Over()) {
        engine::Engine::Step(match.FrameTime());
        ++frames;
    }
    return frames;
}

int PlaySteps(long steps) {
    benchsupport::HeadlessMatch match(kHardLevel);
    if (!match.Started()) {
        std::fprintf(stderr, "the game does not boot\n");
        return 1;
    }
    const long before = match.FixedSteps();
    const long frames = MeasuredSteps(match, steps);
    const long played = match.FixedSteps() - before;
    std::printf("fixed steps: %ld (frames: %ld, match time: %.2f s)\n", played, frames,
                engine::Time::TimeSinceStart());
    if (played != steps) {
        std::fprintf(stderr, "the match ended after %ld of the %ld steps\n", played, steps);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kSteps = "--steps=";
    for (int i = 1; i < argc; ++i)
        if (std::string_view arg = argv[i]; arg.starts_with(kSteps)) {
            const long steps = std::strtol(argv[i] + kSteps.size(), nullptr, 10);
            if (steps <= 0) {
                std::fprintf(stderr, "--steps needs a number of steps above 0\n");
                return 1;
            }
            return PlaySteps(steps);
        }
    if (!benchsupport::Initialize(
            argc, argv,
            {"--benchmark_repetitions=11", "--benchmark_enable_random_interleaving=true",
             "--benchmark_report_aggregates_only=true"}))
        return 1;
    benchsupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
