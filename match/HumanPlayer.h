#pragma once
#include "engine/core/Ray.h"
#include "match/PlayerBase.h"
#include "profile/BocceShopConfig.h"

// A person on the device. While a finger is down on the match screen the arrow points at the court spot
// under a point a little beyond the finger, as seen from the ball; lifting the finger throws towards what
// the arrow shows, unless it points back towards the thrower.
class HumanPlayer : public PlayerBase {
public:
    // A finger is down and aiming.
    bool adjustingDirection = false;
    // Aim points lie on this plane.
    engine::Plane floor;
    // A throw whose target lies at a z above this is cancelled.
    float minThrowZ = 7;

    // The catalogue ball the player uses.
    const BocceShopConfig::BocceConfig* bocce() const;
    // How far beyond the finger the aim point lies on screen: 0.45 inch, at least 10 pixels.
    static float AimOffsetPixels();

    float maxArrowDistanceForBall(const BallBase& ball) const override;
    // The player's own look in the player's colour (the jack as it comes).
    BallBase* CreateBall(const engine::Prefab& ballTemplate) override;
    void StartThrow() override;
    void ThrowFromArrow();

protected:
    void Awake() override;
    void Update() override;

private:
    void Aim();
};
