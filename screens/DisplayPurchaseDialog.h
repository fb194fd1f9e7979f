#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "profile/BocceShopConfig.h"

class UIAnimationElement;
class UIBocceBall;

// The pop-up that shows a ball just bought: it plays in, stays `delay` seconds of game time, plays out and
// closes itself.
class DisplayPurchaseDialog : public engine::Component {
public:
    engine::Ref<UIAnimationElement> inAnimation;
    engine::Ref<UIAnimationElement> outAnimation;
    float delay = 1.5f;
    engine::Ref<UIBocceBall> bocceBall;

    // Pushes the pop-up modally with the ball and (re)starts its show.
    void ShowBocceBall(const BocceShopConfig::BocceConfig* bocce);

private:
    engine::Routine Show();

    engine::RoutineHandle show_ = 0;
};
