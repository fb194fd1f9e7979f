#pragma once
#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
}

// The daily prize: shown while a prize is due, it closes itself at once otherwise, so the menu can keep
// it on its start-up stack.
class DailyPrizeWithImage : public UILayer {
public:
    engine::Ref<engine::Label> prizeLabel;
    // The prize was taken on this showing.
    bool isClicked = false;

    // Collects the prize when it is still due, then closes; a second tap does nothing.
    void OnClick();

protected:
    void OnEnable() override;
};
