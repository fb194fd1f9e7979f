#pragma once
#include <vector>

#include "ui/UIAnimationElement.h"

// Plays its elements together; it is playing while any of them is.
class UIParalelAnimation : public UIAnimationElement {
public:
    std::vector<engine::Ref<UIAnimationElement>> elements;

    bool isPlaying() const override;
    void Play() override;
    void Stop() override;
};
