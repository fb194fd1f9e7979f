#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "profile/BocceShopConfig.h"

// The aiming arrow, the scene object "Arrow": it lies on the court from the ball in hand (its origin)
// towards the aim, between a shortest and a longest length, and turns its length into a throw distance
// and back. The models, the extension line and the power slider are still to come; so far the arrow keeps
// its pointing, its visibility and its colour.
class ArrowController : public engine::Component {
public:
    // Shortest and longest arrow in world units, before the ball's power extension (scene values).
    float minDistance = 1;
    float maxDistance = 4;
    // The thrower's ball: its power extension lengthens the arrow. Null for none.
    const BocceShopConfig::BocceConfig* bocce = nullptr;
    // Where the arrow starts (the ball in hand) and the point it was last pointed at.
    engine::Vector3 origin;
    engine::Vector3 pointingTo;

    // The arrow of the scene object "Arrow", or null.
    static ArrowController* Instance();

    float realMaxDistance() const;
    // The arrow's length between its shortest (0) and longest (1).
    float magnitude() const;

    // Moves the arrow to the point, keeping what it points at.
    void SetOrigin(engine::Vector3 point);
    void PointTo(engine::Vector3 point);
    // Straight ahead (towards -z) at the shortest length.
    void PointToIdle();
    engine::Vector3 IdlePosition() const;
    // The throw target the arrow stands for when its length maps linearly onto shortest..longest.
    engine::Vector3 worldPosition(float shortest, float longest) const;
    // The arrow point that stands for the throw target (not clamped to the arrow's lengths).
    engine::Vector3 worldPositionToArrowPosition(engine::Vector3 target, float shortest, float longest) const;

    void Hide(bool hide);
    void Show();
    bool isHidden() const { return hidden_; }
    void SetColor(engine::Color color) { color_ = color; }
    engine::Color color() const { return color_; }
    void SetBocceConfig(const BocceShopConfig::BocceConfig* config) { bocce = config; }

protected:
    void Awake() override;

private:
    bool hidden_ = false;
    engine::Color color_ = engine::Color::white();
};
