#pragma once
#include "engine/core/Component.h"

class BallBase;

// A trigger volume off the court: a ball (of either match model) that enters it has left the court.
class BallOutsideBounds : public engine::Component {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider&) override {}
    void OnTriggerExit(engine::Collider&) override {}

    // The ball of the body on the far side of a trigger contact, or null.
    static BallBase* BallOf(engine::Collider& other);
    // The out-of-bounds rule: the body's ball drowns.
    static void DrownBall(engine::Collider& other);
};
