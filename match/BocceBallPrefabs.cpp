/*
 * Builds the ball and the palina of the action-queue match with one recipe that differs only in
 * the diameter. The body starts without motion of its own, so a new instance stays put until
 * something unfreezes it. Each accessor creates its prefab on the first call and returns that same
 * object afterwards.
 */
#include "match/BocceBallPrefabs.h"

#include <memory>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "match/BocceBall.h"
#include "match/Court.h"

using engine::SceneObject;

namespace {

// The collider is a unit sphere; the object's scale sets the size, as the visible roll expects.
void BuildBocceBall(SceneObject& ball, float diameter) {
    ball.transform().SetLocalScale({diameter, diameter, diameter});
    auto* body = ball.AddComponent<engine::Rigidbody>();
    // These two settings are the ones BocceBall::Freeze applies, so isFrozen() holds from the
    // start and ApplyFriction skips the body.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    ball.AddComponent<engine::SphereCollider>(0.5f)->SetMaterial({0, Court::ballBounciness});
    SceneObject* model = SceneObject::Create("Model", &ball);
    model->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Model"));
    ball.AddComponent<OrvaneGames::Bocce::V2::BocceBall>();
}

}  // namespace

const engine::Prefab& BocceBallPrefabs::Ball() {
    static const engine::Prefab ball("Bocce", [](SceneObject& o) { BuildBocceBall(o, Court::ballDiameter); });
    return ball;
}

const engine::Prefab& BocceBallPrefabs::Palina() {
    static const engine::Prefab palina("Palina",
                                       [](SceneObject& o) { BuildBocceBall(o, Court::jackDiameter); });
    return palina;
}
