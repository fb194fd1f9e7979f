#pragma once
#include <vector>

#include "ui/UIAnimationElement.h"

// Plays its elements one after the other. Stop halts the sequence; the element that is playing runs on.
class UISerialAnimation : public UIAnimationElement {
public:
    std::vector<engine::Ref<UIAnimationElement>> elements;

    void Play() override;
    void Stop() override;

private:
    engine::Routine Run();

    engine::RoutineHandle routine_ = 0;
};
