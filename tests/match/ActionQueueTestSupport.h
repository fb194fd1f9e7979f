#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "match/GameArguments.h"
#include "match/GameContainer.h"
#include "tests/support/TestSupport.h"

class AreaMarkerController;
class ArrowController;
class CameraBehaviour;
class GameMechanicsUI;
class InputControl;
namespace engine {
class Camera;
}
namespace OrvaneGames::Bocce::V2 {
class BocceBall;
class HumanBoccePlayer;
}  // namespace OrvaneGames::Bocce::V2

namespace aqtest {

namespace V2 = OrvaneGames::Bocce::V2;

constexpr float kFrame = 1.0f / 60;

// A court of the action-queue match built by hand: a wide level floor whose top is at y = 0.25 (a ball
// rests with its centre on the aim plane, y = 0.5), the camera behind the throw line looking down the
// court towards -z, the arrow at (0, 0.5, 8), the marker, the court objects' holder, a game screen with
// its touch tracker, and arguments with two human players ("p0" and "p1") and a container.
class CourtTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A ball made by the holder, thrown (as a restored ball is), owned by the player index, frozen at the
    // court point.
    V2::BocceBall* Place(bool target, engine::Vector3 at, int playerIndex = 0);
    // Steps frames until `done` holds (checked before each frame) or `seconds` have passed.
    static bool StepUntil(const std::function<bool()>& done, float seconds);
    static void Step(int frames = 1);

    V2::HumanBoccePlayer& human(int index) const;

    testsupport::TempDataDir dataDir;
    engine::Log::Capture log;
    GameMechanicsUI* ui = nullptr;
    GameScreen* screen = nullptr;
    InputControl* input = nullptr;
    ArrowController* arrow = nullptr;
    AreaMarkerController* marker = nullptr;
    CameraBehaviour* cameraBehaviour = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<GameArguments> ga;
    std::shared_ptr<V2::GameContainer> container;
};

}  // namespace aqtest
