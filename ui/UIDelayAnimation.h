#pragma once
#include "ui/UIAnimationElement.h"

// Waits on the game's scaled clock, so it stands still while the game is paused.
class UIDelayAnimation : public UIAnimationElement {
public:
    float duration = 0;

    void Play() override;
    void Stop() override;

private:
    engine::Routine Run();
};
