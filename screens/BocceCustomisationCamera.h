#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "profile/records/BoccePropertyType.h"

// The customisation stage's camera: it orbits the ball's display position at `rotSpeed` degrees a second,
// at the radius and height of the position's camera point, looking at its look-at point, while the ball
// holder eases to the position's ball point.
class BocceCustomisationCamera : public engine::Component {
public:
    struct BocceDisplayPositions {
        BoccePropertyType type = BoccePropertyType::BocceBall;
        // Gives the orbit's radius (horizontally from the ball point) and its height.
        engine::Ref<engine::SceneObject> camTransform;
        engine::Ref<engine::SceneObject> lookAtTransform;
        engine::Ref<engine::SceneObject> bocceTransform;
    };

    float rotSpeed = 10;
    float rotAngle = 0;
    // The first is the home position.
    std::vector<BocceDisplayPositions> camTransforms;
    engine::Ref<engine::SceneObject> bocceHolder;
    float positionLerpVelocity = 10;
    float rotationLerpVelocity = 10;
    BocceDisplayPositions destination;

    // The first position of that part type; null when none has it.
    const BocceDisplayPositions* GetDisplayPositionForType(BoccePropertyType type) const;
    // Keeps the current position when no position has that part type.
    void SetNewDestination(BoccePropertyType type);
    void ResetCamPosition();

protected:
    void OnEnable() override { ResetCamPosition(); }
    void Update() override;
};
