#pragma once
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// Moves an object in a straight line at a steady speed, stepped by its owner once per frame.
class MoveFromTo {
public:
    using MoveCompleteDelegate = engine::Delegate<void()>;

    MoveCompleteDelegate onMoveDone;
    // Nearer than this the object is put at the end at once.
    float minDistance = 0.01f;
    engine::Ref<engine::SceneObject> transform;
    bool shouldMove = false;
    engine::Vector3 start;
    float time = 0;
    float timeMult = 0;

    engine::Vector3 end() const { return end_; }
    void SetEnd(engine::Vector3 end) { end_ = end; }

    // Starts a move at `speed` units per second.
    void Move(engine::SceneObject* object, engine::Vector3 from, engine::Vector3 to, float speed);
    // One frame of the move.
    void Update();

private:
    engine::Vector3 end_;
};
