// A whole match against the computer, headless: the human's throws come from a script through the typed
// commands, as `bocce --script` plays them, at the largest frame time that keeps one fixed step per
// frame. Reports simulated match seconds per wall-clock second and the cost of a fixed step.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/Boot.h"
#include "app/MatchCommands.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/display/CommandConsole.h"
#include "match/MatchController.h"
#include "match/MatchUI.h"
#include "match/MultiplayerGameDone.h"
#include "screens/ArcadeSelectLayer.h"
#include "ui/ScreenNavigation.h"

namespace {

// More throws than any match needs; the ones left over once the match is won are refused.
std::string Script() {
    std::string script;
    for (int i = 0; i < 200; ++i) script += "throw 0.3 -4\n";
    return script;
}

// The match has ended: its result screen waits for the tap, or (a match that paid nothing) the scene has
// gone.
bool MatchOver(const engine::Ref<MatchController>& match) {
    const MatchUI* hud = match ? match->ui.get() : nullptr;
    const MultiplayerGameDone* screen = hud ? hud->gameDone.get() : nullptr;
    return !screen || screen->animFinished ||
           engine::SceneManager::ActiveSceneName() != ScreenNavigation::MatchScene;
}

void BM_MatchAgainstTheComputer(benchmark::State& state) {
    namespace fs = std::filesystem;
    engine::Log::SetEchoToStderr(false);
    const fs::path data = fs::temp_directory_path() / ("bocce-bench-match-" + std::to_string(::getpid()));
    fs::create_directories(data);
    engine::Application::SetDataPath(data);
    if (!app::Boot()) {
        state.SkipWithError("the game does not boot");
        return;
    }
    long fixedSteps = 0;
    auto counting = engine::Engine::PhysicsStep().Add([&](float) { ++fixedSteps; });
    // One fixed step per frame: frames as long as the step.
    const float frameTime = engine::Time::FixedDeltaTime();
    constexpr long kFrameLimit = 500000;

    double simulated = 0, wall = 0;
    long frames = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();
        engine::Random::Seed(1);
        MatchController::SetInitParameters(ArcadeSelectLayer::ArcadeMatch(2));
        engine::SceneManager::LoadScene(ScreenNavigation::MatchScene);
        const engine::Ref<MatchController> match = MatchController::Instance();
        app::MatchCommands::InstallHooks();
        std::istringstream script(Script());
        engine::CommandConsole console(std::make_unique<engine::ScriptSource>(script));
        const long stepsBefore = fixedSteps;
        const double timeBefore = engine::Time::TimeSinceStart();
        long matchFrames = 0;
        state.ResumeTiming();

        auto start = std::chrono::steady_clock::now();
        while (!MatchOver(match) && matchFrames < kFrameLimit) {
            engine::Engine::Step(frameTime);
            ++matchFrames;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        if (matchFrames >= kFrameLimit) {
            state.SkipWithError("the match did not end");
            break;
        }
        simulated += engine::Time::TimeSinceStart() - timeBefore;
        frames += matchFrames;
        steps += fixedSteps - stepsBefore;
        state.ResumeTiming();
    }
    engine::Engine::PhysicsStep().Remove(counting);
    engine::Engine::Reset();
    fs::remove_all(data);
    if (frames == 0) return;
    state.counters["match_seconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["match_seconds_per_second"] = simulated / wall;
    state.counters["us_per_fixed_step"] = wall * 1e6 / static_cast<double>(steps);
    state.counters["fixed_steps_per_frame"] = static_cast<double>(steps) / static_cast<double>(frames);
}
BENCHMARK(BM_MatchAgainstTheComputer)->Unit(benchmark::kMillisecond);

}  // namespace
