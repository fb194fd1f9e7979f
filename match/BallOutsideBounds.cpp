/*
 * Turns a trigger entry into a drowned report for whichever ball component the entering object
 * carries. The two match models are looked up separately, so an object that has neither passes
 * through without effect.
 */
#include "match/BallOutsideBounds.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "match/BallBase.h"
#include "match/BocceBall.h"

BallBase* BallOutsideBounds::BallOf(engine::Collider& other) {
    engine::SceneObject* object = other.gameObject();
    return object ? object->GetComponent<BallBase>() : nullptr;
}

void BallOutsideBounds::DrownBall(engine::Collider& other) {
    if (BallBase* ball = BallOf(other)) ball->BallDrowned();
    engine::SceneObject* object = other.gameObject();
    if (auto* ball = object ? object->GetComponent<OrvaneGames::Bocce::V2::BocceBall>() : nullptr)
        ball->Callback_BallDrowned();
}

void BallOutsideBounds::OnTriggerEnter(engine::Collider& other) {
    DrownBall(other);
}
