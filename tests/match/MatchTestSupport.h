#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "match/MatchController.h"
#include "tests/support/TestSupport.h"

class BallBase;
class HumanPlayer;
class MatchUI;

namespace engine {
class SceneObject;
}

namespace matchtest {

// Long frames keep whole matches quick; the physics still runs its fixed 0.02 s steps.
constexpr float kFrame = 0.05f;

using GameMode = MatchController::GameMode;
using Settings = std::shared_ptr<MatchController::MatchParameters>;

// The match scene as the program builds it, on a fresh profile, stepped by hand.
class MatchSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static Settings MakeSettings(GameMode mode, int pointsToWin = 10);
    // Loads "MatchScene" with the settings: the controller has built the match; no frame has run.
    MatchController& Load(Settings settings);

    MatchController* controller() const;
    HumanPlayer* human(int tag) const;
    MatchUI* hud() const;
    bool InMatchScene() const;

    void Step(int frames = 1);
    // Steps until `done` holds (checked before each frame) or `seconds` of frames have run.
    bool StepUntil(const std::function<bool()>& done, float seconds);
    // Waits for the human of the tag to hold a ball, then plays a finger that sends it to the target.
    bool ThrowByTouch(int tag, engine::Vector3 target);
    // Plays every human throw by touch, at the target `aim` gives, until the scene changes; the result
    // screen (or the career dialog) is tapped on once it waits for the tap. With `toResult`, stops there
    // instead (or when the scene changes without one).
    bool PlayByTouch(const std::function<engine::Vector3(const HumanPlayer&)>& aim, float seconds,
                     bool toResult = false);
    // What continues from the match's end once it waits for the tap: the result screen's prompt, or the
    // career dialog's continue button after its prizes; null before.
    engine::SceneObject* ContinuePrompt() const;

    // A ball kinematic at the point, owned by the tag, active or not (out of the frame).
    static BallBase* Place(bool jack, engine::Vector3 at, int tag = 0, bool active = true);

    // The centre texts in the order they appeared.
    std::vector<std::string> texts;
    testsupport::TempDataDir dataDir;
    engine::Log::Capture log;

private:
    void RecordText();
    bool textShown_ = false;
};

}  // namespace matchtest
