#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "physics/PhysicsBodyDefinition.h"
#include "physics/PhysicsWorld.h"

// Owns a physics world, fills it with bodies made from the scene objects below its own and steps it.
class QZPWorld : public engine::Component {
public:
    enum class UpdateMode {
        // Once in each physics step, with the fixed step duration.
        PhysicsStep = 0,
        // Once per frame, with the frame duration.
        Frame = 1,
        // Never by itself: a caller steps it.
        QZUpdate = 2,
        None = 3,
    };

    // Given with the scene; without one the component does nothing.
    std::shared_ptr<QZPhysics::PhysicsWorld> world;
    bool startSymOnAwake = false;
    UpdateMode updateMode = UpdateMode::PhysicsStep;
    // The material of the static bodies made from bare shape objects.
    std::shared_ptr<QZPhysics::PhysicsBodyDefinition> defaultBodyDefinitions =
        std::make_shared<QZPhysics::PhysicsBodyDefinition>();
    bool printCollisionStats = false;
    float qzUpdateNumberPerSec = 10;

    float currentTime() const { return currentTime_; }
    void SetCurrentTime(float time) { currentTime_ = time; }
    float qzTimestep() const { return 1 / qzUpdateNumberPerSec; }

    // Empties the world's body list and fills it from the objects below this one.
    void InitializeWorldFromChildren();
    // Adds the bodies of the objects below `parent`, parent first, depth-first in child order. An inactive
    // object hides its whole subtree; the objects below a composite line collider are its segments.
    void InitializeWorldFromChildren(const engine::Transform& parent);
    // One step, with the collision statistics logged when asked for.
    void QZUpdate(float deltaTime);
    // Steps in fixed steps of qzTimestep what has accumulated; gives the fraction of the next step that has.
    float UpdateWithTimestep(float deltaTime);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    float currentTime_ = 0;
    // The static bodies of bare shape objects: the world holds plain pointers.
    std::vector<std::unique_ptr<QZPhysics::PhysicsBody>> staticBodies_;
};
