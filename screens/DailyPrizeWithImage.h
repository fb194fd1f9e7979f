#pragma once
#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
}
class Particle2D;
class UIAnimationElement;

// The daily prize: shown while a prize is due, it closes itself at once otherwise, so the menu can keep
// it on its start-up stack. A tap collects the prize (only while it is still due) and closes the screen
// behind its closing animation.
class DailyPrizeWithImage : public UILayer {
public:
    engine::Ref<engine::Label> prizeLabel;
    engine::Ref<Particle2D> particle;
    engine::Ref<UIAnimationElement> inAnimation;
    engine::Ref<UIAnimationElement> outAnimation;
    // The prize was taken on this showing.
    bool isClicked = false;

    // Collects the prize when it is still due, then closes; a second tap does nothing.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Close();
};
