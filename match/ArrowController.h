#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "profile/BocceShopConfig.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine
class HitSlider;

// The aiming arrow, the scene object "Arrow": it lies on the court from the ball in hand (its origin)
// towards the aim, turning about the vertical axis and stretching between a shortest and a longest length,
// and turns its length into a throw distance and back. Its model runs along local +z: the body
// ("ArrowBody") stretches and the head ("ArrowHead") sits at its end. A power-extension line shows the
// thrower's ball, and an optional slider shows the throw power.
class ArrowController : public engine::Component {
public:
    // The compact form the action-queue match drives the arrow with.
    struct ArrowParams {
        engine::Vector3 origin;
        // The arrow's length from shortest (0) to longest (1).
        float intensity = 0;
        // Degrees about the vertical axis from +z, positive towards +x.
        float angle = 180;

        static ArrowParams Default() { return {}; }
    };

    engine::Transform* myTransform = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* body = nullptr;
    // Shortest and longest arrow in world units, before the ball's power extension (scene values).
    float minDistance = 1;
    float maxDistance = 4;
    // The thrower's ball: its power extension lengthens the arrow and its line length sets the extension
    // line. Null for none.
    const BocceShopConfig::BocceConfig* bocce = nullptr;
    // The power-extension line and its height at line length 1, in widget units.
    engine::Ref<engine::Sprite> extensionSprite;
    float extensionSpriteHeight = 320;
    // Optional.
    engine::Ref<HitSlider> slider;
    // Where the arrow starts (the ball in hand) and the point it was last pointed at.
    engine::Vector3 origin;
    engine::Vector3 pointingTo;

    // The arrow of the scene object "Arrow", or null.
    static ArrowController* Instance();

    float realMaxDistance() const;
    float extensionLineFill() const;
    // The arrow's length between its shortest (0) and longest (1); 0 when the two are equal.
    float magnitude() const;

    // Moves the arrow to the point, keeping what it points at.
    void SetOrigin(engine::Vector3 point);
    void PointTo(engine::Vector3 point);
    void PointTo(const ArrowParams& params);
    ArrowParams ArrowParamsForPoint(engine::Vector3 point) const;
    // Straight ahead (towards -z) at the shortest length.
    void PointToIdle();
    engine::Vector3 IdlePosition() const;
    // The throw target the arrow stands for when its length maps linearly onto shortest..longest.
    engine::Vector3 worldPosition(float shortest, float longest) const;
    // The arrow point that stands for the throw target (not clamped to the arrow's lengths).
    engine::Vector3 worldPositionToArrowPosition(engine::Vector3 target, float shortest, float longest) const;

    // Hides or shows the head, the body and the extension line.
    void Hide(bool hide);
    void HideExtension(bool hide);
    void Show();
    bool isHidden() const { return hidden_; }
    // The colour of the head's and the body's materials.
    void SetColor(engine::Color color);
    engine::Color color() const { return color_; }
    void SetBocceConfig(const BocceShopConfig::BocceConfig* config) { bocce = config; }

    // Yaw in degrees from +z towards the point, positive towards +x (the point's x at or right of the
    // origin's); 0 for a point straight above the origin.
    static float YawTowards(engine::Vector3 from, engine::Vector3 to);
    // The arrow's length along the court: the head and the body reach it.
    float shownLength() const { return length_; }

protected:
    void Awake() override;

private:
    void Shape(float length);
    float ShareOfLength(float length) const;

    bool hidden_ = false;
    float length_ = 0;
    engine::Color color_ = engine::Color::white();
};
