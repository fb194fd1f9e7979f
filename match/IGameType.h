#pragma once
#include <memory>

class GameArguments;

// The rules driver of an action-queue match: decides what follows each turn and simulation. The
// arguments own their game type, so a game type keeps them weakly.
class IGameType {
public:
    virtual ~IGameType() = default;

    virtual void Init(const std::shared_ptr<GameArguments>& ga) = 0;
    virtual void StartGame() = 0;
    virtual void Update() = 0;
    virtual void OnFocusChange(bool focus) = 0;
    virtual void OnButtonCallback_PlayerWantsToExit() = 0;
};
