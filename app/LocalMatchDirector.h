#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DoubleScreen;
class GameScreen;
class WinScreen;

namespace app {

// Starts the local game when the action-queue scene starts, and goes back to the menu once the match
// has ended and its result screen (if any) is gone.
class LocalMatchDirector : public engine::Component {
public:
    engine::Ref<DoubleScreen> bench;
    engine::Ref<GameScreen> gameScreen;
    engine::Ref<WinScreen> winScreen;

protected:
    void Start() override;
    void Update() override;

private:
    bool leaving_ = false;
};

}  // namespace app
