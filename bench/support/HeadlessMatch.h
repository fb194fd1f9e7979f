#pragma once
// A match scene played headless as `bocce --script` plays it, for the benchmarks: every one on a fresh
// profile (a new data folder of its own) with the same seed, so that each plays the same match.
#include <memory>
#include <sstream>
#include <string>

#include "app/Boot.h"
#include "app/MatchCommands.h"
#include "bench/support/DataFolder.h"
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

namespace benchsupport {

class HeadlessMatch {
public:
    static constexpr unsigned kSeed = 1;

    // Boots the game once per process, then loads the match scene with the arcade menu's settings for
    // `difficulty` on the fresh profile, and feeds the console the human's throws.
    explicit HeadlessMatch(int difficulty) {
        engine::Log::SetEchoToStderr(false);
        static const bool booted = app::Boot();
        started_ = booted;
        if (!started_) return;
        engine::Engine::Reset();
        engine::Random::Seed(kSeed);
        MatchController::SetInitParameters(ArcadeSelectLayer::ArcadeMatch(difficulty));
        engine::SceneManager::LoadScene(ScreenNavigation::MatchScene);
        match_ = MatchController::Instance();
        app::MatchCommands::InstallHooks();
        script_ = std::make_unique<std::istringstream>(Script());
        console_ = std::make_unique<engine::CommandConsole>(std::make_unique<engine::ScriptSource>(*script_));
        counting_ = engine::Engine::PhysicsStep().Add([this](float) { ++fixedSteps_; });
        started_ = static_cast<bool>(match_);
    }
    ~HeadlessMatch() {
        if (counting_) engine::Engine::PhysicsStep().Remove(counting_);
        console_.reset();
        engine::Engine::Reset();
    }
    HeadlessMatch(const HeadlessMatch&) = delete;
    HeadlessMatch& operator=(const HeadlessMatch&) = delete;

    bool Started() const { return started_; }
    // One fixed step per frame: frames as long as the step.
    static float FrameTime() { return engine::Time::FixedDeltaTime(); }
    long FixedSteps() const { return fixedSteps_; }

    // The match has ended: its result screen waits for the tap, or (a match that paid nothing) the scene
    // has gone.
    bool Over() const {
        const MatchUI* hud = match_ ? match_->ui.get() : nullptr;
        const MultiplayerGameDone* screen = hud ? hud->gameDone.get() : nullptr;
        return !screen || screen->animFinished ||
               engine::SceneManager::ActiveSceneName() != ScreenNavigation::MatchScene;
    }

private:
    // More throws than any match needs; the ones left over once the match is won are refused.
    static std::string Script() {
        std::string script;
        for (int i = 0; i < 200; ++i) script += "throw 0.3 -4\n";
        return script;
    }

    DataFolder data_{""};
    bool started_ = false;
    engine::Ref<MatchController> match_;
    std::unique_ptr<std::istringstream> script_;
    std::unique_ptr<engine::CommandConsole> console_;
    engine::Delegate<void(float)>::Token counting_ = 0;
    long fixedSteps_ = 0;
};

}  // namespace benchsupport
