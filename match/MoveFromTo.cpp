/*
 * Steps an object along a line by a fraction that runs from 0 to 1, and raises onMoveDone at the
 * end.
 */
#include "match/MoveFromTo.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void MoveFromTo::Move(engine::SceneObject* object, engine::Vector3 from, engine::Vector3 to, float speed) {
    transform = object;
    start = from;
    end_ = to;
    float distance = (from - to).Magnitude();
    // Written as a negated comparison so that NaN also counts as no speed. This path raises
    // onMoveDone inside Move, so listeners must be added before the call.
    if (distance < minDistance || !(speed > 0)) {
        if (object) object->transform().SetPosition(to);
        shouldMove = false;
        onMoveDone.Invoke();
        return;
    }
    // Share of the way covered per second: a speed of 5 over a distance of 10 gives 0.5, so the
    // move takes 2 s.
    timeMult = speed / distance;
    time = 0;
    shouldMove = true;
}

void MoveFromTo::Update() {
    if (!shouldMove) return;
    time += engine::Time::DeltaTime() * timeMult;
    // The clamp keeps a long last frame from overshooting the end. The end is read anew each
    // frame, so SetEnd during a move bends the path without changing its duration.
    if (engine::SceneObject* object = transform.get())
        object->transform().SetPosition(start + (end_ - start) * engine::Mathf::Clamp01(time));
    if (time >= 1) {
        // Cleared before the event, so a listener may start the next move from inside it.
        shouldMove = false;
        onMoveDone.Invoke();
    }
}
