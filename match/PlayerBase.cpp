/*
 * Puts a ball in a player's hand and passes it to the throw hooks that a subclass can override.
 * Init, run from Awake, looks up the match and the arrow and works out where a held ball rests.
 * StartJackThrow and StartTurn make a ball through CreateBall, keep it in `ball` and by default
 * end in StartThrow; RestartJackThrow joins the same path with an existing jack.
 */
#include "match/PlayerBase.h"

#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/Court.h"
#include "match/MatchController.h"

void PlayerBase::Init() {
    match = MatchController::Instance();
    arrow = ArrowController::Instance();
    engine::Camera* camera = engine::Camera::main();
    const engine::Plane aimPlane(engine::Vector3::up(), {0, Court::aimPlaneHeight, 0});
    float enter = 0;
    if (camera) {
        engine::Ray ray = camera->ScreenPointToRay({engine::Screen::width() * 0.5f, 0, 0});
        // If the ray misses the aim plane, IdleBallPosition keeps its old value and the error
        // below is logged.
        if (aimPlane.Raycast(ray, enter)) {
            IdleBallPosition = ray.GetPoint(enter);
            return;
        }
    }
    engine::Log::Error("The main camera does not see the court: no place for a ball in hand");
}

float PlayerBase::FieldLength() const {
    const MatchController* controller = match.get();
    return controller ? controller->fieldLeght : 0;
}

// With a FieldLength of 20 the jack's range is 10 to 18 and another ball's is 7 to 30; without a
// match all these limits are 0.
float PlayerBase::minArrowDistanceForBall(const BallBase& b) const {
    return (b.isJack() ? 0.5f : 0.35f) * FieldLength();
}

float PlayerBase::maxArrowDistanceForBall(const BallBase& b) const {
    return (b.isJack() ? 0.9f : 1.5f) * FieldLength();
}

BallBase* PlayerBase::CreateBall(const engine::Prefab&) {
    return nullptr;
}

void PlayerBase::DoStartJackThrow(BallBase&) {
    StartThrow();
}

void PlayerBase::DoStartBallThrow(BallBase&) {
    StartThrow();
}

void PlayerBase::StartJackThrow(const engine::Prefab& jackTemplate) {
    ball = CreateBall(jackTemplate);
    if (BallBase* jack = ball.get()) DoStartJackThrow(*jack);
}

void PlayerBase::RestartJackThrow(BallBase& jack) {
    ball = &jack;
    DoStartJackThrow(jack);
}

void PlayerBase::StartTurn(const engine::Prefab& ballTemplate) {
    // A null result, as from the base CreateBall, empties the hand and starts no throw.
    ball = CreateBall(ballTemplate);
    if (BallBase* held = ball.get()) DoStartBallThrow(*held);
}

// Unlike StartTurn, this puts the ball in hand without starting a throw.
BallBase* PlayerBase::CreateBallGeneric(const engine::Prefab& ballTemplate) {
    ball = CreateBall(ballTemplate);
    return ball.get();
}

void PlayerBase::DestroyHeldBall() {
    if (BallBase* held = ball.get()) engine::Object::Destroy(held->gameObject());
    inThrow = false;
}
