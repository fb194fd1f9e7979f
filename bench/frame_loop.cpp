// The frame loop: 1,000 objects that each have an update, the match scene with idle widgets beside it
// (labels with no per-frame callback, every other one inactive), which should cost next to nothing, and
// the menu's screens and the match with the terminal display on, as `bocce` shows them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/Boot.h"
#include "app/DisplaySource.h"
#include "app/MatchCommands.h"
#include "bench/support/DataFolder.h"
#include "bench/support/HeadlessMatch.h"
#include "bench/support/MedianReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/display/CommandConsole.h"
#include "engine/display/CommandSource.h"
#include "engine/display/Display.h"
#include "engine/display/TerminalDisplay.h"
#include "engine/ui/Label.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoSerializer.h"
#include "ui/ScreenNavigation.h"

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

// The same frames of the same match timed as they are and with a change, the first of the two in turns so
// that neither always runs on the warmer caches; an iteration's time is the changed one's. Gives the wall
// time of a frame both ways, or none when the game does not boot.
std::optional<std::pair<double, double>> TimeBothWays(benchmark::State& state,
                                                      const std::function<double()>& changed) {
    static int runs = 0;
    double without = 0, with = 0;
    for (auto _ : state) {
        const bool changedFirst = ++runs % 2 == 0;
        double beside = changedFirst ? changed() : 0;
        const double bare = TimeFrames(0);
        if (!changedFirst) beside = changed();
        if (bare < 0 || beside < 0) {
            state.SkipWithError("the game does not boot");
            return std::nullopt;
        }
        state.SetIterationTime(beside);
        without += bare;
        with += beside;
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    return std::pair{without / frames, with / frames};
}

// The difference is the widgets' cost.
void BM_MatchWithIdleWidgets(benchmark::State& state) {
    const int widgets = static_cast<int>(state.range(0));
    const auto frame = TimeBothWays(state, [widgets] { return TimeFrames(widgets); });
    if (!frame) return;
    const auto [without, with] = *frame;
    state.counters["us_per_frame"] = with * 1e6;
    state.counters["us_per_frame_without_widgets"] = without * 1e6;
    state.counters["ns_per_idle_widget_per_frame"] = (with - without) * 1e9 / widgets;
}
BENCHMARK(BM_MatchWithIdleWidgets)
    ->ArgName("widgets")
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The terminal display on, writing nowhere, with the game's snapshot source, as `bocce` runs it.
void InstallDisplay() {
    engine::Display::Install(
        std::make_unique<engine::TerminalDisplay>([](std::string) {}, engine::TerminalDisplay::Options{}));
    app::InstallDisplaySource();
}

// The menu on a data folder of its own, with the display on, taken by typed commands to a screen.
class MenuOnDisplay {
public:
    // The profile's coins; none: a fresh data folder.
    MenuOnDisplay(const std::string& commands, std::optional<int> coins) {
        if (coins) {
            PlayerModel rich;
            rich.name = "Ann";
            rich.coins = *coins;
            std::ofstream(data_.Path() / QZPlayerSettings::PlayerFilename, std::ios::binary)
                << ProtoSerializer().Encode(rich).value_or("");
        }
        engine::Log::SetEchoToStderr(false);
        static const bool booted = app::Boot();
        if (!booted) return;
        engine::Engine::Reset();
        engine::Random::Seed(benchsupport::HeadlessMatch::kSeed);
        engine::SceneManager::LoadScene(ScreenNavigation::MenuScene);
        InstallDisplay();
        app::MatchCommands::InstallHooks();
        // The wait keeps the commands from ending, which would end the game.
        script_ = std::make_unique<std::istringstream>(commands + "wait 100000\n");
        console_ = std::make_unique<engine::CommandConsole>(std::make_unique<engine::ScriptSource>(*script_));
    }
    ~MenuOnDisplay() {
        console_.reset();
        engine::Engine::Reset();
    }
    MenuOnDisplay(const MenuOnDisplay&) = delete;
    MenuOnDisplay& operator=(const MenuOnDisplay&) = delete;

    // Steps until the top layer is `screen`, then two more seconds for its tweens; false when it never
    // comes.
    bool Reach(const std::string& screen) {
        if (!console_) return false;
        for (int frame = 0; frame < 3000; ++frame) {
            engine::Engine::Step(kFrame);
            const engine::DisplayLayer* top = engine::Display::Current().TopLayer();
            if (!top || top->name != screen) continue;
            for (int i = 0; i < 120; ++i) engine::Engine::Step(kFrame);
            return true;
        }
        return false;
    }

    static constexpr float kFrame = 1.0f / 60.0f;

private:
    benchsupport::DataFolder data_{"menu-"};
    std::unique_ptr<std::istringstream> script_;
    std::unique_ptr<engine::CommandConsole> console_;
};

constexpr int kRestFrames = 600;
const std::string kPastTheStartUp = "type Ann\ntap done\ntap collect\n";

// A menu screen at rest with the display on: its frames cost the screen's own work, as long as nothing on
// it changes.
void BM_MenuAtRestWithDisplay(benchmark::State& state, std::string commands, std::optional<int> coins,
                              std::string screen) {
    double seconds = 0;
    for (auto _ : state) {
        MenuOnDisplay menu(commands, coins);
        if (!menu.Reach(screen)) {
            state.SkipWithError(("the menu does not reach " + screen).c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRestFrames; ++i) engine::Engine::Step(MenuOnDisplay::kFrame);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        seconds += took;
    }
    state.counters["us_per_frame"] = seconds * 1e6 / (static_cast<double>(state.iterations()) * kRestFrames);
}
BENCHMARK_CAPTURE(BM_MenuAtRestWithDisplay, PlayerSettings, std::string(), std::nullopt, "PlayerSettings")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MenuAtRestWithDisplay, MainMenu, kPastTheStartUp, std::nullopt, "MainMenu")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MenuAtRestWithDisplay, SinglePlayer, kPastTheStartUp + "tap single player\n",
                  std::nullopt, "SinglePlayer")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MenuAtRestWithDisplay, FindMatch,
                  "tap collect\ntap multiplayer\ntap online rooms\nwait 1\ntap 1\n", 500, "FindMatch")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The wall time of the match's first frames with the display on.
double TimeFramesWithDisplay() {
    benchsupport::HeadlessMatch match(2);
    if (!match.Started()) return -1;
    InstallDisplay();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) engine::Engine::Step(match.FrameTime());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The match's first frames with the display on, beside the same frames without it.
void BM_MatchWithDisplay(benchmark::State& state) {
    const auto frame = TimeBothWays(state, TimeFramesWithDisplay);
    if (!frame) return;
    state.counters["us_per_frame"] = frame->second * 1e6;
    state.counters["us_per_frame_without_display"] = frame->first * 1e6;
}
BENCHMARK(BM_MatchWithDisplay)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
