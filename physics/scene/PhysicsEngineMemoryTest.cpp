/*
 * Fills a world with identical default bodies at start, then loads every frame with the repeats
 * switched on in the fields.
 */
#include "physics/scene/PhysicsEngineMemoryTest.h"

#include "engine/core/Time.h"
#include "physics/Shape.h"

void PhysicsEngineMemoryTest::Start() {
    InitWithBodies();
}

void PhysicsEngineMemoryTest::InitWithBodies() {
    if (!world) world = std::make_shared<QZPhysics::PhysicsWorld>();
    world->physicsBodies.Clear();
    world->useBroadPhase = true;
    // The new bodies are gathered aside, so bodies_ keeps owning the previous set until the move
    // at the end replaces it.
    std::vector<std::unique_ptr<QZPhysics::PhysicsBody>> made;
    while (world->physicsBodies.Count() < numBodies) {
        auto body = std::make_unique<QZPhysics::PhysicsBody>();
        body->shape = std::make_shared<QZPhysics::SphereShape>();
        body->physicsDefinitions = defaultBodyDefinition;
        world->AddPhysicsBody(body.get());
        made.push_back(std::move(body));
    }
    // The old bodies left the world's list above.
    bodies_ = std::move(made);
}

void PhysicsEngineMemoryTest::Update() {
    if (!world) return;
    if (sphereCastOnUpdate)
        for (int i = 0; i < sphereCastTimes; ++i)
            world->SphereCastAll(QZPhysics::Ray{{0, 0, 0}, {0, 0, 1}}, 10, 10, 10, defaultBodyDefinition,
                                 QZPhysics::Vector3::zero());
    // Each repeat advances the world by the whole frame time, so updateTimes of 3 simulates three
    // times the elapsed time.
    if (updateWorld)
        for (int i = 0; i < updateTimes; ++i) world->Step(engine::Time::DeltaTime());
}
