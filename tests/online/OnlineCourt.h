#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "match/GameArguments.h"
#include "match/GameScreen.h"
#include "online/RoomServer.h"
#include "online/screens/OnlineBocceGameType.h"

class ArrowController;
class GameMechanicsUI;
class InputControl;
namespace engine {
class Camera;
}

namespace onlinetest {

constexpr float kFrame = 1.0f / 60;

// Steps frames until `done` holds, for at most `limit` of wall time; each frame leaves the server's
// thread a moment.
bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));
void Step(int frames = 1);

// One client of an online match in the test scene: its own court objects around `offset` (floor, camera,
// arrow, marker, the court holder), a game screen with its input, side messages and connecting overlay,
// and a room client.
class OnlineCourt {
public:
    void Build(const std::string& name, engine::Vector3 offset);
    void Join(const std::string& url, const std::string& roomName, const std::string& userId,
              const std::string& token, bool create = true);
    // The game screen starts the match for the local user against the opponent.
    void StartMatch(const std::string& userId, const std::string& opponentId);

    OnlineBocceGameType& type() const;
    // The local player is aiming.
    bool IsAiming() const;
    // Presses on the court point (court coordinates), drags a few frames and lifts.
    void Throw(engine::Vector3 courtPoint);
    // The side message of the player index.
    std::string Banner(int index) const;

    engine::Vector3 offset;
    GameMechanicsUI* ui = nullptr;
    GameScreen* screen = nullptr;
    InputControl* input = nullptr;
    ArrowController* arrow = nullptr;
    engine::Camera* camera = nullptr;
    RoomServer* room = nullptr;
    std::shared_ptr<GameArguments> ga;
    // The match's starts and ends, as the room's bookkeeping hears them, and the starts heard before the
    // first end.
    int starts = 0;
    std::vector<MatchEndArguments::EndType> ends;
    int startsAtFirstEnd = -1;
};

}  // namespace onlinetest
