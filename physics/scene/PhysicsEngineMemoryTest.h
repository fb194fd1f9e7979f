#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsBodyDefinition.h"
#include "physics/PhysicsWorld.h"

// A load bench for the engine's per-step work: a world of default spheres, then every frame a chosen
// number of sphere casts and world steps.
class PhysicsEngineMemoryTest : public engine::Component {
public:
    int numBodies = 20;
    // Made by InitWithBodies when none is given.
    std::shared_ptr<QZPhysics::PhysicsWorld> world;
    std::shared_ptr<QZPhysics::PhysicsBodyDefinition> defaultBodyDefinition =
        std::make_shared<QZPhysics::PhysicsBodyDefinition>();
    bool sphereCastOnUpdate = false;
    int sphereCastTimes = 1;
    bool updateWorld = false;
    int updateTimes = 1;

    // Empties the world's body list and fills it with numBodies static spheres of radius 0 at the origin.
    void InitWithBodies();

protected:
    void Start() override;
    void Update() override;

private:
    // The world holds plain pointers.
    std::vector<std::unique_ptr<QZPhysics::PhysicsBody>> bodies_;
};
